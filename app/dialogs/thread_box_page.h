// One tab of the thread box: a filter box over a catalogue's list, and what
// an empty or cut catalogue needs to say.
#pragma once

#include <QString>

class QListWidget;
class QWidget;

namespace wz {

struct CatalogueInfo;
struct ThreadCatalogue;

// The tab's page; `list` receives its list, named as the catalogue table
// says. `userFolder` is where a user's own catalogue files go.
QWidget* makeCataloguePage(const CatalogueInfo& info, const ThreadCatalogue& catalogue,
                           const QString& userFolder, QListWidget*& list);

// Hides the entries whose text does not hold `filter` (any case), or whose
// number is not the one a maker prints as `filter` ("B5200"); positions do
// not change, so entry i stays thread i.
void filterEntries(QListWidget& list, const QString& filter);

}  // namespace wz
