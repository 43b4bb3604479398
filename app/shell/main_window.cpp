#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "action_bar.h"
#include "chart_commands.h"
#include "colour_flash.h"
#include "command_dispatch.h"
#include "command_layout_texts.h"
#include "design_area.h"
#include "design_reset.h"
#include "design_view.h"
#include "engine_text.h"
#include "grid.h"
#include "grid_events.h"
#include "help_window.h"
#include "history.h"
#include "message_file.h"
#include "new_size_dialog.h"
#include "oxs_commands.h"
#include "palette.h"
#include "palette_entry.h"
#include "palette_file.h"
#include "palette_panel.h"
#include "prompter.h"
#include "recent_files.h"
#include "recovery_offer.h"
#include "rulers.h"
#include "scanner_source.h"
#include "shell_services.h"
#include "startup_settings.h"
#include "thread_status.h"
#include "tool_icons.h"
#include "tool_selection.h"
#include "tool_table.h"
#include "vantle_bar.h"

// The layout data is compiled into this static library: register it.
static void initShellResources() { Q_INIT_RESOURCE(shell); }

namespace wz {

namespace {

constexpr int16_t StartPaletteSize = 50, StartDesignSide = 200;
constexpr int NarrowScreen = 800;
constexpr int StartupLateFailureExit = 3, MessageFileFailureExit = 4;

QList<platform::BandSpec> commandLayout() {
  initShellResources();
  QFile file(QStringLiteral(":/shell/command_layout.txt"));
  file.open(QIODevice::ReadOnly);
  return translatedLayout(platform::parseLayout(QString::fromUtf8(file.readAll())));
}

void setTool(platform::ActionBar& bar, const QString& band, const QString& tool,
             const std::function<void(platform::Tool&)>& change) {
  if (platform::Band* b = bar.band(band))
    if (platform::Tool* t = b->tool(tool)) change(*t);
}

}  // namespace

// Bookmarks lying loose in the bookmarks folder, as earlier versions kept
// them, go at every start; each copy's own folder goes once its copy ends
// and its recovery copy, if any, has been offered.
void deleteOldBookmarks(const DataPlaces& places, const RecoveryStore& recovery) {
  QDir folder(places.bookmarksFolder());
  folder.cdUp();
  // Matched by hand: a name filter would load the regular expression engine
  // at every start for this alone.
  for (const QString& name : folder.entryList(QDir::Files))
    if (name.endsWith(QLatin1String(".CHART"), Qt::CaseInsensitive)) folder.remove(name);
  QFile::remove(places.redoFile());
  places.removeAbandonedRedoFiles();
  places.removeAbandonedBookmarkFolders(
      [&recovery](const QString& copy) { return recovery.isPending(copy); });
}

Mainform::Mainform(AppState state)
    : m_state(std::move(state)),
      m_places(m_state.AppDir),
      m_recoveryStore(m_places.writable(), copyName()),
      m_chooser(m_places, m_state.AltDialog),
      m_bar(new platform::ActionBar(this, commandLayout())),
      m_area(new DesignArea(this)),
      m_view(m_area->view),
      m_guide(m_area->strip),
      m_host(*this, m_pipeline, *m_view, *m_bar),
      m_editor(m_host, m_state.NoUndo),
      m_pipeline(m_state, m_editor, *m_area, this),
      m_repaint(repaintActions()),
      m_recent(std::make_unique<RecentFiles>(*m_bar, m_places)),
      m_flash(std::make_unique<ColourFlash>(m_editor.view, *m_view, m_guide)),
      m_navigation(m_state, m_editor, *m_area, m_pipeline, *m_bar,
                   {[this] { RedrawDesign(); }, [this](int tool) { selectTool(tool); }}),
      m_context{m_state,  m_editor,  *m_bar,     m_view,       m_guide, m_recent.get(), this, *this,
                m_places, m_chooser, m_reminder, m_catalogues, {}},
      m_commands(allCommands()),
      m_recovery(m_context, m_recoveryStore, recoveryIntervalSeconds()) {
  setObjectName("Mainform");
  setWindowTitle(tr("Weftanza Studio by Pellinor Software"));
  buildControls();
}

// The view outlives the editor (it is a child widget): its last events go nowhere.
Mainform::~Mainform() { disconnect(m_view, nullptr, this, nullptr); }

void Mainform::buildControls() {
  setCentralWidget(m_area);
  connectBar();
  connectArea();
  connectPalettePanel();
  connectDocument();
  qApp->installEventFilter(this);
}

void Mainform::connectBar() {
  for (const auto& band : m_bar->bands())
    for (int i = 0; i < band->count(); ++i)
      band->tool(i)->setPicture(toolIcon(band->tool(i)->name()));
  // The stitched view is chosen through its cloth styles alone.
  m_bar->openSubBandFromFace(QStringLiteral("btnStitchedView"));
  connect(m_bar, &platform::ActionBar::toolChosen, this, [this](platform::Tool* t) {
    m_context.chosenCaption = t->caption();
    dispatchTool(t->name());
  });
  connect(m_bar, &platform::ActionBar::bandOpening, this, [this](platform::Band* band) {
    rebuildBookmarkMenu(*m_bar, m_places);
    if (band->name() == QStringLiteral("popImport")) enableScanCommands();
    // Telling an empty catalogue means reading it: done when the list of
    // conversions first shows, not at every start.
    if (band->name() == QStringLiteral("popConvert")) disableEmptyConversions(*m_bar, m_catalogues);
  });
  connect(m_bar, &platform::ActionBar::comboTextChanged, this, [this] { m_bar->refresh(); });
  connect(m_bar, &platform::ActionBar::toolHighlighted, this,
          [this](platform::Tool* t) { ShowInfoText(*m_bar, t->helpText()); });
  // A help text describes the entry under the pointer, and goes with the menu.
  connect(m_bar, &platform::ActionBar::bandClosed, this, [this] { ShowInfoText(*m_bar, {}); });
}

// A command's changes of the design are shown once, when it ends.
bool Mainform::dispatchTool(const QString& name) {
  const design::DesignBurst burst;
  return dispatch(m_context, m_commands, name);
}

DesignRepaint::Actions Mainform::repaintActions() {
  return {[this] { return m_state.WindowReady; },
          [this] {
            const editor::ViewState& v = m_editor.view;
            return QRect(v.ScrollCol, v.ScrollRow, v.ViewCols + 1, v.ViewRows + 1);
          },
          [this](int column, int row, bool erased) { m_pipeline.PaintCell(column, row, erased); },
          [this] { LayoutDesignView(); }, [this] { RedrawDesign(); }};
}

// Without SANE there is nothing to scan with or choose. SANE and the
// libraries it pulls in are loaded only when the Import menu first opens,
// so a start-up that never scans never pays for them.
void Mainform::enableScanCommands() {
  const bool scanner = scannerAvailable();
  for (const QString& name : {QStringLiteral("mnuScan"), QStringLiteral("mnuSelectTwain")})
    for (platform::Tool* t : m_bar->tools(name)) t->setEnabled(scanner);
}

void Mainform::trace(const QString& point) {
  if (m_state.TraceMode) showMessage(point);
}

void Mainform::SetChartCaption(const QString& name) { setChartName(m_editor.doc, m_places, name); }

void Mainform::showCaption() { setWindowTitle(chartCaption(m_editor.doc)); }

void Mainform::connectArea() {
  connect(m_area, &DesignArea::resized, this, &Mainform::areaResized);
  connect(m_area, &DesignArea::splitterMoved, this, [this] {
    LayoutDesignView();
    RedrawDesign();
  });
  // What a tool changed is shown when the mouse event has been handled: a
  // cell stitched alone is painted at once, a fill or a paste redrawn once.
  connect(m_view, &DesignView::cellPressed, this, [this](const editor::CellEvent& e) {
    const design::DesignBurst burst;
    m_editor.press(e);
  });
  connect(m_view, &DesignView::cellMoved, this, [this](const editor::CellEvent& e) {
    const design::DesignBurst burst;
    m_editor.move(e);
  });
  connect(m_view, &DesignView::cellReleased, this, [this](const editor::CellEvent& e) {
    const design::DesignBurst burst;
    m_editor.release(e);
  });
  connect(m_view, &DesignView::focusLost, this, [this] { m_editor.focusLost(); });
  connect(m_area->hRuler, &Ruler::mouseMoved, this, [this] { checkReminder(m_context); });
}

void Mainform::LayoutDesignView() { m_pipeline.LayoutDesignView(); }

void Mainform::RedrawDesign() {
  if (m_redrawing) return;  // a resize during a redraw waits for the next one
  m_redrawing = true;
  // The cloth colour may have changed with the rest of a design brought back.
  if (m_editor.doc.clothColour() != m_shownCloth)
    changeCloth(m_editor.doc.clothColour(), m_editor.view.ClothStyle);
  m_pipeline.RedrawDesign();
  m_editor.doc.events().drawingShown();
  // The palette and the current thread are shown again with every redraw.
  if (m_state.WindowReady) {
    m_repaint.redrawn();
    ReDrawPalette();
    showCurrentThread();
  }
  m_redrawing = false;
}

void Mainform::DrawRulers() { m_pipeline.DrawRulers(); }
void Mainform::showHelp() { showHelpWindow(this, messages().helpFile()); }
void Mainform::changeCloth(int32_t colour, int style) {
  m_pipeline.changeCloth(colour, style);
  m_shownCloth = colour;
}

QImage Mainform::wholeDesignPicture(int cellPixels) { return m_pipeline.wholeDesign(cellPixels); }

void Mainform::selectTool(int tool) {
  const editor::ToolInfo* info = editor::toolInfo(tool);
  if (!info) return;
  SelectTool(m_editor, m_state.AppDir, m_view, tool);
  do_tools(*m_bar, QString::fromLatin1(info->command));
  ShowModeText(*m_bar, info->modeMessage
                           ? msg(info->modeMessage)
                           : QCoreApplication::translate("wz::editor::Tools", info->modeText));
}

void Mainform::showCurrentThread() { ShowCurrentThread(m_context); }
void Mainform::ReDrawPalette() { m_area->palettePanel->ReDrawPalette(); }

// The flash draws into the view's picture, so the paste preview must be
// made again afterwards.
void Mainform::flashColour(int colour) {
  m_flash->start(colour);
  showCurrentThread();
  m_editor.view.GhostStale = true;
}

void Mainform::connectPalettePanel() {
  palette::PalettePanel* panel = m_area->palettePanel;
  panel->attach(m_editor.tools, m_state.SymbolFontName);
  connect(panel, &palette::PalettePanel::menuRequested, this,
          [this](QPoint at) { m_bar->popUp(QStringLiteral("popPaletteContext"), at); });
}

// The window shows the document's state as it is announced: the caption its
// file name, the cloth menu's tick and the rulers its count, the stitched
// view its cloth, the status band and the palette panel the current thread
// (whose name a palette change may change too). The view, with its cloth, is
// drawn once the window is up.
void Mainform::connectDocument() {
  design::DocumentEvents& events = m_editor.doc.events();
  connect(&events, &design::DocumentEvents::fileNameChanged, this, &Mainform::showCaption);
  connect(&events, &design::DocumentEvents::holesPerInchChanged, this, [this] {
    do_sizes(*m_bar, clothCountEntry(m_editor.doc.HolesPerInch));
    if (m_state.WindowReady) DrawRulers();
  });
  connect(&events, &design::DocumentEvents::drawingChanged, &m_repaint,
          &DesignRepaint::drawingChanged);
  connect(&events, &design::DocumentEvents::currentThreadChanged, this, [this] {
    showCurrentThread();
    ReDrawPalette();
  });
  connect(&design::paletteEvents(), &design::PaletteEvents::paletteChanged, this,
          &Mainform::showCurrentThread);
}

void Mainform::scrollDragged(Qt::Orientation orientation, int value) {
  m_navigation.scrollDragged(orientation, value);
}
void Mainform::scrollTo(int column, int row) { m_navigation.scrollTo(column, row); }
void Mainform::goHome() { m_navigation.goHome(); }

void Mainform::load() {
  trace(QStringLiteral("Form Load"));
  m_state.WindowReady = false;
  hide();
  QApplication::processEvents();
  m_editor.view.bShowGrid = true;
  m_editor.tools.ShapeMode = 0;
  startupInit();
  m_editor.view.ZoomPixels = 8;
  trace(QStringLiteral("form load - set view mode"));
  m_editor.view.ViewMode = 0;
  checkViewStyle(*m_bar, QStringLiteral("btnColourBlock"));
  m_editor.doc.ChartDirty = 0;
  m_editor.setUndoLevels(storedUndoLevels());
  trace(QStringLiteral("form load - initialise undo buffer"));
  m_editor.StoreUndo();  // prime the undo snapshot with the starting design
  m_editor.RestoreUndo();
  design::palette().clearUsedMarks();
  const QString layoutFile = m_places.layoutFile();
  if (QFile::exists(layoutFile)) m_bar->loadLayout(layoutFile);
  m_navigation.fillZoomList();
  disableRedo(*m_bar);
  // The bookmarks of a run that ended without closing stay until its
  // recovery copy has been offered.
  const bool recovered = offerRecovery(m_context, m_recoveryStore);
  deleteOldBookmarks(m_places, m_recoveryStore);
  const bool opened = !recovered && openStartChart();
  if (!recovered && !opened) askNewDesignSize();
  // A recovered or imported design has not been saved anywhere yet; a chart
  // just read and a new design have nothing to save.
  const bool unsaved = recovered || (opened && isOxsFile(m_state.StartChart));
  LayoutDesignView();
  m_state.WindowReady = true;
  m_editor.doc.ChartDirty = unsaved ? 1 : 0;
  m_recovery.start();
  do_sizes(*m_bar, clothCountEntry(m_editor.doc.HolesPerInch));
  setTool(*m_bar, "popView", "mnuGrid",
          [this](platform::Tool& t) { t.setChecked(m_editor.view.bShowGrid); });
  showCurrentThread();
  // The layout's caption is only a sample; the mouse writes the real one.
  ShowInfoText(*m_bar, QString());
}

// A chart named on the command line takes the new-size dialog's place; one
// that cannot be read is reported and the dialog follows as usual.
bool Mainform::openStartChart() {
  if (m_state.StartChart.isEmpty()) return false;
  if (isOxsFile(m_state.StartChart)) return ImportOxs(m_context, m_state.StartChart);
  return LoadChart(m_context, m_state.StartChart);
}

void Mainform::askNewDesignSize() {
  NewSizeDialog dialog(this);
  prompter().showModal(dialog);
  design::grid().setOrigin(0, 0);
  design::grid().setSize(dialog.StitchesX(), dialog.StitchesY());
  m_editor.doc.HolesPerInch = dialog.hpi();
  dialog.storeDefaults();
}

void Mainform::startupInit() {
  trace(QStringLiteral("startup"));
  m_editor.view.ZoomPixels = 8;
  applyStartupSettings(m_context);
  design::palette().setCount(StartPaletteSize);
  editor::resetDesign(m_editor.doc, m_editor.tools);
  design::grid().setSize(StartDesignSide, StartDesignSide);
  trace(QStringLiteral("Load thread box"));
  trace(QStringLiteral("Filling lists"));
  m_catalogues.load(m_places);
  m_state.SymbolFontName = QStringLiteral("Pellinor Software");
  m_editor.view.ClothStyle = 0;
  resetNewDesign();
  ShowModeText(*m_bar, msg(19));
  setEnabled(false);
  m_recent->load();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    QApplication::processEvents();
    resetProgress(m_guide);
    selectTool(editor::FullTool);
    loadDefaultPalette(m_places.defaultPaletteToRead());  // thread 1 stays current
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    m_view->setEnabled(true);
    m_editor.doc.ChartDirty = 0;
  } catch (const std::exception&) {
    QApplication::restoreOverrideCursor();
    showMessage(messages().joined({75, 76, 77, 78, 79}), MsgIcon::None, msg(35));
    throw StartupAbort{StartupLateFailureExit};
  }
}

void Mainform::resetNewDesign() {
  m_editor.view.ViewMode = 0;
  SetChartCaption(QStringLiteral("Noname.CHART"));
  showCaption();  // the first time, the name may be the one already held
  m_editor.doc.ChartDirty = 0;
  m_view->setEnabled(false);
  if (messages().load(m_state.AppDir) == MessageTable::LoadResult::TooShort) {
    showMessage(tr("Can't open message file!"), MsgIcon::None, tr("File/s missing:"));
    throw StartupAbort{MessageFileFailureExit};
  }
  m_reminder.restart();
  m_editor.doc.HolesPerInch = 14;
  m_editor.tools.CurrentColour = 1;
  design::grid().setOrigin(0, 0);
}

void Mainform::activate(int screenWidth) {
  try {
    if (screenWidth < NarrowScreen) {
      if (platform::Band* view = m_bar->band("bndView")) {
        view->setVisible(false);
        m_viewBandHiddenForScreen = true;
      }
      setTool(*m_bar, "bndToolbar", "lblZoom", [](platform::Tool& t) { t.setVisible(false); });
      m_bar->recalcLayout();
    }
    if (m_state.NoUndo) {
      setTool(*m_bar, "bndToolbar", "btnUndo", [](platform::Tool& t) { t.setEnabled(false); });
      setTool(*m_bar, "popEdit", "btnUndo", [](platform::Tool& t) { t.setEnabled(false); });
    }
  } catch (const std::exception&) {
    showMessage(tr("Error Code FA1"));
  }
}

bool Mainform::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && screen()) activate(screen()->geometry().width());
  return QMainWindow::event(e);
}

// The inner area follows every resize of the window.
void Mainform::areaResized() {
  if (isMinimized() || !m_state.WindowReady) return;
  LayoutDesignView();
  RedrawDesign();
}

// Keys reach the main window first: F1 opens the help, any other key is
// offered to the toolbar control, which may take it as an accelerator.
bool Mainform::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !isActiveWindow())
    return QMainWindow::eventFilter(watched, e);
  auto* key = static_cast<QKeyEvent*>(e);
  return handleKey(key->key(), key->modifiers());
}

bool Mainform::handleKey(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_F1) {  // never offered to the toolbar control
    showHelp();
    return true;
  }
  // Escape ends an armed paste or a selection being dragged.
  if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && m_editor.cancelAreaWork())
    return true;
  return m_bar->offerKey(key, modifiers);
}

// Unsaved work is kept unless it was saved or the user said No.
void Mainform::closeEvent(QCloseEvent* e) {
  if (!offerToSave(m_context, DefaultTitle, MsgIcon::Question)) {
    e->ignore();
    return;
  }
  m_recovery.closedNormally();
  if (!unload())
    showMessage(tr("The toolbar layout could not be saved to\n%1\nThe previous layout was kept.")
                    .arg(QDir::toNativeSeparators(m_places.layoutFile())),
                MsgIcon::Exclamation);
  e->accept();
}

void Mainform::quitKeepingWork() {
  m_recovery.keepForNextStart();
  unload();
  QCoreApplication::exit(0);
}

// Once the user has answered for the design (saved it, or said No), its
// copy goes at once: the session may end before the next look would, and
// the quit that follows must not keep it either.
bool Mainform::commitSessionData(bool mayAsk) {
  m_recovery.writeNow();
  if (!mayAsk) return true;
  if (!offerToSave(m_context, DefaultTitle, MsgIcon::Question)) return false;
  m_recovery.letGo();
  return true;
}

bool Mainform::unload() {
  if (m_unloaded) return true;
  m_unloaded = true;
  // A band hidden for a narrow screen is the screen's choice, not the user's.
  if (m_viewBandHiddenForScreen)
    if (platform::Band* view = m_bar->band("bndView")) view->setVisible(true);
  const bool layoutSaved = m_bar->saveLayout(m_places.layoutFile());  // the old file stays on failure
  m_recent->save();
  return layoutSaved;
}

}  // namespace wz
