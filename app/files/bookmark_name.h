// The name a bookmark is recorded under.
#pragma once

#include <QDateTime>
#include <QString>

#include "data_places.h"

namespace wz {

// The bookmarks folder + "BMK" + hh_mm + ".CHART": bookmarks recorded in the
// same minute share a file.
QString bookmarkFileName(const DataPlaces& places, const QTime& now = QTime::currentTime());

}  // namespace wz
