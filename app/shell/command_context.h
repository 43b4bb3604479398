// What commands may touch: the program state, the editor, the toolbar
// control, the design view and progress strip, and the operations of the
// window that shows them (ShellOperations). Commands get this, never the
// main window itself.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

class QWidget;

namespace platform {
class ActionBar;
}

namespace wz {

namespace editor {
class Editor;
}

struct AppState;
class BookmarkReminder;
class DataPlaces;
class DesignView;
class FileChooser;
class ThreadCatalogues;
class RecentFiles;
class VantleBar;

// The main window's operations that commands call.
class ShellOperations {
 public:
  virtual ~ShellOperations() = default;
  // Draws the view again after a change of how it shows the design (the
  // design's own changes are shown as they are announced).
  virtual void RedrawDesign() = 0;
  // frmNewSize and the new design's bounds.
  virtual void askNewDesignSize() = 0;
  virtual void showHelp() = 0;
  virtual void closeWindow() = 0;
  // change_cloth1: the stitched view's texture for the cloth colour in a
  // newly chosen style (a new colour is followed without this).
  virtual void changeCloth(int32_t colour, int style) = 0;
  // The view back to the design's top-left corner.
  virtual void goHome() = 0;
  // Makes `tool` current: its cursor, its check mark and its mode text.
  virtual void selectTool(int tool) = 0;
  // Moves the view's top-left corner to a design cell (scroll bars included).
  virtual void scrollTo(int column, int row) = 0;
  // Every stitch of thread `colour` in the view blinks.
  virtual void flashColour(int /*colour*/) {}
  // The whole design drawn as the view draws it, at `cellPixels` a cell;
  // null where there is no view or the picture cannot be held.
  virtual QImage wholeDesignPicture(int /*cellPixels*/) { return {}; }
};

struct CommandContext {
  AppState& state;
  editor::Editor& editor;
  platform::ActionBar& bar;
  DesignView* view;
  VantleBar* guide;
  RecentFiles* recent;
  QWidget* window;
  ShellOperations& shell;
  const DataPlaces& places;
  FileChooser& chooser;
  BookmarkReminder& reminder;
  const ThreadCatalogues& catalogues;
  // The caption of the tool just chosen: tools that share a name (the
  // bookmark entries) differ by it.
  QString chosenCaption;
};

}  // namespace wz
