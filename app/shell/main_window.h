// Mainform: the program's one main window, from its load to its unload.
#pragma once

#include <QMainWindow>
#include <exception>
#include <memory>

#include "app_state.h"
#include "bookmark_reminder.h"
#include "command_context.h"
#include "command_registry.h"
#include "data_places.h"
#include "design_pipeline.h"
#include "design_repaint.h"
#include "design_view_host.h"
#include "editor.h"
#include "file_chooser.h"
#include "recovery_keeper.h"
#include "recovery_store.h"
#include "thread_catalogue.h"
#include "view_navigation.h"

namespace platform {
class ActionBar;
class Tool;
}  // namespace platform

namespace wz {

class ColourFlash;
class DesignArea;
class DesignView;
class RecentFiles;
class VantleBar;

// Start-up cannot go on: the process ends with this exit code.
struct StartupAbort {
  int exitCode;
};

class Mainform : public QMainWindow, public ShellOperations {
  Q_OBJECT
 public:
  explicit Mainform(AppState state);
  ~Mainform() override;

  // The window load. Throws std::exception on an error the load's handler
  // reports, StartupAbort when start-up must end at once.
  void load();

  AppState& state() { return m_state; }
  editor::Editor& editor() { return m_editor; }
  platform::ActionBar& bar() { return *m_bar; }
  CommandContext& commands() { return m_context; }
  DesignView* designView() const { return m_view; }
  DesignArea* designArea() const { return m_area; }
  DesignPipeline& pipeline() { return m_pipeline; }
  VantleBar* progressStrip() const { return m_guide; }
  RecentFiles& recentFiles() { return *m_recent; }
  const DataPlaces& places() const { return m_places; }
  FileChooser& chooser() { return m_chooser; }
  BookmarkReminder& reminder() { return m_reminder; }
  const ThreadCatalogues& catalogues() const { return m_catalogues; }
  ColourFlash& flash() { return *m_flash; }
  RecoveryKeeper& recovery() { return m_recovery; }
  RecoveryStore& recoveryStore() { return m_recoveryStore; }

  // The system asks the program to end (SIGTERM): the design's recovery
  // copy is written and kept for the next start, and the program quits
  // without the save question.
  void quitKeepingWork();
  // The desktop session is ending: the recovery copy is written, and the
  // save question asked only when `mayAsk`. False when the user cancelled.
  bool commitSessionData(bool mayAsk);

  // Runs the command of a tool name, as a click on it does; false when the
  // program has no such command.
  bool dispatchTool(const QString& name);

  // Makes `name` the chart's file name unless it is a bookmark or the redo
  // file; the caption follows the name.
  void SetChartCaption(const QString& name);

  // The view's scroll bars and rulers for its size and the design's.
  void LayoutDesignView();
  void DrawRulers();
  void ReDrawPalette();

  // ShellOperations.
  void RedrawDesign() override;
  void askNewDesignSize() override;
  void showHelp() override;
  void closeWindow() override { close(); }
  void changeCloth(int32_t colour, int style) override;
  void goHome() override;
  void selectTool(int tool) override;
  void flashColour(int colour) override;
  void scrollTo(int column, int row) override;
  QImage wholeDesignPicture(int cellPixels) override;

  // The scroll box being dragged: the range of cells the view will show.
  void scrollDragged(Qt::Orientation orientation, int value);

  // The activation checks (also run on every activation).
  void activate(int screenWidth);
  // A key pressed anywhere in the window, before its controls see it;
  // returns whether it was taken.
  bool handleKey(int key, Qt::KeyboardModifiers modifiers);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void connectBar();
  void startupInit();
  void resetNewDesign();
  void enableScanCommands();
  // False when the toolbar layout could not be saved.
  bool unload();
  void trace(const QString& point);
  void connectArea();
  void connectPalettePanel();
  void connectDocument();
  void showCaption();
  void showCurrentThread();
  void areaResized();
  bool openStartChart();
  // How the view follows the design's announcements.
  DesignRepaint::Actions repaintActions();

  AppState m_state;
  DataPlaces m_places;
  RecoveryStore m_recoveryStore;
  FileChooser m_chooser;
  BookmarkReminder m_reminder;
  ThreadCatalogues m_catalogues;
  platform::ActionBar* m_bar = nullptr;
  DesignArea* m_area = nullptr;
  DesignView* m_view = nullptr;
  VantleBar* m_guide = nullptr;
  // The host keeps references to the pipeline, which is built after it and
  // used only once both exist.
  DesignViewHost m_host;
  editor::Editor m_editor;
  DesignPipeline m_pipeline;
  DesignRepaint m_repaint;
  int32_t m_shownCloth = -1;  // the colour of the view's cloth texture; none yet
  std::unique_ptr<RecentFiles> m_recent;
  std::unique_ptr<ColourFlash> m_flash;
  ViewNavigation m_navigation;
  CommandContext m_context;
  CommandRegistry m_commands;
  RecoveryKeeper m_recovery;
  bool m_redrawing = false;
  bool m_unloaded = false;
  bool m_viewBandHiddenForScreen = false;
};

// Removes the bookmark charts an earlier run left, and this run's redo file
// (left by a run that ended without closing).
void deleteOldBookmarks(const DataPlaces& places, const RecoveryStore& recovery);

}  // namespace wz
