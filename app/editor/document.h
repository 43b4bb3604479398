// The design being edited, beside what the engine holds (grid and palette):
// its file name and changed flag, the texts printed with it, its cloth
// count and grid colour, and its backstitches, knots and beads.
#pragma once

#include <QCoreApplication>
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

  // A new design's footers, in the user's language: they are kept with the
  // design from then on.
  void setDefaultFooters() {
    FooterCredit =
        QCoreApplication::translate("wz::editor::Document", "Created using Weftanza Studio");
    FooterMaker = QCoreApplication::translate("wz::editor::Document", "by Pellinor Software");
    FooterPage = QCoreApplication::translate("wz::editor::Document", "Page %d");
  }
};

// A footer as printed on page `page`: "%d" becomes the page number. Footers
// come from chart files, so nothing else in them is taken as a format.
inline QString footerForPage(QString footer, int page) {
  return footer.replace(QStringLiteral("%d"), QString::number(page));
}

}  // namespace wz::editor
