#include "auto_outline.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace wz::editor {
namespace {

constexpr int LastGridCell = 998;
constexpr int RightButton = 2;
constexpr int16_t AnyThread = -1;

enum class Side { Left, Right, Top, Bottom };

constexpr Side opposite(Side s) {
  switch (s) {
    case Side::Left:
      return Side::Right;
    case Side::Right:
      return Side::Left;
    case Side::Top:
      return Side::Bottom;
    case Side::Bottom:
      break;
  }
  return Side::Top;
}

constexpr std::pair<int, int> step(Side s) {
  switch (s) {
    case Side::Left:
      return {-1, 0};
    case Side::Right:
      return {1, 0};
    case Side::Top:
      return {0, -1};
    case Side::Bottom:
      break;
  }
  return {0, 1};
}

// The colour of the half of a split cell that lies along the given side.
// Color1 always touches the left edge and Color2 the right one; top and bottom
// depend on the diagonal, and a direction the grid never stores has neither.
std::optional<int16_t> halfAlong(const CellHalves& c, Side s) {
  const bool falling = c.Direction == 1, rising = c.Direction == 2;
  switch (s) {
    case Side::Left:
      return c.Color1;
    case Side::Right:
      return c.Color2;
    case Side::Top:
      if (falling) return c.Color2;
      if (rising) return c.Color1;
      return std::nullopt;
    case Side::Bottom:
      if (falling) return c.Color1;
      if (rising) return c.Color2;
      return std::nullopt;
  }
  return std::nullopt;
}

OutlineEdge edgeOf(float x, float y, Side s) {
  switch (s) {
    case Side::Left:
      return {x, y, x, y + 1};
    case Side::Right:
      return {x + 1, y, x + 1, y + 1};
    case Side::Top:
      return {x, y, x + 1, y};
    case Side::Bottom:
      break;
  }
  return {x, y + 1, x + 1, y + 1};
}

std::optional<OutlineEdge> diagonalOf(float x, float y, int16_t direction) {
  if (direction == 1) return OutlineEdge{x, y, x + 1, y + 1};
  if (direction == 2) return OutlineEdge{x, y + 1, x + 1, y};
  return std::nullopt;
}

// Number of map cells along one axis: the view plus one, cut at the grid's
// last cell so a view at the far edge never asks for cell 999.
int mapExtent(int scroll, int viewCells) {
  return std::max(0, std::min(viewCells, LastGridCell - scroll) + 1);
}

// One entry per view cell plus one column and row beyond the view, column by
// column, inside a frame one cell wide. Only the cells inside the frame make
// up the patch. The frame's cells are read too, so that a patch that runs on
// past the map's edge is not closed by edges along it: a frame cell that
// would join the patch counts as the patch's. Cells off the grid stay unread
// and outside, so nothing before the grid's first cell or after its last is
// ever read.
class PatchMap {
 public:
  enum State : uint8_t { Outside, Candidate, InPatch };

  PatchMap(const CellReader& read, const OutlineWindow& w)
      : m_scrollCol(w.ScrollCol),
        m_scrollRow(w.ScrollRow),
        m_cols(mapExtent(w.ScrollCol, w.ViewCols)),
        m_rows(mapExtent(w.ScrollRow, w.ViewRows)),
        m_cells(std::size_t(m_cols + 2) * (m_rows + 2)),
        m_state(m_cells.size(), Outside) {
    for (int j = -1; j <= m_cols; ++j)
      for (int i = -1; i <= m_rows; ++i)
        if (onGrid(j, i)) m_cells[at(j, i)] = read(m_scrollCol + j, m_scrollRow + i);
  }

  int cols() const { return m_cols; }
  int rows() const { return m_rows; }
  int designX(int j) const { return m_scrollCol + j; }
  int designY(int i) const { return m_scrollRow + i; }
  bool contains(int j, int i) const { return j >= 0 && j < m_cols && i >= 0 && i < m_rows; }
  bool inFrame(int j, int i) const {
    return j >= -1 && j <= m_cols && i >= -1 && i <= m_rows && !contains(j, i);
  }
  bool onGrid(int j, int i) const {
    return designX(j) >= 0 && designY(i) >= 0 && designX(j) <= LastGridCell &&
           designY(i) <= LastGridCell;
  }
  const CellHalves& cell(int j, int i) const { return m_cells[at(j, i)]; }
  bool inPatch(int j, int i) const { return contains(j, i) && m_state[at(j, i)] == InPatch; }
  // Whether the frame cell (j, i) next to a patch cell carries the patch on
  // beyond the map.
  bool continuesPatch(int j, int i) const {
    return inFrame(j, i) && m_state[at(j, i)] == Candidate;
  }

  template <typename Pred>
  void markCandidates(Pred isMember) {
    for (int j = -1; j <= m_cols; ++j)
      for (int i = -1; i <= m_rows; ++i)
        if (onGrid(j, i) && isMember(cell(j, i))) m_state[at(j, i)] = Candidate;
  }

  // Turns the 4-connected candidates around (j0, i0) into the patch. An
  // explicit stack: a patch may span a million cells.
  void floodFrom(int j0, int i0) {
    if (m_state[at(j0, i0)] != Candidate) return;
    std::vector<std::pair<int, int>> pending{{j0, i0}};
    m_state[at(j0, i0)] = InPatch;
    while (!pending.empty()) {
      const auto [j, i] = pending.back();
      pending.pop_back();
      for (Side s : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
        const auto [dj, di] = step(s);
        if (!contains(j + dj, i + di) || m_state[at(j + dj, i + di)] != Candidate) continue;
        m_state[at(j + dj, i + di)] = InPatch;
        pending.emplace_back(j + dj, i + di);
      }
    }
  }

 private:
  std::size_t at(int j, int i) const { return std::size_t(j + 1) * (m_rows + 2) + (i + 1); }

  int m_scrollCol, m_scrollRow, m_cols, m_rows;
  std::vector<CellHalves> m_cells;
  std::vector<uint8_t> m_state;
};

class Outliner {
 public:
  Outliner(const PatchMap& map, int16_t target) : m_map(map), m_target(target) {}

  std::vector<OutlineEdge> edges() const {
    std::vector<OutlineEdge> out;
    for (int j = 0; j < m_map.cols(); ++j)
      for (int i = 0; i < m_map.rows(); ++i)
        if (m_map.inPatch(j, i)) addCellEdges(j, i, out);
    return out;
  }

 private:
  // Under "any thread" every stitched half normalises to the target, so only
  // stitched-against-empty borders remain; otherwise only the clicked thread does.
  int16_t normalised(int16_t v) const { return m_target == AnyThread && v != 0 ? AnyThread : v; }
  bool belongs(int16_t v) const { return normalised(v) == m_target; }

  // Whether the patch's part of the cell reaches the given side of it.
  bool reaches(const CellHalves& c, Side s) const {
    if (c.Direction == 0) return true;
    const auto half = halfAlong(c, s);
    return half && belongs(*half);
  }

  // A side that reaches the patch's border: beyond it lies a cell outside the
  // patch, or a split patch cell whose half along that side is not the patch's.
  // Past the map's edge the patch goes on where the cell there would join it.
  bool bordersOn(int j, int i, Side s) const {
    const auto [dj, di] = step(s);
    if (!m_map.inPatch(j + dj, i + di) && !m_map.continuesPatch(j + dj, i + di)) return true;
    const CellHalves& next = m_map.cell(j + dj, i + di);
    if (next.Direction == 0) return false;
    const auto half = halfAlong(next, opposite(s));
    return half && !belongs(*half);
  }

  void addCellEdges(int j, int i, std::vector<OutlineEdge>& out) const {
    const CellHalves& c = m_map.cell(j, i);
    const auto x = float(m_map.designX(j)), y = float(m_map.designY(i));
    // Sides first, in this order, then the diagonal: callers rely on a stable order.
    for (Side s : {Side::Left, Side::Right, Side::Top, Side::Bottom})
      if (reaches(c, s) && bordersOn(j, i, s)) out.push_back(edgeOf(x, y, s));
    if (c.Direction != 0 && normalised(c.Color1) != normalised(c.Color2))
      if (const auto d = diagonalOf(x, y, c.Direction)) out.push_back(*d);
  }

  const PatchMap& m_map;
  int16_t m_target;
};

}  // namespace

std::vector<OutlineEdge> AutoOutline(const CellReader& cells, const OutlineWindow& window, int x0,
                                     int y0, int button) {
  const int j0 = x0 - window.ScrollCol, i0 = y0 - window.ScrollRow;
  if (x0 < 0 || y0 < 0 || x0 > LastGridCell || y0 > LastGridCell) return {};
  if (j0 < 0 || i0 < 0 || j0 > window.ViewCols || i0 > window.ViewRows) return {};
  const int16_t c0 = cells(x0, y0).Color1;
  if (c0 == 0) return {};

  PatchMap map(cells, window);
  int16_t target = c0;
  if (button == RightButton) {
    target = AnyThread;
    map.markCandidates([](const CellHalves& c) { return c.Color1 + c.Color2 != 0; });
  } else {
    map.markCandidates([c0](const CellHalves& c) { return c.Color1 == c0 || c.Color2 == c0; });
  }
  map.floodFrom(j0, i0);
  return Outliner(map, target).edges();
}

}  // namespace wz::editor
