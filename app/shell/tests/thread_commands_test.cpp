/*
 * Tests the thread and palette commands through the loaded window. SetUp writes a two-thread DMC
 * catalogue and four palette files: two threads, only the STOP line, a thread number of 999, and
 * 1024 bytes of raw binary. A test queues its ticks, answers and file choices on the prompter
 * first, then dispatches a command by name and checks the engine's palette and the editor state.
 */
#include "design_engine.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "file_size_limit.h"
#include "message_file.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

using eng::v16;

class ThreadCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeFile(
        "THREADS/DMC.Threads",
        "\"DMC    310\",\"Black\",0\r\n\"DMC    321\",\"Red\",2105544\r\n\"STOP\",\"\",0\r\n");
    writeFile(
        "two.PALETTE",
        "\"A\",\"a\",1,1,2,33,\"\"\r\n\"B\",\"b\",2,2,2,34,\"\"\r\n\"STOP\",\"\",0,0,0,0,\"\"\r\n");
    writeFile("none.PALETTE", "\"STOP\",\"\",0,0,0,0,\"\"\r\n");
    writeFile("bad.PALETTE", "\"A\",\"a\",1,1,2,999,\"\"\r\n");
    QByteArray junk;
    // Byte values 0 to 255, four times over, so the file holds no valid entry.
    for (int b = 0; b < 256 * 4; ++b) junk += char(b);
    writeFile("junk.PALETTE", junk);
  }
};

// The default palette holds 50 threads (GetMaxPal is 50 again after Undo), so ticking DMC 321 in
// the thread box appends it as thread 51.
TEST_F(ThreadCommandsTest, NewThreadAppendsTheTickedThreadAndMakesItCurrent) {
  Mainform& w = loadWindow();
  prompter_->act({WindowAction::Tick, "DMC_List", "DMC    321 on"});
  w.dispatchTool("mnuNewThread");
  EXPECT_EQ(prompter_->dialogs().last(), "frmThreadBox");
  ASSERT_EQ(eng::GetMaxPal(), 51);
  EXPECT_EQ(eng::palNumber(51), "DMC    321");
  EXPECT_EQ(w.editor().tools.CurrentColour, 51);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1) << "the undo snapshot marks the design changed";
  w.dispatchTool("btnUndo");
  EXPECT_EQ(eng::GetMaxPal(), 50) << "Undo takes the thread back";
}

// Both entries before STOP replace the palette, so the count is 2 and the current colour is the
// last one, 2.
TEST_F(ThreadCommandsTest, LoadingAPaletteReplacesItAndMakesTheLastThreadCurrent) {
  Mainform& w = loadWindow();
  prompter_->chooseNext(appDir_ + "two.PALETTE");
  w.dispatchTool("mnuLoadPal");
  EXPECT_EQ(eng::GetMaxPal(), 2);
  EXPECT_EQ(w.editor().tools.CurrentColour, 2);
}

TEST_F(ThreadCommandsTest, APaletteFileWithoutThreadsOrDamagedIsRefused) {
  Mainform& w = loadWindow();
  for (const char* file : {"none.PALETTE", "bad.PALETTE", "junk.PALETTE", "absent.PALETTE"}) {
    SCOPED_TRACE(file);
    // A cell is set before each load so that a refused file can be seen to leave the design alone
    // as well as the palette.
    eng::setFull(3, 4, 7);
    prompter_->chooseNext(appDir_ + file);
    w.dispatchTool("mnuLoadPal");
    EXPECT_EQ(eng::GetMaxPal(), 50) << "the old palette stays";
    EXPECT_EQ(eng::cell(3, 4).Color1, 7) << "the design stays";
    EXPECT_EQ(shownTexts().last(), messages().joined({80, 81}));
  }
}

// Without the palette file the design falls back to one thread of colour 0, and New keeps that
// single thread.
TEST_F(ThreadCommandsTest, WithoutADefaultPaletteANewDesignGetsOneDarkThread) {
  QFile::remove(appDir_ + "WZSTUDIO.Palette");
  Mainform& w = loadWindow();
  EXPECT_EQ(eng::GetMaxPal(), 1);
  EXPECT_EQ(eng::GetPalColor(v16(1)), 0);
  EXPECT_EQ(w.editor().tools.CurrentColour, 1);
  prompter_->answer(MsgAnswer::No);
  w.dispatchTool("mnuNew");
  EXPECT_EQ(eng::GetMaxPal(), 1);
}

TEST_F(ThreadCommandsTest, AFailedSaveAsDefaultSaysSo) {
  Mainform& w = loadWindow();
  QFile::remove(appDir_ + "WZSTUDIO.Palette");
  // A folder in the file's place makes the save fail, and the user sees messages 90 and 91.
  ASSERT_TRUE(QDir().mkpath(appDir_ + "WZSTUDIO.Palette"));
  w.dispatchTool("mnuSavePalDef");
  EXPECT_EQ(shownTexts(), QStringList{messages().joined({90, 91})});
}

// A full disk: the user is told, and the palette saved before stays.
TEST_F(ThreadCommandsTest, ASaveAsDefaultCutShortByAFullDiskSaysSoAndKeepsTheOldPalette) {
  Mainform& w = loadWindow();
  writeFile("WZSTUDIO.Palette", "\"STOP\",\"\",0,0,0,0,\"\"\r\n");
  {
    // The limit holds only inside this block. The old file is 22 bytes, more than the 16 allowed,
    // so it must come through the cut-short save whole.
    FileSizeLimit full(16);
    w.dispatchTool("mnuSavePalDef");
  }
  EXPECT_EQ(shownTexts(), QStringList{messages().joined({90, 91})});
  QFile old(appDir_ + "WZSTUDIO.Palette");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "\"STOP\",\"\",0,0,0,0,\"\"\r\n");
}

}  // namespace
}  // namespace wz::test
