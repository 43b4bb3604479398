#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>

#include "action_bar.h"
#include "colour_flash.h"
#include "design_area.h"
#include "design_pipeline.h"
#include "design_view.h"
#include "engine.h"
#include "engine_values.h"
#include "help_window.h"
#include "message_file.h"
#include "new_size_dialog.h"
#include "palette_file.h"
#include "prompter.h"
#include "recent_files.h"
#include "shell_services.h"
#include "startup_settings.h"
#include "tool_icons.h"
#include "tool_selection.h"
#include "vantle_bar.h"

// The layout data is compiled into this static library: register it.
static void initShellResources() { Q_INIT_RESOURCE(shell); }

namespace wz {

namespace {

constexpr int16_t StartPaletteSize = 50, StartDesignSide = 200;
constexpr int NarrowScreen = 800;
constexpr int ZoomEntries = 50, ZoomStartIndex = 5, ZoomIndexToPixels = 3;
constexpr int StartupLateFailureExit = 3, MessageFileFailureExit = 4;

QList<platform::BandSpec> commandLayout() {
  initShellResources();
  QFile file(QStringLiteral(":/shell/command_layout.txt"));
  file.open(QIODevice::ReadOnly);
  return platform::parseLayout(QString::fromUtf8(file.readAll()));
}

void setTool(platform::ActionBar& bar, const QString& band, const QString& tool,
             const std::function<void(platform::Tool&)>& change) {
  if (platform::Band* b = bar.band(band))
    if (platform::Tool* t = b->tool(tool)) change(*t);
}

}  // namespace

void deleteOldBookmarks(const QString& appDir) {
  QDir folder(appDir + QStringLiteral("bookmarks"));
  const QStringList old = folder.entryList({QStringLiteral("*.CHART")}, QDir::Files);
  for (const QString& name : old) folder.remove(name);
}

Mainform::Mainform(AppState state)
    : m_state(std::move(state)),
      m_bar(new platform::ActionBar(this, commandLayout())),
      m_area(new DesignArea(this)),
      m_view(m_area->view),
      m_guide(m_area->strip),
      m_pipeline(std::make_unique<DesignPipeline>(m_state, *m_area, this)),
      m_recent(std::make_unique<RecentFiles>(*m_bar)),
      m_flash(std::make_unique<ColourFlash>(m_state, *m_view, m_guide)),
      m_context{m_state, *m_bar, m_view, m_guide, m_recent.get(), this} {
  setObjectName("Mainform");
  setWindowTitle(QStringLiteral("Weftanza Studio by Pellinor Software"));
  buildControls();
}

Mainform::~Mainform() = default;

void Mainform::buildControls() {
  setCentralWidget(m_area);
  m_context.layoutDesignView = [this] { LayoutDesignView(); };
  m_context.redrawDesign = [this] { RedrawDesign(); };
  m_context.setChartCaption = [this](const QString& n) { SetChartCaption(n); };
  m_context.newDesignSize = [this] { askNewDesignSize(); };
  m_context.showHelp = [this] { showHelpWindow(this, messages().helpFile()); };
  m_context.closeWindow = [this] { close(); };
  m_context.drawRulers = [this] { m_pipeline->DrawRulers(); };
  m_context.changeCloth = [this](int32_t colour, int style) {
    m_pipeline->changeCloth(colour, style);
  };
  m_context.storeUndo = [this] { storeUndo(); };
  m_context.home = [this] { goHome(); };
  m_handlers = commandHandlers();
  connectBar();
  connectArea();
  qApp->installEventFilter(this);
}

void Mainform::connectBar() {
  for (const auto& band : m_bar->bands())
    for (int i = 0; i < band->count(); ++i)
      band->tool(i)->setPicture(toolIcon(band->tool(i)->name()));
  connect(m_bar, &platform::ActionBar::toolClicked, this,
          [this](const QString& n) { dispatchTool(n); });
  connect(m_bar, &platform::ActionBar::comboSelectionChanged, this, &Mainform::onComboChanged);
  connect(m_bar, &platform::ActionBar::comboTextChanged, this, [this] { m_bar->refresh(); });
  connect(m_bar, &platform::ActionBar::bandOpening, this,
          [this] { CommandContext::run(m_context.bandOpening); });
  connect(m_bar, &platform::ActionBar::toolHighlighted, this,
          [this](platform::Tool* t) { ShowInfoText(*m_bar, t->helpText()); });
}

int Mainform::dispatchTool(const QString& name) { return dispatch(m_context, m_handlers, name); }

void Mainform::onComboChanged(platform::Tool* tool) {
  if (tool->name() != QStringLiteral("btnZoom") || !tool->enabled() || tool->comboIndex() < 0)
    return;
  m_state.ZoomPixels = static_cast<int16_t>(tool->comboIndex() + ZoomIndexToPixels);
  {
    const QSignalBlocker quiet(m_bar);  // the other list follows without a second redraw
    for (platform::Tool* other : m_bar->tools(tool->name()))
      other->setComboIndex(tool->comboIndex());
  }
  LayoutDesignView();
  RedrawDesign();
}

void Mainform::trace(const QString& point) {
  if (m_state.TraceMode) showMessage(point);
}

void Mainform::SetChartCaption(const QString& name) { setWindowTitle(chartCaption(m_state, name)); }

void Mainform::connectArea() {
  connect(m_area->hScroll, &QScrollBar::valueChanged, this,
          [this](int v) { scrollChanged(Qt::Horizontal, v); });
  connect(m_area->vScroll, &QScrollBar::valueChanged, this,
          [this](int v) { scrollChanged(Qt::Vertical, v); });
  connect(m_area->hScroll, &QScrollBar::sliderMoved, this,
          [this](int v) { scrollDragged(Qt::Horizontal, v); });
  connect(m_area->vScroll, &QScrollBar::sliderMoved, this,
          [this](int v) { scrollDragged(Qt::Vertical, v); });
  connect(m_area->home, &QToolButton::clicked, this, [this] {
    goHome();
    RedrawDesign();
  });
  connect(m_area, &DesignArea::resized, this, &Mainform::areaResized);
  connect(m_area, &DesignArea::splitterMoved, this, [this] {
    LayoutDesignView();
    RedrawDesign();
  });
  connect(m_view, &DesignView::cellPressed, this,
          [this](int b, int c, int r) { paintWithTool(b, c, r, true); });
  connect(m_view, &DesignView::cellDragged, this,
          [this](int b, int c, int r) { paintWithTool(b, c, r, false); });
}

void Mainform::LayoutDesignView() { m_pipeline->LayoutDesignView(); }

void Mainform::RedrawDesign() {
  if (m_redrawing) return;  // a resize during a redraw waits for the next one
  m_redrawing = true;
  m_pipeline->RedrawDesign();
  m_redrawing = false;
}

// The undo snapshot before a change: the engine's undo copy, and the design
// counts as changed.
void Mainform::storeUndo() {
  if (!m_state.NoUndo) eng::Copy_To_Buffer();
  m_state.ChartDirty = 1;
}

// The stitch tools paint cell by cell while a button is held.
void Mainform::paintWithTool(int button, int column, int row, bool pressed) {
  if (m_state.CurrentTool > 4) return;
  if (pressed) storeUndo();
  m_pipeline->PaintCell(button, column, row);
}

void Mainform::scrollChanged(Qt::Orientation orientation, int value) {
  int16_t& scroll = orientation == Qt::Horizontal ? m_state.ScrollCol : m_state.ScrollRow;
  if (value == scroll) return;
  scroll = static_cast<int16_t>(value);
  eng::SetOrigin(eng::v16(m_state.ScrollCol), eng::v16(m_state.ScrollRow));
  QScrollBar* bar = orientation == Qt::Horizontal ? m_area->hScroll : m_area->vScroll;
  bar->setEnabled(false);
  if (m_state.CurrentTool == 10) {
    SelectTool(m_state, m_view, 0);
    do_tools(*m_bar, QStringLiteral("btnFull"));
  }
  RedrawDesign();
  bar->setEnabled(true);
}

void Mainform::scrollDragged(Qt::Orientation orientation, int value) {
  const int span = orientation == Qt::Horizontal ? m_state.ViewCols : m_state.ViewRows;
  ShowInfoText(*m_bar, QStringLiteral("  %1 - %2").arg(value).arg(value + span - 1));
}

void Mainform::goHome() {
  m_state.GhostStale = true;
  m_pipeline->scrollTo(0, 0);
}

void Mainform::load() {
  trace(QStringLiteral("Form Load"));
  m_state.WindowReady = false;
  hide();
  QApplication::processEvents();
  m_state.bShowGrid = true;
  m_state.ShapeMode = 0;
  startupInit();
  m_state.ZoomPixels = 8;
  trace(QStringLiteral("form load - set view mode"));
  m_state.ViewMode = 0;
  checkOnly(*m_bar, QStringLiteral("bndView"), QStringLiteral("btnColourBlock"));
  m_state.ChartDirty = 0;
  trace(QStringLiteral("form load - initialise undo buffer"));
  eng::Copy_To_Buffer();  // prime the undo copy with the starting state
  eng::Restore();
  eng::ClearInUse();
  const QString layoutFile = m_state.AppDir + LayoutFileName;
  if (QFile::exists(layoutFile)) m_bar->loadLayout(layoutFile);
  fillZoomList();
  // No scanner support on this system: the scanner entries stay disabled.
  setTool(*m_bar, "popImport", "mnuScan", [](platform::Tool& t) { t.setEnabled(false); });
  setTool(*m_bar, "popImport", "mnuSelectTwain", [](platform::Tool& t) { t.setEnabled(false); });
  askNewDesignSize();
  LayoutDesignView();
  m_state.WindowReady = true;
  m_state.ChartDirty = 0;
  do_sizes(*m_bar, "mnu" + QString::number(int(m_state.HolesPerInch)));
  setTool(*m_bar, "popView", "mnuGrid",
          [this](platform::Tool& t) { t.setChecked(m_state.bShowGrid); });
  deleteOldBookmarks(m_state.AppDir);
}

void Mainform::askNewDesignSize() {
  NewSizeDialog dialog(this);
  prompter().showModal(dialog);
  eng::SetOrigin(eng::v16(0), eng::v16(0));
  eng::SetBounds(eng::v16(dialog.StitchesX()), eng::v16(dialog.StitchesY()));
  m_state.HolesPerInch = dialog.hpi();
  do_sizes(*m_bar, "mnu" + QString::number(int(m_state.HolesPerInch)));
  dialog.storeDefaults();
}

// The zoom list of the tool bar, and the same list in the Display menu.
void Mainform::fillZoomList() {
  const QSignalBlocker quiet(m_bar);
  for (platform::Tool* t : m_bar->tools(QStringLiteral("btnZoom"))) {
    t->comboClear();
    for (int i = 1; i <= ZoomEntries; ++i) t->comboAdd(QString::number(i * 10));
    t->setComboIndex(ZoomStartIndex);
    t->setEnabled(true);
  }
}

void Mainform::startupInit() {
  trace(QStringLiteral("startup"));
  m_state.ZoomPixels = 8;
  applyStartupSettings(m_state, *m_bar);
  int16_t palette = StartPaletteSize, zero = 0, side = StartDesignSide;
  eng::SetMaxPal(&palette);
  eng::InitArray();
  eng::SetOrigin(&zero, &zero);
  eng::SetBounds(&side, &side);
  trace(QStringLiteral("Load thread box"));
  m_state.SymbolFontName = QStringLiteral("Pellinor Software");
  m_state.ClothStyle = 0;
  resetNewDesign();
  m_state.setDefaultFooters();
  ShowModeText(*m_bar, msg(19));
  setEnabled(false);
  m_recent->load();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    QApplication::processEvents();
    resetProgress(m_guide);
    SelectTool(m_state, m_view, 0);
    do_tools(*m_bar, QStringLiteral("btnFull"));
    m_state.CurrentColour =
        static_cast<int16_t>(std::max(1, loadPaletteFile(m_state.AppDir + DefaultPaletteFile)));
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    m_view->setEnabled(true);
    m_state.ChartDirty = 0;
  } catch (const std::exception&) {
    QApplication::restoreOverrideCursor();
    showMessage(messages().joined({75, 76, 77, 78, 79}), MsgIcon::None, msg(35));
    throw StartupAbort{StartupLateFailureExit};
  }
}

void Mainform::resetNewDesign() {
  m_state.ViewMode = 0;
  SetChartCaption(QStringLiteral("Noname.CHART"));
  m_state.ChartDirty = 0;
  m_view->setEnabled(false);
  if (messages().load(m_state.AppDir) == MessageTable::LoadResult::TooShort) {
    showMessage(QStringLiteral("Can't open message file!"), MsgIcon::None,
                QStringLiteral("File/s missing:"));
    throw StartupAbort{MessageFileFailureExit};
  }
  m_state.HolesPerInch = 14;
  m_state.CurrentColour = 1;
  eng::SetOrigin(eng::v16(0), eng::v16(0));
}

void Mainform::activate(int screenWidth) {
  try {
    if (screenWidth < NarrowScreen) {
      if (platform::Band* view = m_bar->band("bndView")) view->setVisible(false);
      setTool(*m_bar, "bndToolbar", "lblZoom", [](platform::Tool& t) { t.setVisible(false); });
      m_bar->recalcLayout();
    }
    if (m_state.NoUndo) {
      setTool(*m_bar, "bndToolbar", "btnUndo", [](platform::Tool& t) { t.setEnabled(false); });
      setTool(*m_bar, "popEdit", "btnUndo", [](platform::Tool& t) { t.setEnabled(false); });
    }
  } catch (const std::exception&) {
    showMessage(QStringLiteral("Error Code FA1"));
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
    CommandContext::run(m_context.showHelp);
    return true;
  }
  return m_bar->offerKey(key, modifiers);
}

void Mainform::closeEvent(QCloseEvent* e) {
  if (m_state.ChartDirty == 1) {
    const MsgAnswer a = prompter().message(messages().joined({49, 50}), DefaultTitle,
                                           MsgIcon::Question, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Cancel) {
      e->ignore();
      return;
    }
    if (a == MsgAnswer::Yes && m_context.saveDesign) m_context.saveDesign(false, {});
  }
  unload();
  e->accept();
}

void Mainform::unload() {
  if (m_unloaded) return;
  m_unloaded = true;
  const QString layoutFile = m_state.AppDir + LayoutFileName;
  QFile::remove(layoutFile);
  m_bar->saveLayout(layoutFile);
  m_recent->save();
}

}  // namespace wz
