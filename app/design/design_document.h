// The design's state beside its grid and palette: its file name and changed
// mark, the texts printed with it, its cloth count, cloth and grid colours,
// and its backstitches, knots and beads. Each write is announced on
// events(); the cloth colour lives in the palette (index 0), and a change of
// it however written there is announced as a colour change.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "announced.h"
#include "back_stitches.h"
#include "document_events.h"
#include "french_knots.h"

namespace wz::design {

inline const QString NewChartName = QStringLiteral("Noname.CHART");

class Document {
 public:
  Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  DocumentEvents& events() { return m_events; }

  Announced<QString> CurrentFileName{NewChartName};
  Announced<int16_t> ChartDirty{0};  // 1 once changed since the last save or load
  Announced<QString> FooterCredit, FooterMaker, FooterPage;
  Announced<QString> ChartComments;
  Announced<float> HolesPerInch{14};
  Announced<int32_t> GridColour{9474192};
  // Changed through their own calls, which announce nothing: whoever
  // changes them says so with collectionsReplaced() once its changes are
  // made (after its changes of the grid, so that the view is drawn once),
  // or empties them with clearCollections().
  BackStitches DesignBackStitches;
  FrenchKnots DesignFrenchKnots;

  int32_t clothColour() const;
  // The palette's index 0.
  void setClothColour(int32_t colour);

  // Empties the backstitches, knots and beads (their undo copies stay, so
  // Undo can bring them back).
  void clearCollections();
  void collectionsReplaced() { m_events.announce(DocumentAspect::Collections); }

  // A new design's footers. They are stored in the chart, so they are the
  // same whatever the user's language (a translation could also lose the
  // page number's "%d"); the user edits them in the chart information.
  void setDefaultFooters();

 private:
  void noticeCloth();
  DocumentEvents m_events;
  std::optional<int32_t> m_cloth;  // as last announced; unknown at first
};

// A footer as printed on page `page`: "%d" becomes the page number. Footers
// come from chart files, so nothing else in them is taken as a format.
inline QString footerForPage(QString footer, int page) {
  return footer.replace(QStringLiteral("%d"), QString::number(page));
}

}  // namespace wz::design
