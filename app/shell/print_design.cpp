#include "print_design.h"

#include <algorithm>

#include "cloth_weave.h"
#include "design_engine.h"
#include "design_moves.h"
#include "document.h"
#include "engine.h"
#include "palette.h"
#include "palette_entry.h"
#include "platform/rgb.h"
#include "stitch_counts.h"

namespace wz {

namespace {

using print::KeyEntry;
using print::PrintArea;

KeyEntry keyEntry(int i) {
  const palette::PaletteEntry p = palette::readEntry(i);
  KeyEntry e;
  e.index = i;
  e.colour = p.Color;
  e.symbolColour = p.SymbolColor;
  e.symbol = p.Symbol;
  e.number = p.Number;
  e.name = p.Name;
  e.comment = p.Info;
  e.strands = p.Strands;
  return e;
}

std::vector<KeyEntry> countedEntries(editor::Document& doc, const std::optional<PrintArea>& area) {
  palette::StitchCounts counts;
  if (area) {
    palette::CountArea a{int16_t(area->left), int16_t(area->right), int16_t(area->top),
                         int16_t(area->bottom)};
    palette::CountStitches(counts, a, doc, false);
    // Marks sit on grid lines: the area's cells run up to the line after
    // its last column and row.
    doc.DesignFrenchKnots.CountUp(a.AreaLeft, int16_t(a.AreaRight + 1), a.AreaTop,
                                  int16_t(a.AreaBottom + 1));
    doc.DesignBackStitches.CountUp(doc.HolesPerInch, a.AreaLeft, int16_t(a.AreaRight + 1),
                                   a.AreaTop, int16_t(a.AreaBottom + 1));
  }
  std::vector<KeyEntry> entries;
  for (int i = 1; i <= palette::lastThread(); ++i) {
    KeyEntry e = keyEntry(i);
    if (area) {
      e.full = counts.FullCounts[std::size_t(i)];
      e.half = counts.HalfCounts[std::size_t(i)];
      e.knots = doc.DesignFrenchKnots.KnotCount(i);
      e.beads = doc.DesignFrenchKnots.BeadCount(i);
      e.backstitchInches = doc.DesignBackStitches.Length_Used(i);
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

std::vector<KeyEntry> usedEntries(const editor::Document& doc) {
  design::palette().markUsedColours(doc.DesignBackStitches, doc.DesignFrenchKnots);
  std::vector<KeyEntry> used;
  for (int i = 1; i <= palette::lastThread(); ++i)
    if (palette::inUse(i)) used.push_back(keyEntry(i));
  return used;
}

}  // namespace

std::optional<PrintArea> usedPrintArea(const editor::Document& doc) {
  const auto used = editor::UsedArea(doc);
  if (!used) return std::nullopt;
  return PrintArea{used->AreaLeft, used->AreaTop, used->AreaRight, used->AreaBottom};
}

std::optional<PrintArea> selectionPrintArea(int L, int T, int R, int B) {
  int left = L, top = T, right = R - 1, bottom = B - 1;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const PrintArea a{std::max(left, 0), std::max(top, 0), std::min(right, eng::boundsX() - 1),
                    std::min(bottom, eng::boundsY() - 1)};
  if (a.left > a.right || a.top > a.bottom) return std::nullopt;
  return a;
}

print::StudioDesign studioDesign(editor::Document& doc, const print::ChartSource& source,
                                 std::optional<PrintArea> area, int clothStyle,
                                 const QString& symbolFont) {
  print::StudioDesign d;
  if (area) d.area = *area;
  d.source = &source;
  d.entries = countedEntries(doc, area);
  d.used = usedEntries(doc);
  d.holesPerInch = doc.HolesPerInch;
  d.comments = doc.ChartComments;
  d.gridColour = doc.GridColour;
  d.symbolFont = symbolFont;
  d.cloth = clothTexture(platform::toQColor(design::palette().clothColour()),
                         static_cast<ClothWeave>(std::clamp(clothStyle, 0, 2)));
  d.documentName = doc.CurrentFileName;
  d.footers = {doc.FooterCredit, doc.FooterMaker, doc.FooterPage};
  return d;
}

}  // namespace wz
