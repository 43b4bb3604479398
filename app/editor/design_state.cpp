/*
 * Captures and restores whole-design undo states. capture compresses only the grid columns and
 * palette bytes that differ from the keeper's remembered copy, shares the rest with earlier
 * states, and copies the collections, size, corner and texts. apply writes back only the changed
 * blocks, then the rest. Both keep the remembered copy in step; bytesHeld totals the states'
 * memory, counting each shared block once.
 */
#include "design_state.h"

#include <QDataStream>
#include <algorithm>
#include <unordered_set>

#include "document.h"
#include "grid.h"
#include "grid_events.h"
#include "palette.h"
#include "palette_events.h"
#include "tool_state.h"
#include "view_state.h"

namespace wz::editor {

namespace {

// The engine's whole grid, edge cells beyond the designs' reach included,
// as its own undo copy keeps it.
constexpr int GridSide = design::GridSide;

QByteArray readColumn(int x) {
  QByteArray cells(design::ColumnBytes, Qt::Uninitialized);
  design::grid().readColumn(x, cells.data());
  return cells;
}

// Writes the count, then all PaletteRecords records, used or not, field by field; writePalette
// must read them in the same order and widths.
QByteArray readPalette() {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  const design::Palette& palette = design::palette();
  out << qint16(palette.count());
  for (int i = 0; i < design::PaletteRecords; ++i) {
    const design::Thread t = palette.thread(i);
    out << qint32(t.colour) << qint32(t.symbolColour) << qint16(t.symbol) << qint16(t.strands)
        << qint16(t.inUse) << t.name << t.number << t.comment;
  }
  return bytes;
}

void writePalette(const QByteArray& bytes) {
  QDataStream in(bytes);
  qint16 count = 0;
  in >> count;
  const design::PaletteBurst burst;
  design::Palette& palette = design::palette();
  // Used marks are cleared first so that only records stored with inUse set end up marked.
  palette.setCount(count);
  palette.clearUsedMarks();
  for (int i = 0; i < design::PaletteRecords; ++i) {
    qint32 colour = 0, symbolColour = 0;
    qint16 symbol = 0, strands = 0, inUse = 0;
    QString name, number, info;
    in >> colour >> symbolColour >> symbol >> strands >> inUse >> name >> number >> info;
    // The setter's field order differs from the stream's: number and name come first, the comment
    // last.
    palette.setThread(i, {number, name, colour, symbol, symbolColour, strands, info});
    if (inUse) palette.setUsed(i);
  }
}

// Equal for the same pointer (both null included), or when both are present with equal bytes; null
// against a block never matches.
bool sameBytes(const SharedBytes& a, const SharedBytes& b) {
  return a == b || (a && b && *a == *b);
}

// zlib's output buffer is sized for the worst case: only the bytes used
// are kept.
SharedBytes compressed(const QByteArray& raw) {
  QByteArray packed = qCompress(raw);
  packed.squeeze();
  return std::make_shared<const QByteArray>(std::move(packed));
}

}  // namespace

// Column vectors of different lengths are unequal; each pair of columns matches by sameBytes, and
// the collections match by their items.
bool DesignState::sameDesign(const DesignState& o) const {
  return std::equal(columns.begin(), columns.end(), o.columns.begin(), o.columns.end(),
                    sameBytes) &&
         sameBytes(palette, o.palette) && backStitches.items() == o.backStitches.items() &&
         knots.items() == o.knots.items() && boundsX == o.boundsX && boundsY == o.boundsY &&
         gridColour == o.gridColour && holesPerInch == o.holesPerInch && comments == o.comments &&
         footerCredit == o.footerCredit && footerMaker == o.footerMaker &&
         footerPage == o.footerPage;
}

DesignState DesignStateKeeper::capture(const Document& doc, const ViewState& view) {
  // First capture, or first after forget: every remembered column starts null, so each one is
  // compressed below.
  if (m_raw.empty()) {
    m_raw.resize(GridSide);
    m_columns.resize(GridSide);
  }
  DesignState s;
  s.columns.resize(GridSide);
  for (int x = 0; x < GridSide; ++x) {
    QByteArray cells = readColumn(x);
    // An unchanged column keeps the remembered block, so this state shares it with the one before.
    if (!m_columns[x] || cells != m_raw[x]) {
      // Neighbouring columns alike (as after a fill) share one block.
      const bool asBefore = x > 0 && cells == m_raw[x - 1];
      // m_raw[x - 1] already holds this pass's column, so ten identical columns after a fill share
      // one block.
      m_columns[x] = asBefore ? m_columns[x - 1] : compressed(cells);
      m_raw[x] = std::move(cells);
    }
    s.columns[x] = m_columns[x];
  }
  const QByteArray palette = readPalette();
  // The palette follows the same scheme, without neighbour sharing.
  if (!m_palette || palette != m_rawPalette) {
    m_palette = compressed(palette);
    m_rawPalette = palette;
  }
  s.palette = m_palette;
  s.backStitches = doc.DesignBackStitches;
  s.knots = doc.DesignFrenchKnots;
  s.boundsX = design::grid().width();
  s.boundsY = design::grid().height();
  s.scrollCol = view.ScrollCol;
  s.scrollRow = view.ScrollRow;
  s.gridColour = doc.GridColour;
  s.holesPerInch = doc.HolesPerInch;
  s.comments = doc.ChartComments;
  s.footerCredit = doc.FooterCredit;
  s.footerMaker = doc.FooterMaker;
  s.footerPage = doc.FooterPage;
  return s;
}

// Keeps m_raw in step, so the next capture finds this column unchanged and reuses its block.
void DesignStateKeeper::writeColumn(int x, const QByteArray& cells) {
  design::grid().writeColumn(x, cells.constData());
  m_raw[x] = cells;
}

void DesignStateKeeper::apply(const DesignState& s, Document& doc, ViewState& view,
                              ToolState& tools) {
  // The palette, the columns, the size and the rest are shown once, not piece
  // by piece.
  const design::DocumentBurst documentBurst(doc.events());
  const design::DesignBurst burst;
  // Decompressed only when the content differs; the pointer is taken either way, so later
  // comparisons match by pointer.
  if (!sameBytes(s.palette, m_palette)) {
    m_rawPalette = qUncompress(*s.palette);
    writePalette(m_rawPalette);
  }
  m_palette = s.palette;
  for (int x = 0; x < GridSide; ++x) {
    // A column whose block is the remembered one is taken to hold those cells already and is not
    // written.
    if (s.columns[x] == m_columns[x]) continue;
    writeColumn(x, qUncompress(*s.columns[x]));
    m_columns[x] = s.columns[x];
  }
  doc.DesignBackStitches = s.backStitches;
  doc.DesignFrenchKnots = s.knots;
  doc.collectionsReplaced();
  view.ScrollCol = s.scrollCol;
  view.ScrollRow = s.scrollRow;
  design::grid().setOrigin(view.ScrollCol, view.ScrollRow);
  // Announced after the corner, so the view is laid out where it was.
  design::grid().setSize(s.boundsX, s.boundsY);
  doc.GridColour = s.gridColour;
  doc.HolesPerInch = s.holesPerInch;
  doc.ChartComments = s.comments;
  doc.FooterCredit = s.footerCredit;
  doc.FooterMaker = s.footerMaker;
  doc.FooterPage = s.footerPage;
  // A step back can shrink the palette under the current colour.
  tools.CurrentColour = static_cast<int16_t>(
      std::clamp<int>(tools.CurrentColour, 1, std::max(1, design::palette().count())));
}

// The next capture then compresses every column and the palette afresh.
void DesignStateKeeper::forget() {
  m_raw.clear();
  m_columns.clear();
  m_palette.reset();
  m_rawPalette.clear();
}

// Each state counts its struct and its column-pointer capacity; backstitches, knots and texts are
// not counted.
std::size_t bytesHeld(const std::vector<const DesignState*>& states) {
  std::unordered_set<const QByteArray*> seen;
  std::size_t bytes = 0;
  const auto count = [&](const SharedBytes& b) {
    // Each distinct block is counted once by address: a QByteArray, a fixed 32 bytes and its
    // capacity.
    if (b && seen.insert(b.get()).second) bytes += sizeof(QByteArray) + 32 + b->capacity();
  };
  for (const DesignState* s : states) {
    bytes += sizeof(DesignState) + s->columns.capacity() * sizeof(SharedBytes);
    for (const SharedBytes& c : s->columns) count(c);
    count(s->palette);
  }
  return bytes;
}

}  // namespace wz::editor
