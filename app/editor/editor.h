// The editing core: the document, the view state and the tool state, the
// undo store every owner of design data joins, and the drawing tools. The
// main window owns one and shows it; nothing here knows about widgets.
#pragma once

#include <memory>

#include "area_buffer.h"
#include "area_shapes.h"
#include "document.h"
#include "paste_preview.h"
#include "tool_state.h"
#include "undo_history.h"
#include "undo_store.h"
#include "view_state.h"

namespace wz::editor {

class EditorHost;
class Tool;
struct CellEvent;

class Editor {
 public:
  explicit Editor(EditorHost& host, bool noUndo = false);
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Document doc;
  ViewState view;
  ToolState tools;
  UndoStore undo;
  // The area buffer: what copy, move, motifs and text leave to paste. Whether
  // it holds something to paste is tools.bSomething_To_Paste.
  AreaBuffer area;
  // The area the area menu acts on, and the used or printed area.
  AreaSelection selection;
  AreaRect areaRect;
  PastePreview ghost;

  EditorHost& host() { return m_host; }

  // Before every change: the design counts as changed and, unless undo is
  // off, the snapshot is taken and the Undo tools are enabled.
  void StoreUndo();
  // Puts the snapshot back and has the view shown again; nothing with undo off.
  // With a history, one step back instead.
  void RestoreUndo();

  // Undo levels, 1 to 100 (others are held to that range). One level is the
  // single snapshot with the redo file beside it; more keep a history of
  // whole-design states in memory, which Undo and Redo step through.
  void setUndoLevels(int levels);
  int undoLevels() const { return m_levels; }
  bool usesHistory() const { return m_levels > 1 && !m_noUndo; }
  // With a history: one step forward again and the view shown; false when
  // there is none (or no history).
  bool Redo();
  bool canRedo() const { return usesHistory() && m_history.canRedo(); }
  const UndoHistory& history() const { return m_history; }
  // Before a load or an import replaces the whole design: with a history the
  // design as it is becomes a step back, so that the load is one step (the
  // snapshot taken after it keeps the loaded design); nothing with one level.
  void storeBeforeReplacing();

  // Adds a backstitch between two points in the design's grid-line
  // coordinates, its ends held to the design's grid lines 0..bounds. The
  // caller announces the change (doc.collectionsReplaced()) once it has
  // added all it adds, so that a shape's sides redraw the view once.
  void addBackStitch(double x1, double y1, double x2, double y2, int colour);

  // Empties the backstitches, knots and beads; their undo copies stay so
  // that Undo after a new design brings them back.
  void clearCollections();

  // The view's mouse events, handed to the current tool.
  void press(const CellEvent& e);
  void move(const CellEvent& e);
  void release(const CellEvent& e);
  void focusLost();

  // How arming the paste tool treats the undo snapshot: a plain paste takes
  // one; the paste that ends a move keeps the one taken before the cut, so
  // that Undo brings the cut area back whether or not it is pasted.
  enum class PasteUndo { TakeSnapshot, KeepSnapshotOfCut };
  // PrepareGhost: the paste preview made ready (shown at the first move).
  void PrepareGhost(PasteUndo undoMode = PasteUndo::TakeSnapshot);
  // MoveGhost: the preview follows the mouse to view cell (column, row).
  void MoveGhost(int column, int row);
  // Takes the preview off the view.
  void hideGhost();
  // For the paste tool's click: true once when the paste ends a move (no
  // new snapshot may be taken), else false. From then on the snapshot is no
  // longer the one taken when the paste was armed.
  bool takeMoveSnapshot();
  // Escape: ends an armed paste or a selection being dragged, and makes the
  // tool in use before the selection or the paste current again (full
  // stitches when there was none). A paste armed by a move puts the cut area
  // back, and one armed otherwise brings back the snapshot taken when it was
  // armed, while that is still the snapshot (nothing pasted since). False
  // when there was nothing to end.
  bool cancelAreaWork();

  // Makes `number` the current tool (no cursor or check mark: that is the
  // host's selectTool). An unknown number keeps the current tool.
  void useTool(int number);
  Tool* currentTool() { return m_tool.get(); }

  // The design cell of a view position (whole cells, not clamped).
  int designColumn(int viewColumn) const { return view.ScrollCol + viewColumn; }
  int designRow(int viewRow) const { return view.ScrollRow + viewRow; }

 private:
  void joinUndo();
  CellEvent heldToView(const CellEvent& e, bool dragging) const;
  void showCellInfo(int column, int row);

  EditorHost& m_host;
  bool m_noUndo;
  int m_levels = 1;
  DesignStateKeeper m_keeper;
  UndoHistory m_history;
  // What the snapshot keeps beside the engine's copy and the collections'.
  struct Kept {
    int boundsX = 0, boundsY = 0;
    int16_t scrollCol = 0, scrollRow = 0;
    int32_t grid = 0, cloth = 0;
    float holesPerInch = 0;
    QString comments, footerCredit, footerMaker, footerPage;
  } m_kept;
  std::unique_ptr<Tool> m_tool, m_retired;
  int m_toolNumber = -1;
  // The tool Escape goes back to from a selection or a paste.
  int m_toolBeforeArea = 0;
  bool m_snapshotOfArming = false;
  // A drag ended by Escape: the rest of its events until the release go nowhere.
  bool m_dragCancelled = false;
  int m_lastColumn = 999, m_lastRow = 999;
  bool m_moveAwaitingPaste = false;
};

}  // namespace wz::editor
