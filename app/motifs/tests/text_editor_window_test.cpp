// The text editor window behind the engine's GetRich, answered through the
// scripted seam.
#include "text_editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QTextEdit>
#include <QToolButton>

#include "app_fixture.h"
#include "design_engine.h"
#include "engine.h"
#include "engine_values.h"
#include "platform/text_editor.h"

namespace wz::motifs {
namespace {

class TextEditorWindowTest : public test::AppTest {
 protected:
  // The service is installed before the engine array is reset, so that GetRich opens this window.
  // The design bounds are 100 by 80 cells.
  void SetUp() override {
    AppTest::SetUp();
    installTextEditorService();
    eng::InitArray();
    eng::setBounds(100, 80);
  }
  void TearDown() override {
    // Clears the service before the base teardown, so no later test reaches a window from this
    // one.
    platform::setTextEditorService({});
    AppTest::TearDown();
  }
  int stitchesOf(int colour) {
    int n = 0;
    // Scans a fixed 999 by 999 grid, which covers the 100 by 80 design.
    for (int x = 0; x < 999; ++x)
      for (int y = 0; y < 999; ++y) n += eng::cell(x, y).Color1 == colour;
    return n;
  }
};

TEST(TextEditorSizeTest, TheTextAreaIsHeldToTheScreen) {
  EXPECT_EQ(editorAreaSize({100, 80}, {1024, 768}), QSize(100, 80));
  // Both sides are capped: int(0.9 * 1024) is 921, and int(0.8 * 768) is 614.
  EXPECT_EQ(editorAreaSize({999, 999}, {1024, 768}), QSize(921, 614));
}

TEST_F(TextEditorWindowTest, TheEditorIsTheDesignsSize) {
  TextEditorWindow w({100, 80});
  EXPECT_EQ(w.Editor->size(), QSize(100, 80));
  EXPECT_EQ(w.picture().size(), QSize(100, 80));
}

TEST_F(TextEditorWindowTest, OkStitchesTheTypedTextAtTheTopLeftWithoutTheClipboard) {
  QApplication::clipboard()->setText("kept");
  // The scripted actions are queued before GetRich opens the modal window, which then answers them
  // in this order.
  prompter_->act({WindowAction::Set, "Editor", "A"});
  prompter_->act({WindowAction::Press, "btnOK", {}});
  int16_t colour = 3;
  // GetRich returns 1 after OK and 0 after Cancel.
  EXPECT_EQ(eng::GetRich(&colour), 1);
  const int stitches = stitchesOf(3);
  EXPECT_GT(stitches, 5);
  for (int x = 0; x < 999; ++x)
    for (int y = 0; y < 999; ++y)
      if (eng::cell(x, y).Color1 == 3) {
        // The single letter lands in the top-left corner, well inside 40 by 40 cells.
        EXPECT_LT(x, 40);
        EXPECT_LT(y, 40);
      }
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(TextEditorWindowTest, CancelStitchesNothing) {
  prompter_->act({WindowAction::Set, "Editor", "A"});
  prompter_->act({WindowAction::Press, "btnCancel", {}});
  int16_t colour = 3;
  EXPECT_EQ(eng::GetRich(&colour), 0);
  EXPECT_EQ(stitchesOf(3), 0);
}

TEST_F(TextEditorWindowTest, TheStyleButtonsFollowAndSetTheSelection) {
  TextEditorWindow w({100, 80});
  w.Editor->setPlainText("AB");
  w.Editor->selectAll();
  w.BoldButton->click();
  EXPECT_EQ(w.Editor->currentCharFormat().fontWeight(), QFont::Bold);
  QTextCursor c = w.Editor->textCursor();
  c.clearSelection();
  c.movePosition(QTextCursor::End);
  w.Editor->setTextCursor(c);
  // With the caret after bold text and no selection, the bar still shows bold, because it follows
  // the current character format.
  EXPECT_TRUE(w.BoldButton->isChecked());
  w.CenterAlign->click();
  EXPECT_TRUE(w.CenterAlign->isChecked());
  // Alignment buttons behave as a group: clicking Centre clears Left.
  EXPECT_FALSE(w.LeftAlign->isChecked());
}

}  // namespace
}  // namespace wz::motifs
