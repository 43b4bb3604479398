/*
 * Tests that installTranslation loads a locale's translation from a program folder and that
 * removeTranslation brings the English texts back. The texts are checked through a dialog title,
 * the window's toolbars, menus and status band, the thread box's tabs, the file chooser's filters
 * and printed pages. A further test checks that the generated list of layout texts matches the
 * layout data exactly.
 */
#include "translation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "chart_layout.h"
#include "command_layout_texts.h"
#include "data_places.h"
#include "document.h"
#include "file_chooser.h"
#include "insert_object_dialog.h"
#include "page_map.h"
#include "recorded_texts.h"
#include "shell_fixture.h"
#include "shopping_list.h"
#include "thread_box.h"
#include "thread_catalogue.h"

namespace wz::test {
namespace {

// A program folder whose translations/ holds a one-text translation for
// Esperanto, made by the build from tests/data/weftanza_studio_eo.ts.
const QString TestAppDir = QStringLiteral(WZ_TRANSLATED_APPDIR);

// The dialog is built again on each call, so its title shows whichever translation is installed at
// that moment.
QString insertObjectTitle() { return InsertObjectDialog({}, {}, {}).windowTitle(); }

class TranslationTest : public ::testing::Test {
 protected:
  // The translation is process-wide, so it is removed after each test to keep later tests in
  // English.
  void TearDown() override { removeTranslation(); }
};

TEST_F(TranslationTest, TheUsersLocaleTranslatesTheTextsItHas) {
  ASSERT_TRUE(installTranslation(TestAppDir, QLocale(QLocale::Esperanto)));
  EXPECT_EQ(insertObjectTitle(), "Enmeti objekton");
  removeTranslation();
  EXPECT_EQ(insertObjectTitle(), "Insert Object");
}

// There is no translation file for C, English or German, so each call returns false and the title
// stays English.
TEST_F(TranslationTest, ALocaleWithoutTranslationChangesNothing) {
  for (const QLocale& locale :
       {QLocale::c(), QLocale(QLocale::English), QLocale(QLocale::German)}) {
    EXPECT_FALSE(installTranslation(TestAppDir, locale)) << locale.name().toStdString();
    EXPECT_EQ(insertObjectTitle(), "Insert Object");
  }
}

TEST_F(TranslationTest, AFolderWithoutTranslationsChangesNothing) {
  EXPECT_FALSE(installTranslation(QStringLiteral("/nonexistent"), QLocale(QLocale::Esperanto)));
  EXPECT_EQ(insertObjectTitle(), "Insert Object");
}

// lupdate sees the layout's texts only through the generated list: it must
// name every caption and help text of the layout data, and nothing else.
TEST(LayoutTexts, TheListHoldsExactlyTheLayoutDatasTexts) {
  QFile file(QStringLiteral(COMMAND_LAYOUT_PATH));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QSet<QString> inData;
  // Blank captions and help texts are left out; they need no translation.
  const auto keep = [&](const QString& text) {
    if (!text.trimmed().isEmpty()) inData.insert(text);
  };
  for (const platform::BandSpec& band : platform::parseLayout(QString::fromUtf8(file.readAll()))) {
    keep(band.caption);
    for (const platform::ToolSpec& tool : band.tools) {
      keep(tool.caption);
      keep(tool.help);
    }
  }
  QSet<QString> listed;
  for (const char* text : commandLayoutTexts()) listed.insert(QString::fromUtf8(text));
  // A text listed twice makes the set smaller than the list, so this catches duplicates.
  EXPECT_EQ(listed.size(), qsizetype(commandLayoutTexts().size())) << "each text once";
  EXPECT_EQ(QStringList(listed.begin(), listed.end()).size(), inData.size());
  // Each direction is reported text by text, so a failure names the caption that was added or
  // removed.
  for (const QString& text : inData - listed)
    ADD_FAILURE() << "not listed (run scripts/layout_texts.py): " << text.toStdString();
  for (const QString& text : listed - inData)
    ADD_FAILURE() << "no longer in the layout: " << text.toStdString();
}

class TranslatedWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The translation is installed after the base SetUp but before any window is loaded, so every
    // caption is built translated.
    ASSERT_TRUE(installTranslation(TestAppDir, QLocale(QLocale::Esperanto)));
  }
  void TearDown() override {
    // The window is destroyed while the translation is still installed, and the translation is
    // removed before the base TearDown runs.
    window_.reset();
    removeTranslation();
    ShellTest::TearDown();
  }
};

TEST_F(TranslatedWindowTest, ToolbarsAndMenusShowTheTranslatedCaptions) {
  loadWindow();
  platform::Tool* full = tool("bndToolbar", "btnFull");
  EXPECT_EQ(full->action()->text(), "Plenaj krucoj");
  // The tooltip comes from the help text, which here carries the same words as the caption.
  EXPECT_EQ(full->action()->toolTip(), "Plenaj krucoj") << "the help text, the same words";
  QStringList menus;
  for (const QAction* menu : window_->menuBar()->actions()) menus << menu->text();
  EXPECT_TRUE(menus.contains("&Dosiero")) << menus.join(", ").toStdString();
  // &Edit has no entry in the one-text translation, so it stays in English.
  EXPECT_TRUE(menus.contains("&Edit")) << "a text without translation stays";
}

TEST_F(TranslatedWindowTest, TheStatusBandShowsTheTranslatedMode) {
  loadWindow();
  ASSERT_TRUE(window_->dispatchTool("btnBeads"));
  // The status caption is built when the mode changes, so switching to beads shows the translated
  // mode name.
  EXPECT_EQ(tool("bndStatus", "status")->caption(), "REĜIMO: Bidoj");
}

TEST_F(TranslatedWindowTest, TheThreadBoxShowsTheTranslatedCatalogueNames) {
  const DataPlaces places(appDir_, appDir_ + "user");
  ThreadCatalogues catalogues;
  catalogues.load(places);
  ThreadBox box(catalogues, places);
  const QTabBar* tabs = box.findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  // Tab 9 is the user's own catalogue and is translated, while tab 0 keeps the catalogue name DMC.
  EXPECT_EQ(tabs->tabText(9), "Propraj");
  EXPECT_EQ(tabs->tabText(0), "DMC");
}

TEST_F(TranslatedWindowTest, TheFileChooserShowsTheTranslatedKindsOfFile) {
  // "label |pattern" becomes Qt's "label (pattern)". Only the label is translated: "Bitmaps" has
  // no entry and stays as it is.
  EXPECT_EQ(nameFilters(QStringLiteral("Weftanza Studio Palettes |*.PALETTE")),
            QStringList{"Weftanza Studio paletoj (*.PALETTE)"});
  EXPECT_EQ(nameFilters(QStringLiteral("Bitmaps |*.bmp")), QStringList{"Bitmaps (*.bmp)"});
}

TEST_F(TranslatedWindowTest, PrintedPagesShowTheTranslatedTexts) {
  editor::Document design;
  design.setDefaultFooters();
  // The footer text is stored in the chart, so setDefaultFooters keeps English while the page
  // map's texts and the shopping list title are translated.
  EXPECT_EQ(design.FooterPage, "Page %d") << "stored in the chart: the same in every language";
  print::PrintDocument doc;
  print::drawPageMap(doc, 200, 300, *print::get_sizes(doc.page(), 14, false), true);
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(textsOf(doc.recordedPage(0)).last(), "9 paĝoj.");
  EXPECT_EQ(print::shoppingListTitle(), "Aĉetlisto");
}

}  // namespace
}  // namespace wz::test
