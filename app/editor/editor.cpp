#include "editor.h"

#include <algorithm>
#include <utility>

#include "editor_host.h"
#include "grid.h"
#include "grid_events.h"
#include "palette.h"
#include "tools/tool.h"
#include "tools/tool_table.h"

namespace wz::editor {

namespace {

// The last cell a move acted on; a release forgets it so the next move acts.
constexpr int NoCell = 999;

}  // namespace

Editor::Editor(EditorHost& host, bool noUndo)
    : m_host(host),
      m_noUndo(noUndo),
      m_history([this] { return m_keeper.capture(doc, view); },
                [this](const DesignState& s) { m_keeper.apply(s, doc, view, tools); }) {
  tools.CurrentColour.attach(&doc.events(), design::DocumentAspect::CurrentThread);
  joinUndo();
  useTool(FullTool);
}

Editor::~Editor() = default;

// The design's owners of data, in the order a snapshot stores them. The
// engine's copy also keeps the design's size and origin, so Undo after a new
// design or a crop brings the cells back into the size they had.
void Editor::joinUndo() {
  undo.join([this] { doc.DesignBackStitches.Store(); },
            [this] { doc.DesignBackStitches.Restore(); });
  undo.join([this] { doc.DesignFrenchKnots.Store(); },
            [this] {
              doc.DesignFrenchKnots.Restore();
              doc.collectionsReplaced();
            });
  undo.join(
      [this] {
        design::grid().keepUndoCopy();
        m_kept.boundsX = design::grid().width();
        m_kept.boundsY = design::grid().height();
        m_kept.scrollCol = view.ScrollCol;
        m_kept.scrollRow = view.ScrollRow;
      },
      [this] {
        design::grid().restoreUndoCopy();
        view.ScrollCol = m_kept.scrollCol;
        view.ScrollRow = m_kept.scrollRow;
        design::grid().setOrigin(view.ScrollCol, view.ScrollRow);
        // Announced after the corner, so the view is laid out where it was.
        design::grid().setSize(m_kept.boundsX, m_kept.boundsY);
        // A restore can shrink the palette under the current colour.
        tools.CurrentColour = static_cast<int16_t>(
            std::clamp<int>(tools.CurrentColour, 1, std::max(1, design::palette().count())));
      });
  undo.join([this] { m_kept.grid = doc.GridColour; }, [this] { doc.GridColour = m_kept.grid; });
  undo.join([this] { m_kept.cloth = design::palette().clothColour(); },
            [this] { design::palette().setClothColour(m_kept.cloth); });
  // A new design or an import replaces the chart's texts and cloth count
  // too; without them Undo would bring back the old cells under the new
  // design's count and texts, and a save would keep the mixture.
  undo.join(
      [this] {
        m_kept.holesPerInch = doc.HolesPerInch;
        m_kept.comments = doc.ChartComments;
        m_kept.footerCredit = doc.FooterCredit;
        m_kept.footerMaker = doc.FooterMaker;
        m_kept.footerPage = doc.FooterPage;
      },
      [this] {
        doc.HolesPerInch = m_kept.holesPerInch;
        doc.ChartComments = m_kept.comments;
        doc.FooterCredit = m_kept.footerCredit;
        doc.FooterMaker = m_kept.footerMaker;
        doc.FooterPage = m_kept.footerPage;
      });
}

void Editor::StoreUndo() {
  doc.ChartDirty = 1;
  if (m_noUndo) return;
  if (usesHistory())
    m_history.store();
  else
    undo.StoreUndo();
  m_host.undoStored();
}

// The design brought back is announced once: its grid, palette, size and
// corner first, so a view lays itself out and draws it, then the rest of
// the document.
void Editor::RestoreUndo() {
  const design::DocumentBurst documentBurst(doc.events());
  const design::DesignBurst burst;
  if (usesHistory()) {
    m_history.undo();
    return;
  }
  if (m_noUndo || !undo.hasSnapshot()) return;
  undo.RestoreUndo();
}

void Editor::setUndoLevels(int levels) {
  const bool hadHistory = m_levels > 1;
  m_levels = std::clamp(levels, 1, 100);
  m_history.setLimit(m_levels);
  if (m_levels > 1 || !hadHistory) return;
  // Back to the single snapshot: the states kept would only take memory,
  // and the snapshot left from before the history is stale.
  m_history.clear();
  m_keeper.forget();
  if (!m_noUndo) undo.StoreUndo();
}

bool Editor::Redo() {
  const design::DocumentBurst documentBurst(doc.events());
  const design::DesignBurst burst;
  return usesHistory() && m_history.redo();
}

void Editor::storeBeforeReplacing() {
  if (!usesHistory()) return;
  m_history.store();
  m_host.undoStored();
}

void Editor::addBackStitch(double x1, double y1, double x2, double y2, int colour) {
  const auto across = [](double x) {
    return float(std::clamp(x, 0.0, double(design::grid().width())));
  };
  const auto down = [](double y) {
    return float(std::clamp(y, 0.0, double(design::grid().height())));
  };
  doc.DesignBackStitches.Add({}, across(x1), down(y1), across(x2), down(y2),
                             static_cast<int16_t>(colour));
}

void Editor::clearCollections() { doc.clearCollections(); }

void Editor::PrepareGhost(PasteUndo undoMode) {
  ghost.prepare(area, view);
  m_host.setGhost(ghost.overlay());
  m_moveAwaitingPaste = undoMode == PasteUndo::KeepSnapshotOfCut;
  if (!m_moveAwaitingPaste) StoreUndo();
  m_snapshotOfArming = true;
}

void Editor::MoveGhost(int column, int row) {
  ghost.update(area, view);
  if (ghost.moveTo(column, row)) m_host.setGhost(ghost.overlay());
}

void Editor::hideGhost() {
  if (!ghost.overlay().shown) return;
  ghost.hide();
  m_host.setGhost(ghost.overlay());
}

bool Editor::takeMoveSnapshot() {
  m_snapshotOfArming = false;
  return std::exchange(m_moveAwaitingPaste, false);
}

bool Editor::cancelAreaWork() {
  if (m_toolNumber == PasteTool) {
    const bool restore = std::exchange(m_snapshotOfArming, false);
    m_host.selectTool(m_toolBeforeArea);
    if (restore && usesHistory()) {
      const design::DocumentBurst documentBurst(doc.events());
      const design::DesignBurst burst;
      m_history.revert();
    } else if (restore) {
      RestoreUndo();
    }
    return true;
  }
  if (m_toolNumber == SelectAreaTool && m_tool && m_tool->cancelDrag()) {
    m_dragCancelled = true;
    m_host.selectTool(m_toolBeforeArea);
    return true;
  }
  return false;
}

void Editor::useTool(int number) {
  const ToolInfo* info = toolInfo(number);
  if (!info) return;
  tools.CurrentTool = static_cast<int16_t>(number);
  if (number == m_toolNumber && m_tool) return;
  const auto isAreaTool = [](int n) { return n == SelectAreaTool || n == PasteTool; };
  if (isAreaTool(number) && !isAreaTool(m_toolNumber))
    m_toolBeforeArea = m_toolNumber >= 0 ? m_toolNumber : FullTool;
  m_toolNumber = number;
  // Leaving the paste tool drops its preview and any move waiting for it.
  hideGhost();
  m_moveAwaitingPaste = false;
  // A tool may choose another tool from inside its own event handler: it
  // stays alive until that event is over.
  m_retired = std::move(m_tool);
  m_tool = info->make ? info->make(*this) : nullptr;
}

void Editor::press(const CellEvent& e) {
  m_dragCancelled = false;
  m_lastColumn = e.column;
  m_lastRow = e.row;
  const int pressedWith = m_toolNumber;
  if (m_tool) m_tool->press(e);
  // A tool that hands over to another at the press (the eyedropper, the
  // fill, the paste) ends the drag there: the tool it chose would otherwise
  // paint every cell the held button passes, with no snapshot taken for it.
  if (m_toolNumber != pressedWith) m_dragCancelled = true;
}

// Painting stops at the view's edge; a line or shape drag keeps its far
// cell on the view whichever side the mouse leaves by.
CellEvent Editor::heldToView(const CellEvent& e, bool dragging) const {
  CellEvent held = e;
  held.column = std::min<int>(e.column, view.ViewCols - 1);
  held.row = std::min<int>(e.row, view.ViewRows - 1);
  if (dragging && m_tool && m_tool->dragsInsideView()) {
    held.column = std::max(held.column, 0);
    held.row = std::max(held.row, 0);
  }
  return held;
}

void Editor::move(const CellEvent& event) {
  if (m_dragCancelled && event.buttons != NoButton) return;
  m_dragCancelled = false;
  const CellEvent e = heldToView(event, event.buttons != NoButton);
  const bool sameCell = e.column == m_lastColumn && e.row == m_lastRow;
  if (sameCell && !(m_tool && m_tool->followsEveryMove())) return;
  m_lastColumn = e.column;
  m_lastRow = e.row;
  if (e.column < 0 || e.row < 0) return;
  if (e.buttons == NoButton) showCellInfo(e.column, e.row);
  if (m_tool) m_tool->move(e);
}

void Editor::release(const CellEvent& event) {
  if (m_tool && !std::exchange(m_dragCancelled, false)) m_tool->release(heldToView(event, true));
  // A drag's size or ends describe the drag alone; the next move shows the
  // cell under the pointer again.
  m_host.showInfoText({}, 0);
  view.CellPaintReady = true;
  m_lastColumn = m_lastRow = NoCell;
  const int now = tools.CurrentTool;
  if (now != BackStitchTool && now != KnotTool && now != BeadTool) m_host.drawGridLines();
}

void Editor::focusLost() {
  if (m_tool) m_tool->focusLost();
}

void Editor::showCellInfo(int column, int row) {
  const int x = designColumn(column), y = designRow(row);
  const int thread = design::grid().cell(x, y).Color1;
  m_host.showInfoText(" X=" + Str(x + 1) + "  Y=" + Str(y + 1) + "   " +
                          design::palette().number(thread) + ' ' + design::palette().name(thread),
                      1);
}

}  // namespace wz::editor
