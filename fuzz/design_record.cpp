/*
 * Reads the engine's cells and palette and the editor's backstitches, knots, grid colour, texts
 * and cloth count into a DesignRecord, then compares two such records or checks the live design
 * against fixed limits. recordDesign takes a snapshot; firstDifference compares two snapshots in a
 * fixed order (size, cells, palette, lines, marks, grid colour, texts, cloth count) and stops at
 * the first mismatch. Its messages give the actual value first and the expected one second.
 * brokenLimit reads the engine and editor directly, not a record.
 */
#include "design_record.h"

#include <algorithm>

#include "design_engine.h"
#include "editor.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"

namespace wz::fuzz {

namespace {

// Entry i as the engine holds it. The symbol colour, symbol and strands getters take the index
// through v16.
PaletteRecord paletteEntry(int i) {
  PaletteRecord p;
  p.number = eng::palNumber(i);
  p.name = eng::palName(i);
  p.info = eng::palInfo(i);
  p.colour = eng::palColor(i);
  p.symbolColour = eng::GetPalSymbolColor(eng::v16(i));
  p.symbol = eng::GetPalSymbol(eng::v16(i));
  p.strands = eng::GetPalStrands(eng::v16(i));
  return p;
}

// Three int16 values per cell, with RecordedSide cells per column. For example, x=1, y=2 gives
// 3*(64+2) = 198.
int cellIndex(int x, int y) { return 3 * (x * RecordedSide + y); }

QString cellText(const std::vector<int16_t>& cells, int x, int y) {
  const int i = cellIndex(x, y);
  return QStringLiteral("(%1, %2, %3)").arg(cells[i]).arg(cells[i + 1]).arg(cells[i + 2]);
}

// Only cells inside a's bounds (capped at RecordedSide) are compared, even though recordDesign
// stores the whole square. The message quotes b's cell first.
QString cellDifference(const DesignRecord& a, const DesignRecord& b) {
  const int columns = std::min(a.boundsX, RecordedSide), rows = std::min(a.boundsY, RecordedSide);
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      const int i = cellIndex(x, y);
      if (!std::equal(&a.cells[i], &a.cells[i] + 3, &b.cells[i]))
        return QStringLiteral("cell (%1, %2) is %3, not %4")
            .arg(x)
            .arg(y)
            .arg(cellText(b.cells, x, y), cellText(a.cells, x, y));
    }
  return {};
}

QString paletteDifference(const DesignRecord& a, const DesignRecord& b) {
  // Sizes include entry 0 (the cloth), so size minus one is the thread count: 4 entries means 3
  // threads.
  if (a.palette.size() != b.palette.size())
    return QStringLiteral("the palette holds %1 threads, not %2")
        .arg(b.palette.size() - 1)
        .arg(a.palette.size() - 1);
  for (std::size_t i = 0; i < a.palette.size(); ++i)
    if (!(a.palette[i] == b.palette[i]))
      return QStringLiteral("palette entry %1 is \"%2\" %3, not \"%4\" %5")
          .arg(i)
          .arg(b.palette[i].number)
          .arg(b.palette[i].colour)
          .arg(a.palette[i].number)
          .arg(a.palette[i].colour);
  return {};
}

template <class List>
QString listDifference(const char* what, const List& a, const List& b) {
  if (a.size() != b.size())
    return QStringLiteral("%1 %2, not %3").arg(what).arg(b.size()).arg(a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return QStringLiteral("%1: item %2 differs").arg(what).arg(i + 1);
  return {};
}

}  // namespace

DesignRecord recordDesign(const editor::Editor& editor) {
  DesignRecord r;
  r.boundsX = eng::boundsX();
  r.boundsY = eng::boundsY();
  // Always 3*64*64 = 12288 values, whatever the design's bounds, so cells beyond a crop are kept
  // too.
  r.cells.resize(std::size_t(3 * RecordedSide * RecordedSide));
  for (int x = 0; x < RecordedSide; ++x)
    for (int y = 0; y < RecordedSide; ++y) {
      const eng::Cell c = eng::cell(x, y);
      const int i = cellIndex(x, y);
      r.cells[i] = c.Color1;
      r.cells[i + 1] = c.Color2;
      r.cells[i + 2] = c.Direction;
    }
  // Inclusive of MaxPal and of entry 0, so MaxPal 3 yields 4 entries.
  for (int i = 0; i <= eng::maxPal(); ++i) r.palette.push_back(paletteEntry(i));
  const auto& lines = editor.doc.DesignBackStitches;
  // The editor's lists are indexed from 1 to count().
  for (int i = 1; i <= lines.count(); ++i) {
    const auto& l = lines.Item(i);
    r.lines.push_back({l.x1, l.y1, l.x2, l.y2, l.ColorIndex});
  }
  const auto& marks = editor.doc.DesignFrenchKnots;
  for (int i = 1; i <= marks.count(); ++i) {
    const auto& k = marks.Item(i);
    r.marks.push_back({k.X, k.Y, k.ColorIndex, k.IsBead});
  }
  r.gridColour = editor.doc.GridColour;
  // A chart keeps its comments padded to their field's width, as they were
  // read; whoever shows them trims them.
  r.texts = {editor.doc.ChartComments->trimmed(), editor.doc.FooterCredit.get(),
             editor.doc.FooterMaker.get(), editor.doc.FooterPage.get()};
  r.holesPerInch = editor.doc.HolesPerInch;
  return r;
}

QString firstDifference(const DesignRecord& expected, const DesignRecord& actual) {
  // Bounds are checked first because cellDifference walks expected's bounds, which must then match
  // actual's.
  if (expected.boundsX != actual.boundsX || expected.boundsY != actual.boundsY)
    return QStringLiteral("the design is %1 x %2, not %3 x %4")
        .arg(actual.boundsX)
        .arg(actual.boundsY)
        .arg(expected.boundsX)
        .arg(expected.boundsY);
  // All four differences are computed before the first non-empty one is returned.
  for (const QString& d : {cellDifference(expected, actual), paletteDifference(expected, actual),
                           listDifference("backstitches", expected.lines, actual.lines),
                           listDifference("knots and beads", expected.marks, actual.marks)})
    if (!d.isEmpty()) return d;
  if (expected.gridColour != actual.gridColour)
    return QStringLiteral("the grid colour is %1, not %2")
        .arg(actual.gridColour)
        .arg(expected.gridColour);
  // value(i) yields an empty text when actual holds fewer texts, so a shorter list shows up as a
  // mismatch rather than an out-of-range read.
  for (int i = 0; i < expected.texts.size(); ++i)
    if (expected.texts[i] != actual.texts.value(i))
      return QStringLiteral("text %1 is \"%2\", not \"%3\"")
          .arg(i)
          .arg(actual.texts.value(i), expected.texts[i]);
  if (expected.holesPerInch != actual.holesPerInch)
    return QStringLiteral("the cloth count is %1, not %2")
        .arg(double(actual.holesPerInch))
        .arg(double(expected.holesPerInch));
  return {};
}

QString brokenLimit(const editor::Editor& editor) {
  // A palette of 0 threads breaks the limit, as does one above 90.
  const int threads = eng::maxPal();
  if (threads < 1 || threads > 90)
    return QStringLiteral("the palette holds %1 threads").arg(threads);
  // Unlike recording, this scan covers the full design bounds, not just the RecordedSide square.
  for (int x = 0; x < eng::boundsX(); ++x)
    for (int y = 0; y < eng::boundsY(); ++y) {
      const eng::Cell c = eng::cell(x, y);
      if (c.Color1 < 0 || c.Color1 > threads || c.Color2 < 0 || c.Color2 > threads ||
          c.Direction < 0 || c.Direction > 2)
        return QStringLiteral("cell (%1, %2) is (%3, %4, %5) with %6 threads")
            .arg(x)
            .arg(y)
            .arg(c.Color1)
            .arg(c.Color2)
            .arg(c.Direction)
            .arg(threads);
    }
  const auto& lines = editor.doc.DesignBackStitches;
  for (int i = 1; i <= lines.count(); ++i)
    if (lines.Item(i).ColorIndex < 0 || lines.Item(i).ColorIndex > threads)
      return QStringLiteral("backstitch %1 is in thread %2 of %3")
          .arg(i)
          .arg(lines.Item(i).ColorIndex)
          .arg(threads);
  const auto& marks = editor.doc.DesignFrenchKnots;
  for (int i = 1; i <= marks.count(); ++i)
    if (marks.Item(i).ColorIndex < 0 || marks.Item(i).ColorIndex > threads)
      return QStringLiteral("knot %1 is in thread %2 of %3")
          .arg(i)
          .arg(marks.Item(i).ColorIndex)
          .arg(threads);
  return {};
}

}  // namespace wz::fuzz
