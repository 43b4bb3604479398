// The toolbar-and-menu control: bands (tool bars, the menu bar, menus,
// pop-ups and the status bar) holding named tools, built from layout data.
//
// A tool is one entry of one band; the same name may stand in several bands
// and every instance reports its clicks under that name. The program acts on
// names alone.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QIcon;
class QMenu;
class QToolBar;

namespace platform {

enum class BandKind { ToolBar, MenuBar, Menu, SubMenu, Popup, StatusBar };
enum class ToolKind { Button, Combo, Label, Field };

struct ToolSpec {
  QString name, caption, help, subBand;
  ToolKind kind = ToolKind::Button;
  QString shortcut;  // key sequences such as "Ctrl+Z" or "Ctrl+Y; Ctrl+Shift+Z", shown in menus
};

struct BandSpec {
  QString name, caption;
  BandKind kind = BandKind::Menu;
  QList<ToolSpec> tools;
};

// Reads the tab-separated layout text: "band" and "tool" lines, '#' notes.
QList<BandSpec> parseLayout(const QString& text);

class ActionBar;
class Band;

class Tool {
 public:
  const QString& name() const { return m_spec.name; }
  QString caption() const;
  void setCaption(const QString& caption);
  const QString& helpText() const { return m_spec.help; }
  // A value the program keeps with the tool, never shown.
  const QString& tag() const { return m_tag; }
  void setTag(const QString& tag) { m_tag = tag; }
  bool enabled() const;
  void setEnabled(bool on);
  bool checked() const;
  void setChecked(bool on);
  bool visible() const;
  void setVisible(bool on);
  int id() const { return m_id; }
  Band* band() const { return m_band; }
  // The combo list of a combo tool.
  void comboClear();
  void comboAdd(const QString& entry);
  int comboIndex() const;
  void setComboIndex(int index);
  int comboCount() const;
  // 1 plain, 3 emphasised: how a status field shows its text.
  void setDisplayStyle(int style);
  QAction* action() const { return m_action; }
  // The tool's picture; a tool bar then shows the picture, not the caption.
  void setPicture(const QIcon& icon);

 private:
  friend class ActionBar;
  friend class Band;
  Tool(ToolSpec spec, Band* band, int id) : m_spec(std::move(spec)), m_band(band), m_id(id) {}
  ToolSpec m_spec;
  Band* m_band;
  int m_id;
  QAction* m_action = nullptr;
  QComboBox* m_combo = nullptr;
  QLabel* m_label = nullptr;
  QString m_tag;
};

class Band {
 public:
  const QString& name() const { return m_spec.name; }
  const QString& caption() const { return m_spec.caption; }
  BandKind kind() const { return m_spec.kind; }
  int count() const { return int(m_tools.size()); }
  Tool* tool(int position) const;
  Tool* tool(const QString& name) const;  // the first tool of that name, or nullptr
  void remove(int position);
  Tool* add(int id, const QString& name, const QString& caption = {});
  bool visible() const;
  void setVisible(bool on);
  QMenu* menu() const { return m_menu; }
  QToolBar* toolBar() const { return m_toolBar; }

 private:
  friend class ActionBar;
  Band(BandSpec spec, ActionBar* bar) : m_spec(std::move(spec)), m_bar(bar) {}
  BandSpec m_spec;
  ActionBar* m_bar;
  std::vector<std::unique_ptr<Tool>> m_tools;
  QMenu* m_menu = nullptr;
  QToolBar* m_toolBar = nullptr;
};

class ActionBar : public QObject {
  Q_OBJECT
 public:
  ActionBar(QMainWindow* window, const QList<BandSpec>& layout);
  ~ActionBar() override;

  Band* band(const QString& name) const;
  const std::vector<std::unique_ptr<Band>>& bands() const { return m_bands; }
  // Every tool of that name in every band.
  QList<Tool*> tools(const QString& name) const;

  void popUp(const QString& bandName, QPoint globalPosition);
  // The tool-bar buttons of that name open their sub-band when their face
  // is pressed too, not only from their arrow: for tools with no command.
  void openSubBandFromFace(const QString& toolName);
  void recalcLayout();
  void refresh();
  // Runs the tool whose accelerator the key is; true when one was found.
  bool offerKey(int key, Qt::KeyboardModifiers modifiers);
  // The layout of tool bars (place, visibility) and bands, in a file.
  bool saveLayout(const QString& file) const;
  bool loadLayout(const QString& file);

 signals:
  void toolClicked(const QString& name);
  // The same click, with the tool itself: tools that share a name (the
  // bookmark entries) differ by their captions.
  void toolChosen(platform::Tool* tool);
  void comboSelectionChanged(platform::Tool* tool);
  void comboTextChanged(platform::Tool* tool);
  void bandOpening(platform::Band* band);
  void toolHighlighted(platform::Tool* tool);
  // A menu, sub-menu or pop-up band has closed, chosen from or not.
  void bandClosed(platform::Band* band);

 private:
  friend class Band;
  // One band's entry in a layout file.
  struct SavedBand {
    QString name;
    bool visible = true;
    qint32 area = 0;
    bool newRow = false;
  };
  void apply(const QList<SavedBand>& saved);
  void build(Band& band);
  void makeTool(Band& band, Tool& tool);
  void attachSubBands();
  QMenu* menuFor(const QString& bandName) const;

  QMainWindow* m_window;
  std::vector<std::unique_ptr<Band>> m_bands;
  QSet<QString> m_shortcutTaken;
};

}  // namespace platform
