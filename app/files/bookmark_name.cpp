/*
 * Builds the path from the bookmarks folder and the time: 14:05 gives BMK14_05.CHART.
 */
#include "bookmark_name.h"

namespace wz {

QString bookmarkFileName(const DataPlaces& places, const QTime& now) {
  return places.bookmarksFolder() + QStringLiteral("BMK") + now.toString(QStringLiteral("hh_mm")) +
         QStringLiteral(".CHART");
}

}  // namespace wz
