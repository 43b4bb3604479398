// The design being edited, beside what the engine holds (grid and palette):
// its file name and changed flag, the texts printed with it, its cloth
// count and grid colour, and its backstitches, knots and beads.
#pragma once

#include <QString>
#include <cstdint>

#include "back_stitches.h"
#include "french_knots.h"

namespace wz::editor {

inline const QString NewChartName = QStringLiteral("Noname.CHART");

struct Document {
  QString CurrentFileName = NewChartName;
  int16_t ChartDirty = 0;  // 1 once changed since the last save or load
  QString FooterCredit, FooterMaker, FooterPage;
  QString ChartComments;
  float HolesPerInch = 14;
  int32_t GridColour = 9474192;
  BackStitches DesignBackStitches;
  FrenchKnots DesignFrenchKnots;

  // A new design's footers. They are stored in the chart, so they are the
  // same whatever the user's language (a translation could also lose the
  // page number's "%d"); the user edits them in the chart information.
  void setDefaultFooters() {
    FooterCredit = QStringLiteral("Created using Weftanza Studio");
    FooterMaker = QStringLiteral("by Pellinor Software");
    FooterPage = QStringLiteral("Page %d");
  }
};

// A footer as printed on page `page`: "%d" becomes the page number. Footers
// come from chart files, so nothing else in them is taken as a format.
inline QString footerForPage(QString footer, int page) {
  return footer.replace(QStringLiteral("%d"), QString::number(page));
}

}  // namespace wz::editor
