/*
 * Checks the main window as a whole through the shared shell fixture. It covers what a load sets
 * up: design size, palette, checked tools, trace order and the removal of earlier bookmark and
 * redo files. It also covers what closing asks and saves, and how the toolbar layout file is read
 * back or ignored. Further tests cover how screen width and the no-undo state change the bars, how
 * keys reach help and menu shortcuts, and which files the help window will read. Most tests drive
 * the window through loadWindow or showWindow and the scripted prompter, then read the engine, the
 * editor's document and tools, and the bar's bands.
 */
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "design_view.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "help_window.h"
#include "message_file.h"
#include "odd_files.h"
#include "settings_failure_report.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, LoadsAnEmpty200By200DesignWithTheDefaultPalette) {
  Mainform& w = loadWindow();
  EXPECT_EQ(eng::GetBoundsX(), 200);
  EXPECT_EQ(eng::GetBoundsY(), 200);
  EXPECT_EQ(eng::GetMaxPal(), 50);
  EXPECT_EQ(w.editor().tools.CurrentColour, 1) << "not the last thread loaded";
  EXPECT_EQ(w.windowTitle(), "Weftanza 'Studio' - Noname.CHART");
  EXPECT_TRUE(w.state().WindowReady);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
  // The list records every dialog shown, so the equality also proves the load opened no dialog
  // other than frmNewSize.
  EXPECT_EQ(prompter_->dialogs(), QStringList{"frmNewSize"});
  EXPECT_EQ(tool("bndStatus", "status")->caption(), msg(19));
  EXPECT_TRUE(tool("popTools", "btnFull")->checked());
  EXPECT_TRUE(tool("bndView", "btnColourBlock")->checked());
  EXPECT_TRUE(tool("popCloth", "mnu14")->checked());
  EXPECT_TRUE(tool("popView", "mnuGrid")->checked());
  platform::Tool* zoom = tool("bndToolbar", "btnZoom");
  EXPECT_EQ(zoom->comboCount(), 50);
  EXPECT_EQ(zoom->comboIndex(), 5);
}

// With TraceMode set, each startup stage is shown as a message through the prompter, so shownTexts
// gives the stages in the order the load ran them.
TEST_F(MainWindowTest, TracesTheLoadInOrder) {
  AppState s;
  s.TraceMode = true;
  loadWindow(s);
  EXPECT_EQ(shownTexts(),
            (QStringList{"Form Load", "startup", "Load thread box", "Filling lists",
                         "form load - set view mode", "form load - initialise undo buffer"}));
}

// The load removes the bookmark charts, whatever the case of their extension, and REDO.CHART.
// Other files in BOOKMARKS are left in place.
TEST_F(MainWindowTest, BookmarksAndRedoOfAnEarlierRunAreDeletedOtherFilesKept) {
  writeFile("BOOKMARKS/BMK10_00.CHART", "old");
  writeFile("BOOKMARKS/BMK11_30.chart", "old");
  writeFile("BOOKMARKS/notes.txt", "keep");
  writeFile("REDO.CHART", "old");
  loadWindow();
  EXPECT_EQ(QDir(appDir_ + "BOOKMARKS").entryList(QDir::Files), QStringList{"notes.txt"});
  EXPECT_FALSE(QFile::exists(appDir_ + "REDO.CHART"));
}

TEST_F(MainWindowTest, CloseRequestAsksOnlyAboutAChangedDesign) {
  Mainform& w = loadWindow();
  // Each case sets the dirty flag, queues an answer only when a question is expected, and sends a
  // close event. A clean design closes without asking, Cancel keeps the window open, and No closes
  // it.
  struct Case {
    int16_t dirty;
    MsgAnswer answer;
    bool closes;
  } cases[] = {{0, MsgAnswer::Yes, true}, {1, MsgAnswer::Cancel, false}, {1, MsgAnswer::No, true}};
  for (const Case& c : cases) {
    const std::size_t asked = prompter_->shown().size();
    w.editor().doc.ChartDirty = c.dirty;
    if (c.dirty) prompter_->answer(c.answer);
    QCloseEvent close;
    QApplication::sendEvent(&w, &close);
    EXPECT_EQ(close.isAccepted(), c.closes);
    // The count of shown messages grows by one only for a dirty design, so a clean close asks
    // nothing.
    EXPECT_EQ(prompter_->shown().size(), asked + (c.dirty ? 1 : 0));
  }
  // The question shown is messages 49 and 50 of the message file, joined.
  EXPECT_EQ(prompter_->shown().back().text, messages().joined({49, 50}));
}

// Hiding a band and closing writes STUDIO.LYT in the app folder. The second load reads that file
// back and restores the band as hidden.
TEST_F(MainWindowTest, TheToolbarLayoutSurvivesARestart) {
  Mainform& w = loadWindow();
  w.bar().band("bndView")->setVisible(false);
  QCloseEvent close;
  QApplication::sendEvent(&w, &close);
  ASSERT_TRUE(QFile::exists(appDir_ + "STUDIO.LYT"));
  Mainform& again = loadWindow();
  EXPECT_FALSE(again.bar().band("bndView")->visible());
}

// A layout that cannot be written (here a folder stands in its way) is
// reported as the window closes, and the close goes on.
TEST_F(MainWindowTest, AToolbarLayoutThatCannotBeSavedIsReported) {
  ASSERT_TRUE(QDir().mkpath(appDir_ + "STUDIO.LYT"));
  Mainform& w = loadWindow();
  QCloseEvent close;
  QApplication::sendEvent(&w, &close);
  EXPECT_TRUE(close.isAccepted());
  // Exactly one message is shown: the close raises the layout report and nothing else.
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_TRUE(shownTexts().front().startsWith("The toolbar layout could not be saved to\n"))
      << shownTexts().front().toStdString();
}

// Settings written through the engine cannot report a failure themselves:
// the first failed write of a run is told once, after the command.
TEST_F(MainWindowTest, ASettingsStoreThatCannotBeWrittenIsReportedOnce) {
  // The old XDG_CONFIG_HOME is kept so it can be put back after the block, because the settings
  // store's path is built from that variable.
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  const QString blocked = appDir_ + "config";
  ASSERT_TRUE(QDir().mkpath(blocked + "/weftanza/registry")) << "a folder in the store's place";
  qputenv("XDG_CONFIG_HOME", blocked.toUtf8());
  {
    // The report exists only inside this block. The two failing writes are noted without showing
    // anything, and processEvents lets the queued report run.
    const SettingsFailureReport report;
    eng::setSetting("SomeSetting", "1");
    eng::setSetting("OtherSetting", "2");
    EXPECT_TRUE(shownTexts().isEmpty()) << "not in the middle of a command";
    QCoreApplication::processEvents();
  }
  qputenv("XDG_CONFIG_HOME", config);
  // Two failed writes still give a single message, which names the store path under the blocked
  // folder.
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_EQ(shownTexts().front(),
            "The settings could not be saved to\n" + blocked +
                "/weftanza/registry\nChanges to them will not be kept.");
}

// A layout saved before the whole-design export, the preferences and the
// OXS export existed: it holds the bands' places, the tools come from the
// program, so the new entries show.
TEST_F(MainWindowTest, AnEarlierLayoutFileShowsTheNewEditEntries) {
  // Builds a version 2 layout by hand: the magic bytes, the version and the band count come first.
  // Each band then gets its name, its visibility (only bndView hidden), the top toolbar area for
  // bnd bands or 0 for the rest, and a final false flag.
  QByteArray saved;
  {
    QDataStream s(&saved, QIODevice::WriteOnly);
    const QStringList bands = {"bndToolbar", "bndView", "MnuBand1", "popFile", "popEdit"};
    s << QByteArray("WZLYT") << qint32(2) << qint32(bands.size());
    for (const QString& band : bands)
      s << band << (band != "bndView") << qint32(band.startsWith("bnd") ? Qt::TopToolBarArea : 0)
        << false;
  }
  writeFile("STUDIO.LYT", saved);
  Mainform& w = loadWindow();
  EXPECT_FALSE(w.bar().band("bndView")->visible()) << "the file was loaded";
  platform::Band* edit = w.bar().band("popEdit");
  ASSERT_NE(edit->tool("mnuExportWhole"), nullptr);
  EXPECT_EQ(edit->tool("mnuExportWhole")->caption(), "Export the Whole Design as a Picture...");
  EXPECT_TRUE(edit->tool("mnuExportWhole")->enabled());
  int graphic = -1, whole = -1;
  for (int i = 0; i < edit->count(); ++i) {
    if (edit->tool(i)->name() == "mnuExportGraphic") graphic = i;
    if (edit->tool(i)->name() == "mnuExportWhole") whole = i;
  }
  // Tool order comes from the program and not from the file, so the new export must sit directly
  // after mnuExportGraphic.
  EXPECT_EQ(whole, graphic + 1) << "beside the other export";
  ASSERT_NE(edit->tool("mnuExportOxs"), nullptr);
  platform::Tool* preferences = edit->tool("mnuPreferences");
  ASSERT_NE(preferences, nullptr);
  EXPECT_TRUE(preferences->enabled());
}

// Bytes that do not form a layout are skipped, and the default layout, with bndView shown, is used
// instead.
TEST_F(MainWindowTest, ADamagedLayoutFileIsIgnored) {
  writeFile("STUDIO.LYT", "not a layout");
  Mainform& w = loadWindow();
  EXPECT_TRUE(w.bar().band("bndView")->visible());
}

// activate takes the screen width. At 800 the view styles band and the zoom label stay visible; at
// 799 both are hidden.
TEST_F(MainWindowTest, NarrowScreensHideTheViewStylesAndTheZoomLabel) {
  Mainform& w = loadWindow();
  w.activate(800);
  EXPECT_TRUE(w.bar().band("bndView")->visible());
  EXPECT_TRUE(tool("bndToolbar", "lblZoom")->visible());
  w.activate(799);
  EXPECT_FALSE(w.bar().band("bndView")->visible());
  EXPECT_FALSE(tool("bndToolbar", "lblZoom")->visible());
}

// The band hidden for a 799-wide screen must not be written as hidden at close, so a later
// activation at 1600 shows it again.
TEST_F(MainWindowTest, AViewBandHiddenForANarrowScreenIsNotSavedHidden) {
  {
    Mainform& w = loadWindow();
    w.activate(799);
    w.close();
  }
  Mainform& w = loadWindow();
  w.activate(1600);
  EXPECT_TRUE(w.bar().band("bndView")->visible());
}

// With NoUndo set, both copies of btnUndo are disabled: the one on the toolbar and the one in the
// Edit menu.
TEST_F(MainWindowTest, NoUndoDisablesBothUndoTools) {
  AppState s;
  s.NoUndo = true;
  Mainform& w = loadWindow(s);
  w.activate(1600);
  EXPECT_FALSE(tool("bndToolbar", "btnUndo")->enabled());
  EXPECT_FALSE(tool("popEdit", "btnUndo")->enabled());
}

// F1 is given to the select button and F2 to the fill button. handleKey must open help for F1
// without running the select accelerator, so CurrentTool stays 0. It must pass F2 on, making fill
// (tool 8) current, and return false for a key no tool holds.
TEST_F(MainWindowTest, F1IsNeverOfferedToTheToolbar) {
  Mainform& w = loadWindow();
  tool("bndToolbar", "btnSelect")->action()->setShortcut(QKeySequence(Qt::Key_F1));
  tool("bndToolbar", "btnFill")->action()->setShortcut(QKeySequence(Qt::Key_F2));
  EXPECT_TRUE(w.handleKey(Qt::Key_F1, Qt::NoModifier));
  EXPECT_NE(w.findChild<QWidget*>("helpWindow"), nullptr);
  EXPECT_EQ(w.editor().tools.CurrentTool, 0) << "the F1 accelerator did not run";
  EXPECT_TRUE(w.handleKey(Qt::Key_F2, Qt::NoModifier));
  EXPECT_EQ(w.editor().tools.CurrentTool, 8) << "other keys reach the control's accelerators";
  EXPECT_FALSE(w.handleKey(Qt::Key_A, Qt::NoModifier));
}

// Neither a named pipe (an ordinary open would wait for a writer) nor a file
// far beyond any help file is shown as help.
TEST_F(MainWindowTest, TheHelpWindowRefusesANamedPipeOrAHugeFile) {
  // Both files exist only to be refused: a FIFO, and a sparse file of 16 MiB plus one byte.
  QWidget owner;
  ASSERT_TRUE(makeFifo(appDir_ + "pipe.HLP"));
  ASSERT_TRUE(makeSparseFile(appDir_ + "huge.HLP", (qint64(16) << 20) + 1));
  // Each name is shown under the same owner; the browser is found by object name and must show the
  // not-found text with the full path.
  for (const char* name : {"pipe.HLP", "huge.HLP"}) {
    showHelpWindow(&owner, appDir_ + name);
    const auto* help = owner.findChild<QTextBrowser*>("helpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->toPlainText(),
              QStringLiteral("The help file %1 cannot be found.").arg(appDir_ + name));
  }
}

// Whether the help page holds `name` as a picture it can show.
bool pictureShown(QTextDocument& page, const char* name) {
  // A resource may come back as raw bytes, a pixmap or an image, so each form is checked for a
  // decodable, non-null picture.
  const QVariant r = page.resource(QTextDocument::ImageResource, QUrl(name));
  if (r.typeId() == QMetaType::QByteArray) return !QImage::fromData(r.toByteArray()).isNull();
  if (r.typeId() == QMetaType::QPixmap) return !r.value<QPixmap>().isNull();
  return !r.value<QImage>().isNull();
}

// What a help page names is read by the help file's own rules: a picture
// beside it is shown, one far beyond any help file's size (a picture with
// zeros after its end) is not read.
TEST_F(MainWindowTest, TheHelpWindowReadsOnlyPlainFilesOfLimitedSize) {
  QWidget owner;
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(appDir_ + "small.png"));
  ASSERT_TRUE(picture.save(appDir_ + "huge.png"));
  // The second copy is grown past 16 MiB with zeros, so its header still decodes while its size
  // exceeds the limit.
  ASSERT_TRUE(QFile::resize(appDir_ + "huge.png", (qint64(16) << 20) + 1));
  writeFile("pictures.HLP", "<p><img src=\"small.png\"><img src=\"huge.png\"></p>");
  showHelpWindow(&owner, appDir_ + "pictures.HLP");
  auto* help = owner.findChild<QTextBrowser*>("helpWindow");
  ASSERT_NE(help, nullptr);
  QTextDocument& page = *help->document();
  // Setting a width and asking for the size makes the page lay itself out, which is when the
  // document loads its image resources.
  page.setTextWidth(600);
  (void)page.size();
  EXPECT_TRUE(pictureShown(page, "small.png"));
  EXPECT_FALSE(pictureShown(page, "huge.png"));
}

TEST_F(MainWindowTest, StandardShortcutsShowInTheirMenuEntries) {
  loadWindow();
  // Each entry must carry exactly the listed key sequences and must sit in its band's menu; Redo
  // holds two sequences.
  const struct {
    const char *band, *name, *keys;
  } expected[] = {
      {"popFile", "mnuNew", "Ctrl+N"},   {"popFile", "open", "Ctrl+O"},
      {"popFile", "save", "Ctrl+S"},     {"popFile", "saveas", "Ctrl+Shift+S"},
      {"popFile", "btnPrint", "Ctrl+P"}, {"popFile", "exit", "Ctrl+Q"},
      {"popEdit", "btnUndo", "Ctrl+Z"},  {"popEdit", "mnuRedo", "Ctrl+Y; Ctrl+Shift+Z"},
      {"popEdit", "mnuCopy", "Ctrl+C"},  {"popMotif", "btnPaste", "Ctrl+V"},
  };
  for (const auto& e : expected) {
    platform::Tool* t = tool(e.band, e.name);
    ASSERT_NE(t, nullptr) << e.name;
    EXPECT_EQ(t->action()->shortcuts(), QKeySequence::listFromString(e.keys)) << e.name;
    EXPECT_TRUE(window_->bar().band(e.band)->menu()->actions().contains(t->action())) << e.name;
  }
  // The tool bar's Paste and Print hold no key: two holders would make it ambiguous.
  EXPECT_TRUE(tool("bndToolbar", "btnPaste")->action()->shortcuts().isEmpty());
  EXPECT_TRUE(tool("bndToolbar", "btnPrint")->action()->shortcuts().isEmpty());
}

TEST_F(MainWindowTest, CtrlCCopiesTheViewAndCtrlVArmsThePaste) {
  Mainform& w = showWindow(200, 200);
  // The clipboard is first filled with text, so the image size check shows that Ctrl+C replaced
  // it.
  QApplication::clipboard()->setText(QStringLiteral("something else"));
  EXPECT_TRUE(w.handleKey(Qt::Key_C, Qt::ControlModifier));
  EXPECT_EQ(QApplication::clipboard()->image().size(), w.designView()->image().size());
  const std::size_t shown = prompter_->shown().size();
  // With nothing to paste, Ctrl+V shows one message and does not select the paste tool. Once
  // bSomething_To_Paste is set, the same key selects tool 10.
  EXPECT_TRUE(w.handleKey(Qt::Key_V, Qt::ControlModifier));
  EXPECT_EQ(prompter_->shown().size(), shown + 1) << "nothing to paste is said";
  EXPECT_NE(w.editor().tools.CurrentTool, 10);
  w.editor().tools.bSomething_To_Paste = true;
  EXPECT_TRUE(w.handleKey(Qt::Key_V, Qt::ControlModifier));
  EXPECT_EQ(w.editor().tools.CurrentTool, 10) << "the paste tool";
}

TEST_F(MainWindowTest, CtrlPWaitsForPrintingAndCtrlQCloses) {
  Mainform& w = showWindow(200, 200);
  // Ctrl+P is taken only when the File menu's Print is enabled, so the key's result must equal
  // that enabled state.
  EXPECT_EQ(w.handleKey(Qt::Key_P, Qt::ControlModifier), tool("popFile", "btnPrint")->enabled())
      << "a disabled command takes no key";
  ASSERT_TRUE(w.isVisible());
  // Ctrl+Q runs the close, which hides the window.
  EXPECT_TRUE(w.handleKey(Qt::Key_Q, Qt::ControlModifier));
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace wz::test
