// What a screen reader and a keyboard need from every window: each input has
// a name (its own or its label's), and Escape closes each dialog.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <functional>

#include "about_box.h"
#include "chart_info.h"
#include "colour_chooser.h"
#include "data_places.h"
#include "design_view.h"
#include "entry_editor.h"
#include "fonts_dialog.h"
#include "frame_gallery.h"
#include "full_view.h"
#include "import_studio.h"
#include "insert_object_dialog.h"
#include "knit_dialog.h"
#include "new_size_dialog.h"
#include "ole_import.h"
#include "palette_panel.h"
#include "plain_design.h"
#include "preferences_dialog.h"
#include "print_studio.h"
#include "sane_test_backend.h"
#include "search_replace.h"
#include "shell_fixture.h"
#include "text_editor_window.h"
#include "thread_box.h"
#include "thread_catalogue.h"
#include "wzw_dialog.h"

namespace wz::test {
namespace {

// The import wizard looks for scanners: none here, so no installed scanner
// driver is loaded.
const bool noScanners = useSaneWithoutDevices();

// Parts of a compound input (a spin box's line, a list's scroll bars, a tab
// bar's arrows) are named by the input they belong to.
bool insideCompound(const QWidget* w, const QWidget* top) {
  for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QLineEdit*>(p) || qobject_cast<const QAbstractItemView*>(p) ||
        qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractSlider*>(p))
      return true;
  return false;
}

bool isInput(const QWidget* w) {
  if (qobject_cast<const QScrollBar*>(w)) return false;
  if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    return qobject_cast<const QCheckBox*>(w) || button->text().isEmpty();
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QAbstractSlider*>(w);
}

bool named(const QWidget* w, const QWidget* top) {
  if (!w->accessibleName().isEmpty()) return true;
  if (const auto* button = qobject_cast<const QAbstractButton*>(w))
    if (!button->text().isEmpty()) return true;
  for (const QLabel* label : top->findChildren<QLabel*>())
    if (label->buddy() == w && !label->text().isEmpty()) return true;
  return false;
}

// The inputs of `top` a screen reader could not name, by object name and class.
QStringList unnamedInputs(const QWidget& top) {
  QStringList missing;
  // Qt's own overflow arrows (qt_toolbar_ext_button...) are named by Qt.
  for (const QWidget* w : top.findChildren<QWidget*>())
    if (isInput(w) && !w->objectName().startsWith(QLatin1String("qt_")) &&
        !insideCompound(w, &top) && !named(w, &top))
      missing << (w->objectName().isEmpty() ? QStringLiteral("(no name)") : w->objectName()) + " " +
                     w->metaObject()->className();
  return missing;
}

struct NoImportDesign : ImportStudio::Design {
  std::vector<ThreadCandidate> candidates(int) override { return {}; }
  void replace(const ConvertedChart&, const std::vector<ThreadCandidate>&, bool, float) override {}
};

class AccessibilityTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    loadWindow();
    places_ = std::make_unique<DataPlaces>(appDir_, appDir_ + "user");
    catalogues_.load(*places_);
  }
  using Factory = std::function<std::unique_ptr<QDialog>()>;
  // Every dialog of the program, as it opens.
  std::vector<std::pair<const char*, Factory>> dialogs() {
    print::StudioDesign printed;
    printed.area = {0, 0, 9, 9};
    printed.source = &source_;
    return {
        {"AboutBox", [] { return std::make_unique<AboutBox>(); }},
        {"ChartInfoDialog", [] { return std::make_unique<ChartInfoDialog>(ChartFacts{}); }},
        {"ColourChooser", [] { return std::make_unique<ColourChooser>(); }},
        {"EntryEditor", [] { return std::make_unique<EntryEditor>(); }},
        {"FrameGallery", [] { return std::make_unique<FrameGallery>(); }},
        {"FullView",
         [] {
           return std::make_unique<FullView>(QImage(20, 20, QImage::Format_RGB32), QSize(5, 5));
         }},
        {"ImportStudio",
         [this] { return std::make_unique<ImportStudio>(design_, window_->commands().chooser); }},
        {"KnitDialog", [] { return std::make_unique<KnitDialog>(); }},
        {"NewSizeDialog", [] { return std::make_unique<NewSizeDialog>(); }},
        {"SearchReplaceDialog", [] { return std::make_unique<SearchReplaceDialog>(1); }},
        {"ThreadBox", [this] { return std::make_unique<ThreadBox>(catalogues_, *places_); }},
        {"WzwDialog", [] { return std::make_unique<WzwDialog>(); }},
        {"FontsDialog",
         [this] {
           return std::make_unique<motifs::FontsDialog>(
               std::vector<motifs::ThreadChoice>{{"DMC    310", "Black", 0}}, colour_, 0);
         }},
        {"TextEditorWindow",
         [] { return std::make_unique<motifs::TextEditorWindow>(QSize(200, 100)); }},
        {"PrintStudio", [printed] { return std::make_unique<print::PrintStudio>(printed); }},
        {"OleImportDialog", [] { return std::make_unique<OleImportDialog>(); }},
        {"InsertObjectDialog",
         [] {
           return std::make_unique<InsertObjectDialog>(QList<DesktopEntry>{}, QString(), QImage());
         }},
        {"PreferencesDialog", [] { return std::make_unique<PreferencesDialog>(1); }},
    };
  }
  std::unique_ptr<DataPlaces> places_;
  ThreadCatalogues catalogues_;
  NoImportDesign design_;
  PlainDesign source_;
  int16_t colour_ = 1;
};

TEST_F(AccessibilityTest, EveryDialogsInputsHaveAName) {
  for (const auto& [name, make] : dialogs()) {
    std::unique_ptr<QDialog> dialog = make();
    EXPECT_EQ(unnamedInputs(*dialog).join(", ").toStdString(), "") << name;
  }
}

TEST_F(AccessibilityTest, EscapeClosesEveryDialog) {
  for (const auto& [name, make] : dialogs()) {
    std::unique_ptr<QDialog> dialog = make();
    prompter_->answer(MsgAnswer::Yes);  // a question before leaving is answered
    dialog->open();
    QApplication::processEvents();
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible()) << name;
  }
}

// Enter takes a dialog's default choice from wherever the focus is; the
// dialogs without one (viewers, the text editor, where Enter is a new line)
// are left out, and so are those whose list or comment box takes Enter.
TEST_F(AccessibilityTest, EnterAcceptsEveryDialogWithAnOk) {
  const QStringList noDefault = {"FrameGallery",     "FullView",    "ImportStudio",
                                 "TextEditorWindow", "PrintStudio", "OleImportDialog",
                                 "ChartInfoDialog",  "ThreadBox"};
  for (const auto& [name, make] : dialogs()) {
    if (noDefault.contains(QLatin1String(name))) continue;
    std::unique_ptr<QDialog> dialog = make();
    dialog->open();
    QApplication::processEvents();
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible()) << name;
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << name;
  }
}

// Radio buttons that exclude each other are one stop for Tab, the checked
// one (arrow keys move inside the group): the group's checked button, else
// its first.
QWidget* radioStop(QRadioButton* radio) {
  QList<QAbstractButton*> group;
  if (radio->group())
    group = radio->group()->buttons();
  else if (radio->autoExclusive())
    for (QRadioButton* b :
         radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (b->autoExclusive()) group << b;
  for (QAbstractButton* b : group)
    if (b->isChecked()) return b;
  return group.isEmpty() ? radio : group.first();
}

// The input a focused widget belongs to: a spin box's line is the spin box.
QWidget* inputOf(QWidget* w, const QWidget* top) {
  QWidget* input = w;
  for (QWidget* p = w ? w->parentWidget() : nullptr; p && p != top; p = p->parentWidget())
    if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
        qobject_cast<QAbstractItemView*>(p))
      input = p;
  if (auto* radio = qobject_cast<QRadioButton*>(input)) return radioStop(radio);
  return input;
}

// What Tab should reach in `top`: every shown, enabled input that takes
// focus from the keyboard.
QList<QWidget*> tabStops(const QWidget& top) {
  QList<QWidget*> stops;
  for (QWidget* w : top.findChildren<QWidget*>())
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
        inputOf(w, &top) == w)
      stops << w;
  return stops;
}

QString describe(const QWidget* w) {
  return (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName()) +
         QStringLiteral("@%1,%2")
             .arg(w->mapTo(w->window(), QPoint()).x())
             .arg(w->mapTo(w->window(), QPoint()).y());
}

// Reading order: `b` must not stand above `a` (wholly), nor beside it on
// the left while their heights overlap.
bool readsBefore(const QWidget* a, const QWidget* b) {
  const QRect ra(a->mapTo(a->window(), QPoint()), a->size());
  const QRect rb(b->mapTo(b->window(), QPoint()), b->size());
  if (rb.bottom() < ra.top()) return false;
  const bool sameRow = rb.top() <= ra.bottom() && ra.top() <= rb.bottom();
  return !(sameRow && rb.right() < ra.left());
}

// From the first input, Tab visits every input once, in reading
// order, and comes back round to the first.
TEST_F(AccessibilityTest, TabVisitsEveryDialogsInputsOnceInReadingOrder) {
  for (const auto& [name, make] : dialogs()) {
    SCOPED_TRACE(name);
    std::unique_ptr<QDialog> dialog = make();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QApplication::processEvents();
    const QList<QWidget*> stops = tabStops(*dialog);
    ASSERT_FALSE(stops.isEmpty());
    QWidget* first = *std::min_element(stops.begin(), stops.end(), [](QWidget* a, QWidget* b) {
      const QPoint pa = a->mapTo(a->window(), QPoint()), pb = b->mapTo(b->window(), QPoint());
      return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited{first};
    for (int i = 0; i <= stops.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = inputOf(QApplication::focusWidget(), dialog.get());
      if (now == first || !now) break;
      visited << now;
    }
    QStringList order, expected;
    for (QWidget* w : visited) order << describe(w);
    for (QWidget* w : stops) expected << describe(w);
    EXPECT_EQ(inputOf(QApplication::focusWidget(), dialog.get()), first)
        << "Tab comes back round: " << order.join(" ").toStdString();
    EXPECT_EQ(visited.size(), stops.size())
        << order.join(" ").toStdString() << "\n  of " << expected.join(" ").toStdString();
    for (QWidget* w : stops)
      EXPECT_EQ(visited.count(w), 1)
          << describe(w).toStdString() << " in " << order.join(" ").toStdString();
    for (int i = 0; i + 1 < visited.size(); ++i)
      EXPECT_TRUE(readsBefore(visited[i], visited[i + 1]))
          << describe(visited[i]).toStdString() << " before "
          << describe(visited[i + 1]).toStdString() << " in " << order.join(" ").toStdString();
  }
}

TEST_F(AccessibilityTest, TheMainWindowsBandsToolsPaletteAndViewHaveNames) {
  EXPECT_EQ(unnamedInputs(*window_).join(", ").toStdString(), "");
  for (const QToolBar* band : window_->findChildren<QToolBar*>())
    EXPECT_FALSE(band->accessibleName().isEmpty()) << band->objectName().toStdString();
  for (const QMenu* band : window_->findChildren<QMenu*>())
    EXPECT_FALSE(band->accessibleName().isEmpty()) << band->objectName().toStdString();
  const auto* palette = window_->findChild<palette::PalettePanel*>();
  ASSERT_NE(palette, nullptr);
  EXPECT_FALSE(palette->accessibleName().isEmpty());
  const auto* view = window_->findChild<DesignView*>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->accessibleName().isEmpty());
}

}  // namespace
}  // namespace wz::test
