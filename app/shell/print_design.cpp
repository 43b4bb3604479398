/*
 * Turns an editor document into what the print studio needs. usedPrintArea copies the editor's
 * used-area edges into a print area. studioDesign fills a StudioDesign from the document, the
 * given area and the palette's cloth colour.
 */
#include "print_design.h"

#include <algorithm>

#include "cloth_weave.h"
#include "design_moves.h"
#include "document.h"
#include "key_entries.h"
#include "palette.h"
#include "platform/rgb.h"

namespace wz {

std::optional<print::PrintArea> usedPrintArea(const editor::Document& doc) {
  const auto used = editor::UsedArea(doc);
  if (!used) return std::nullopt;
  return print::PrintArea{used->AreaLeft, used->AreaTop, used->AreaRight, used->AreaBottom};
}

print::StudioDesign studioDesign(editor::Document& doc, const print::ChartSource& source,
                                 std::optional<print::PrintArea> area, int clothStyle,
                                 const QString& symbolFont) {
  print::StudioDesign d;
  if (area) d.area = *area;
  d.source = &source;
  // Thread counts are limited to `area` when one is given; the used entries below are taken over
  // the whole design.
  d.entries = print::countedKeyEntries(doc.DesignBackStitches, doc.DesignFrenchKnots,
                                       doc.HolesPerInch, area);
  d.used = print::usedKeyEntries(doc.DesignBackStitches, doc.DesignFrenchKnots);
  d.holesPerInch = doc.HolesPerInch;
  d.comments = doc.ChartComments;
  d.gridColour = doc.GridColour;
  d.symbolFont = symbolFont;
  // The style is clamped to 0..2 before the cast, so 5 gives weave 2 and -1 gives weave 0.
  d.cloth = clothTexture(platform::toQColor(design::palette().clothColour()),
                         static_cast<ClothWeave>(std::clamp(clothStyle, 0, 2)));
  d.documentName = doc.CurrentFileName;
  d.footers = {doc.FooterCredit, doc.FooterMaker, doc.FooterPage};
  return d;
}

}  // namespace wz
