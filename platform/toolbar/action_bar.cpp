/*
 * Turns tab-separated layout text into band and tool specs, then builds them into Qt objects on a
 * main window: tool bars, menus, the menu bar and status-bar labels. The ActionBar constructor
 * creates every Band first, builds each band's tools through makeTool, and only then links tools
 * to their sub-bands' menus in attachSubBands, because that lookup needs every menu to exist. A
 * button click and an accepted offerKey both report the tool through toolChosen and toolClicked.
 * saveLayout and loadLayout keep only each tool bar's dock side and row break, and each band's
 * visibility, in a small versioned binary file.
 */
#include "action_bar.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/whole_file.h"

namespace platform {

namespace {

// A loaded file must match both the magic and the version exactly, or it is refused before any
// band entry is read.
const QByteArray LayoutMagic = "WZLYT";
constexpr qint32 LayoutVersion = 2;
// A layout of every band is a few kilobytes.
constexpr qint64 MaxLayoutBytes = 1 << 20;

// Any word not listed, including "menu" and an empty field, gives Menu.
BandKind bandKind(const QString& word) {
  if (word == "toolbar") return BandKind::ToolBar;
  if (word == "menubar") return BandKind::MenuBar;
  if (word == "submenu") return BandKind::SubMenu;
  if (word == "popup") return BandKind::Popup;
  if (word == "statusbar") return BandKind::StatusBar;
  return BandKind::Menu;
}

// Any word not listed, including "button" and an empty field, gives Button.
ToolKind toolKind(const QString& word) {
  if (word == "combo") return ToolKind::Combo;
  if (word == "label") return ToolKind::Label;
  if (word == "field") return ToolKind::Field;
  return ToolKind::Button;
}

}  // namespace

// A band line's fields are name, caption and kind; a tool line's are name, caption, help,
// sub-band, kind and shortcut. Padding to seven fields turns missing trailing columns into empty
// strings. For example, "tool\tsave\t&Save\tSave\t\tbutton" gives name save, caption &Save, help
// Save, no sub-band, Button and no shortcut. A '#' counts only in the first column, and a tool
// line that comes before any band line is dropped.
QList<BandSpec> parseLayout(const QString& text) {
  QList<BandSpec> bands;
  for (const QString& line : text.split('\n')) {
    if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
    QStringList f = line.split('\t');
    while (f.size() < 7) f << QString();
    if (f[0] == "band") {
      bands.append({f[1], f[2], bandKind(f[3]), {}});
    } else if (f[0] == "tool" && !bands.isEmpty()) {
      // Only the kind and shortcut are trimmed, which strips a trailing '\r' or spaces. Captions
      // keep their spaces, so a status field such as " X= 85  Y= 3    " shows them.
      bands.last().tools.append({f[1], f[2], f[3], f[4], toolKind(f[5].trimmed()), f[6].trimmed()});
    }
  }
  return bands;
}

// Tools.

QString Tool::caption() const {
  // A label reports its own text, any other tool its action's text, and a tool with neither falls
  // back to the spec caption.
  if (m_label) return m_label->text();
  return m_action ? m_action->text() : m_spec.caption;
}

void Tool::setCaption(const QString& caption) {
  m_spec.caption = caption;
  if (m_label) m_label->setText(caption);
  // A label's action only holds the label widget, so for label tools the text goes to the label
  // alone.
  if (m_action && !m_label) m_action->setText(caption);
}

// A tool without an action counts as enabled and visible, and setting these on it does nothing; a
// menu-bar entry with no sub-band has no action.
bool Tool::enabled() const { return m_action ? m_action->isEnabled() : true; }
void Tool::setEnabled(bool on) {
  if (m_action) m_action->setEnabled(on);
}

bool Tool::checked() const { return m_action && m_action->isChecked(); }
void Tool::setChecked(bool on) {
  if (!m_action) return;
  // QAction only honours setChecked on a checkable action, so the tool becomes checkable the first
  // time it is checked or unchecked.
  m_action->setCheckable(true);
  m_action->setChecked(on);
}

bool Tool::visible() const { return m_action ? m_action->isVisible() : true; }
void Tool::setVisible(bool on) {
  if (m_action) m_action->setVisible(on);
}

void Tool::comboClear() {
  if (m_combo) m_combo->clear();
}
void Tool::comboAdd(const QString& entry) {
  if (m_combo) m_combo->addItem(entry);
}
// A tool without a combo reports -1 and 0, the values an empty QComboBox gives.
int Tool::comboIndex() const { return m_combo ? m_combo->currentIndex() : -1; }
void Tool::setComboIndex(int index) {
  if (m_combo) m_combo->setCurrentIndex(index);
}
int Tool::comboCount() const { return m_combo ? m_combo->count() : 0; }

void Tool::setPicture(const QIcon& icon) {
  // Combo and label tools are shown by their widget, so only plain button actions take the icon.
  if (m_action && !m_combo && !m_label) m_action->setIcon(icon);
}

void Tool::setDisplayStyle(int style) {
  if (!m_label) return;
  QFont f = m_label->font();
  // Only style 3 is bold; every other value gives plain text.
  f.setBold(style == 3);
  m_label->setFont(f);
}

// Bands.

Tool* Band::tool(int position) const {
  // A position outside 0..count()-1 gives nullptr, e.g. position 0 of an empty band.
  return position >= 0 && position < count() ? m_tools[std::size_t(position)].get() : nullptr;
}

Tool* Band::tool(const QString& name) const {
  for (const auto& t : m_tools)
    if (t->name() == name) return t.get();
  return nullptr;
}

void Band::remove(int position) {
  Tool* t = tool(position);
  if (!t) return;
  if (t->m_action) {
    if (m_menu) m_menu->removeAction(t->m_action);
    if (m_toolBar) m_toolBar->removeAction(t->m_action);
    // Deletion waits for the event loop, so an action whose trigger is still being handled is not
    // freed under that handler.
    t->m_action->deleteLater();
  }
  m_tools.erase(m_tools.begin() + position);
}

// The id is stored as given, while tools built from the layout get 0. A tool added here gets no
// sub-band, so attachSubBands has nothing to do for it.
Tool* Band::add(int id, const QString& name, const QString& caption) {
  m_tools.push_back(
      std::unique_ptr<Tool>(new Tool({name, caption, {}, {}, ToolKind::Button, {}}, this, id)));
  m_bar->makeTool(*this, *m_tools.back());
  return m_tools.back().get();
}

bool Band::visible() const {
  // isHidden, not isVisible, so a tool bar reads as visible before its window is shown; every
  // other band kind always reads as visible.
  if (m_toolBar) return !m_toolBar->isHidden();
  return true;
}

void Band::setVisible(bool on) {
  if (m_toolBar) m_toolBar->setVisible(on);
}

// The control.

ActionBar::ActionBar(QMainWindow* window, const QList<BandSpec>& layout)
    : QObject(window), m_window(window) {
  // The bands sit behind unique_ptr, so their addresses stay fixed while the vector grows; build's
  // signal lambdas capture each Band by reference and rely on this.
  for (const BandSpec& spec : layout)
    m_bands.push_back(std::unique_ptr<Band>(new Band(spec, this)));
  for (auto& band : m_bands) build(*band);
  // This must run after every band is built, since it looks up menus across all bands.
  attachSubBands();
}

ActionBar::~ActionBar() = default;

Band* ActionBar::band(const QString& name) const {
  for (const auto& b : m_bands)
    if (b->name() == name) return b.get();
  return nullptr;
}

QList<Tool*> ActionBar::tools(const QString& name) const {
  QList<Tool*> found;
  for (const auto& b : m_bands)
    for (const auto& t : b->m_tools)
      if (t->name() == name) found << t.get();
  return found;
}

// This returns nullptr for an unknown name and for tool-bar, menu-bar and status-bar bands, which
// have no menu.
QMenu* ActionBar::menuFor(const QString& bandName) const {
  const Band* b = band(bandName);
  return b ? b->m_menu : nullptr;
}

void ActionBar::build(Band& band) {
  switch (band.kind()) {
    case BandKind::ToolBar:
      band.m_toolBar = m_window->addToolBar(band.caption());
      band.m_toolBar->setObjectName(band.name());
      band.m_toolBar->setAccessibleName(band.caption());
      break;
    case BandKind::Menu:
    case BandKind::SubMenu:
    case BandKind::Popup:
      band.m_menu = new QMenu(band.caption(), m_window);
      band.m_menu->setObjectName(band.name());
      // An empty caption falls back to the band's name for screen readers.
      band.m_menu->setAccessibleName(band.caption().isEmpty() ? band.name() : band.caption());
      connect(band.m_menu, &QMenu::aboutToShow, this, [this, &band] { emit bandOpening(&band); });
      connect(band.m_menu, &QMenu::aboutToHide, this, [this, &band] { emit bandClosed(&band); });
      // The hovered action is mapped back to its tool by pointer; an action that is not one of
      // this band's tools emits nothing.
      connect(band.m_menu, &QMenu::hovered, this, [this, &band](QAction* a) {
        for (const auto& t : band.m_tools)
          if (t->m_action == a) emit toolHighlighted(t.get());
      });
      break;
    case BandKind::MenuBar:
    case BandKind::StatusBar:
      break;
  }
  const QList<ToolSpec> specs = band.m_spec.tools;
  for (const ToolSpec& spec : specs) {
    band.m_tools.push_back(std::unique_ptr<Tool>(new Tool(spec, &band, 0)));
    // Menu-bar tools get no action here; attachSubBands later gives them their sub-menu's own
    // action.
    if (band.kind() != BandKind::MenuBar) makeTool(band, *band.m_tools.back());
  }
}

void ActionBar::makeTool(Band& band, Tool& tool) {
  // The parent is the tool bar if the band has one, else the menu, else the window, which covers
  // the status bar.
  QWidget* parent = band.m_toolBar ? static_cast<QWidget*>(band.m_toolBar)
                    : band.m_menu  ? static_cast<QWidget*>(band.m_menu)
                                   : m_window;
  if (band.kind() == BandKind::StatusBar) {
    tool.m_label = new QLabel(tool.m_spec.caption);
    tool.m_label->setObjectName(tool.name());
    tool.m_label->setMinimumWidth(120);
    // The field named "infoline" gets stretch 2 and every other field 1. The early return leaves
    // status tools with a label and no action.
    m_window->statusBar()->addWidget(tool.m_label, tool.name() == "infoline" ? 2 : 1);
    return;
  }
  // Combos and labels are wrapped in a QWidgetAction, so tool bars and menus show the widget
  // itself; these tools never emit toolClicked.
  if (tool.m_spec.kind == ToolKind::Combo || tool.m_spec.kind == ToolKind::Label) {
    auto* holder = new QWidgetAction(parent);
    if (tool.m_spec.kind == ToolKind::Combo) {
      tool.m_combo = new QComboBox(parent);
      tool.m_combo->setObjectName(tool.name());
      tool.m_combo->setToolTip(tool.m_spec.caption);
      tool.m_combo->setAccessibleName(tool.m_spec.caption);
      connect(tool.m_combo, &QComboBox::currentIndexChanged, this,
              [this, &tool] { emit comboSelectionChanged(&tool); });
      // A pick from a list in a menu is the menu's choice: the menu closes
      // as it does for its other entries.
      if (QMenu* menu = band.m_menu)
        connect(tool.m_combo, &QComboBox::activated, menu, &QMenu::hide);
      holder->setDefaultWidget(tool.m_combo);
    } else {
      tool.m_label = new QLabel(tool.m_spec.caption, parent);
      holder->setDefaultWidget(tool.m_label);
    }
    tool.m_action = holder;
  } else {
    tool.m_action = new QAction(tool.m_spec.caption, parent);
    // One action of a name holds its shortcut, the menu entry's, where it is
    // shown: two would make the key ambiguous.
    if (!tool.m_spec.shortcut.isEmpty() && band.m_menu && !m_shortcutTaken.contains(tool.name())) {
      // A list such as "Ctrl+Y; Ctrl+Shift+Z" gives the action both sequences. Only menu bands
      // take shortcuts, and only the first action of each name.
      tool.m_action->setShortcuts(QKeySequence::listFromString(tool.m_spec.shortcut));
      m_shortcutTaken.insert(tool.name());
    }
    tool.m_action->setStatusTip(tool.m_spec.help);
    // The tooltip falls back to the caption when there is no help text.
    tool.m_action->setToolTip(tool.m_spec.help.isEmpty() ? tool.m_spec.caption : tool.m_spec.help);
    connect(tool.m_action, &QAction::triggered, this, [this, &tool](bool) {
      // Check marks are the program's to set: a click does not toggle them.
      if (tool.m_action->isCheckable()) tool.m_action->setChecked(!tool.m_action->isChecked());
      emit toolChosen(&tool);
      emit toolClicked(tool.name());
    });
  }
  tool.m_action->setObjectName(tool.name());
  // A band without a tool bar or menu, such as a menu bar, holds the action without showing it.
  if (band.m_toolBar) band.m_toolBar->addAction(tool.m_action);
  if (band.m_menu) band.m_menu->addAction(tool.m_action);
}

void ActionBar::attachSubBands() {
  for (auto& band : m_bands) {
    for (auto& tool : band->m_tools) {
      QMenu* sub = menuFor(tool->m_spec.subBand);
      // A menu-bar tool with a sub-band puts that menu on the window's menu bar, titled with the
      // tool's caption. The tool adopts the menu's own action, so enabling or hiding the tool acts
      // on the menu title. A tool without a sub-band stays without an action.
      if (band->kind() == BandKind::MenuBar) {
        if (!sub) continue;
        sub->setTitle(tool->m_spec.caption);
        m_window->menuBar()->addMenu(sub);
        tool->m_action = sub->menuAction();
        tool->m_action->setObjectName(tool->name());
        continue;
      }
      if (!sub || !tool->m_action) continue;
      // On a tool bar the button's face still runs the command and its arrow opens the sub-band.
      tool->m_action->setMenu(sub);
      if (band->m_toolBar) {
        if (auto* button =
                qobject_cast<QToolButton*>(band->m_toolBar->widgetForAction(tool->m_action)))
          button->setPopupMode(QToolButton::MenuButtonPopup);
      }
    }
  }
}

void ActionBar::openSubBandFromFace(const QString& toolName) {
  for (Tool* t : tools(toolName)) {
    QToolBar* toolBar = t->band()->toolBar();
    // Tools that are not on a tool bar, or that have no attached menu, are passed over.
    if (!toolBar || !t->action() || !t->action()->menu()) continue;
    // With InstantPopup the whole button opens the menu.
    if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(t->action())))
      button->setPopupMode(QToolButton::InstantPopup);
  }
}

void ActionBar::popUp(const QString& bandName, QPoint globalPosition) {
  // An unknown band name, or a band without a menu, does nothing.
  if (QMenu* menu = menuFor(bandName)) menu->popup(globalPosition);
}

void ActionBar::recalcLayout() {
  if (m_window->layout()) m_window->layout()->invalidate();
}

void ActionBar::refresh() {
  for (const auto& b : m_bands)
    if (b->m_toolBar) b->m_toolBar->update();
  m_window->statusBar()->update();
}

bool ActionBar::offerKey(int key, Qt::KeyboardModifiers modifiers) {
  // Only an exact match counts, so Ctrl+S never matches a plain S. The first enabled action in
  // band order wins, and the signals are emitted without triggering it, so check marks are left
  // alone.
  const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key)));
  for (const auto& b : m_bands) {
    for (const auto& t : b->m_tools) {
      if (t->m_action && t->m_action->shortcuts().contains(pressed) && t->m_action->isEnabled()) {
        emit toolChosen(t.get());
        emit toolClicked(t->name());
        return true;
      }
    }
  }
  return false;
}

// The layout file holds what the program can check: each tool bar's dock
// side, whether it starts a new row, in order, and each band's visibility.
// Floating tool bars come back docked; no geometry is read from the file.
bool ActionBar::saveLayout(const QString& file) const {
  // QSaveFile writes to a temporary file, so the old layout stays in place unless the commit
  // succeeds, and cancelWriting discards the partial write.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  QDataStream s(&out);
  // The header is magic, version and band count; each band then adds its name, visibility, area
  // and row break.
  s << LayoutMagic << LayoutVersion << qint32(m_bands.size());
  for (const auto& b : m_bands) {
    const Qt::ToolBarArea area =
        b->m_toolBar ? m_window->toolBarArea(b->m_toolBar) : Qt::NoToolBarArea;
    const bool newRow = b->m_toolBar && m_window->toolBarBreak(b->m_toolBar);
    s << b->name() << b->visible() << qint32(area) << newRow;
  }
  if (s.status() != QDataStream::Ok) {
    out.cancelWriting();
    return false;
  }
  return platform::commitWhole(out);
}

namespace {

bool dockSide(qint32 area) {
  // Only the four real sides are accepted; NoToolBarArea, AllToolBarAreas and any other number are
  // refused.
  return area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea ||
         area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
}

}  // namespace

bool ActionBar::loadLayout(const QString& file) {
  QFile in(file);
  // The size cap is checked before anything is read.
  if (!in.open(QIODevice::ReadOnly) || in.size() > MaxLayoutBytes) return false;
  QDataStream s(&in);
  QByteArray magic;
  qint32 version = 0, count = 0;
  s >> magic >> version >> count;
  // The count may not exceed the program's own band count, so a damaged count cannot drive a long
  // loop.
  if (s.status() != QDataStream::Ok || magic != LayoutMagic || version != LayoutVersion ||
      count < 0 || count > qint32(m_bands.size()))
    return false;
  QList<SavedBand> saved;
  for (qint32 i = 0; i < count; ++i) {
    SavedBand b;
    s >> b.name >> b.visible >> b.area >> b.newRow;
    // Each entry must name a known band, so apply never meets an unknown name.
    if (s.status() != QDataStream::Ok || !band(b.name)) return false;
    saved.append(b);
  }
  // Damaged anywhere: the built-in layout stays.
  for (const SavedBand& b : saved)
    if (band(b.name)->m_toolBar && !dockSide(b.area)) return false;
  apply(saved);
  return true;
}

// Tool bars are placed in the program's own band order, whatever order the
// file lists them in, and old rows are undone first: loading a layout the
// program saved then gives back exactly that layout.
void ActionBar::apply(const QList<SavedBand>& saved) {
  // Old breaks go first, so breaks that are not in the file do not remain.
  for (const auto& b : m_bands)
    if (b->m_toolBar) m_window->removeToolBarBreak(b->m_toolBar);
  QSet<qint32> sidesUsed;
  for (const auto& b : m_bands) {
    const SavedBand* entry = nullptr;
    for (const SavedBand& s : saved)
      if (s.name == b->name()) entry = &s;  // a name given twice: the last counts
    // Bands that the file does not list keep their current state.
    if (!entry) continue;
    if (QToolBar* bar = b->m_toolBar) {
      // For a tool bar the window already manages, addToolBar only moves it to the end of that
      // side, so program order sets the order along each side.
      m_window->addToolBar(Qt::ToolBarArea(entry->area), bar);
      // A row break before the first tool bar of a side means nothing.
      if (entry->newRow && sidesUsed.contains(entry->area)) m_window->insertToolBarBreak(bar);
      sidesUsed.insert(entry->area);
    }
    // Band::setVisible ignores bands without a tool bar, so their saved visibility has no effect.
    b->setVisible(entry->visible);
  }
}

}  // namespace platform
