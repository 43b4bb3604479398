// The knitting stretch and the frame gallery as the main window runs them.
#include <QDir>
#include <QImageReader>

#include "design_engine.h"
#include "design_view.h"
#include "editor.h"
#include "platform/rgb.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

// Fixture that builds a small known design and adds helpers to read one column of first threads
// and to answer the tension dialog.
class KnitGalleryCommandsTest : public ShellTest {
 protected:
  // A window with a design 4 columns wide and `rows` high, each row a full
  // stitch of thread 1 + row % 3, a split cell with only its second half in
  // column 3 of row 0, a knot in the middle of each of the first and last
  // rows and a backstitch down the left edge of the first two rows.
  Mainform& designWindow(int rows) {
    Mainform& w = showWindow(4, rows);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < 3; ++x) eng::setFull(x, y, 1 + y % 3);
    // Cell (3, 0) gets direction 1 and only a second thread, 2, so its first thread stays 0.
    eng::setDirection(3, 0, 1);
    eng::setColor2(3, 0, 2);
    w.editor().doc.DesignFrenchKnots.Add({}, 1.5f, 0.5f, 1, 0);
    w.editor().doc.DesignFrenchKnots.Add({}, 2.5f, rows - 0.5f, 2, 0);
    // A backstitch from (0, 0) to (0, 2) in thread 3.
    w.editor().addBackStitch(0, 0, 0, 2, 3);
    return w;
  }
  std::vector<int> column(int x) {
    std::vector<int> threads;
    // Reads Color1 row by row up to the current height, so the result follows any change the
    // stretch makes to the row count.
    for (int y = 0; y < eng::boundsY(); ++y) threads.push_back(eng::cell(x, y).Color1);
    return threads;
  }
  // Queues the answers for frmKnit before it opens: stitches across, rows up, then OK.
  void answerTension(const QString& across, const QString& up) {
    prompter_->act({WindowAction::Set, "txtAcross", across});
    prompter_->act({WindowAction::Set, "txtUp", up});
    prompter_->act({WindowAction::Press, "cmdOK", {}});
  }
};

TEST_F(KnitGalleryCommandsTest, TheStretchRepeatsRowsMovesMarksAndUndoesWhole) {
  Mainform& w = designWindow(5);
  const std::vector<int> before = column(0);
  // A tension of 10 across and 16 up makes the design 16/10 as tall, so 5 rows become 8. The rows
  // at index 1, 2 and 4 of the original are each repeated once.
  answerTension("10", "16");
  EXPECT_TRUE(w.dispatchTool("mnuKnitConvert"));
  EXPECT_EQ(prompter_->dialogs().last(), "frmKnit");
  ASSERT_EQ(eng::boundsY(), 8);
  EXPECT_EQ(column(0), (std::vector<int>{1, 2, 2, 3, 3, 1, 2, 2}));
  EXPECT_EQ(eng::cell(3, 0), (eng::Cell{2, 0, 0})) << "the second half's thread, now full";
  const editor::Document& doc = w.editor().doc;
  ASSERT_EQ(doc.DesignFrenchKnots.count(), 2);
  EXPECT_EQ(doc.DesignFrenchKnots.Item(1).Y, 0.5f);
  EXPECT_EQ(doc.DesignFrenchKnots.Item(2).Y, 7.0f);  // the middle of rows 6 and 7
  ASSERT_EQ(doc.DesignBackStitches.count(), 1);
  EXPECT_EQ(doc.DesignBackStitches.Item(1).y2, 3.0f);
  EXPECT_EQ(doc.ChartDirty, 1);

  // One Undo brings back the height, the cells, the split cell, the knot and the backstitch
  // together.
  EXPECT_TRUE(w.dispatchTool("btnUndo"));
  EXPECT_EQ(eng::boundsY(), 5);
  EXPECT_EQ(column(0), before);
  EXPECT_EQ(eng::cell(3, 0), (eng::Cell{0, 2, 1}));
  EXPECT_EQ(doc.DesignFrenchKnots.Item(2).Y, 4.5f);
  EXPECT_EQ(doc.DesignBackStitches.Item(1).y2, 2.0f);
}

// An across count above the up count is refused with a message. The cancel press then answers the
// second opening of the dialog, so neither run changes the design or marks it dirty.
TEST_F(KnitGalleryCommandsTest, FewerUpThanAcrossOrCancelChangesNothing) {
  Mainform& w = designWindow(5);
  answerTension("20", "16");
  w.dispatchTool("mnuKnitConvert");
  ASSERT_FALSE(prompter_->shown().empty());
  EXPECT_TRUE(prompter_->shown().front().text.startsWith("Studio can only process tensions"));
  prompter_->act({WindowAction::Press, "cmdCancel", {}});
  w.dispatchTool("mnuKnitConvert");
  EXPECT_EQ(eng::boundsY(), 5);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);
}

// With 700 rows the stretch would pass the row limit, so a Yes/No question comes before any
// change, and No leaves the design as it was.
TEST_F(KnitGalleryCommandsTest, AStretchPastTheMostRowsAsksFirst) {
  Mainform& w = designWindow(700);
  prompter_->answer(MsgAnswer::No);
  answerTension("10", "16");
  w.dispatchTool("mnuKnitConvert");
  ASSERT_EQ(prompter_->shown().size(), 1u);
  EXPECT_TRUE(prompter_->shown()[0].text.contains("below row 625")) << "rows 1 to 625 are kept";
  EXPECT_EQ(prompter_->shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(eng::boundsY(), 700);
  EXPECT_EQ(w.editor().doc.ChartDirty, 0);

  prompter_->answer(MsgAnswer::Yes);
  answerTension("10", "16");
  w.dispatchTool("mnuKnitConvert");
  // Yes keeps rows 0 to 624 and stretches them to 999 rows. The last row repeats row 624, whose
  // thread is 1 + 624 % 3 = 1.
  EXPECT_EQ(eng::boundsY(), 999);
  EXPECT_EQ(eng::cell(0, 998).Color1, 1 + 624 % 3);
  // The second knot sat at y 699.5, in a row that was cut, so only the first knot remains.
  ASSERT_EQ(w.editor().doc.DesignFrenchKnots.count(), 1) << "the knot of the last row is cut";
}

TEST_F(KnitGalleryCommandsTest, TheGalleryShowsTheDesignAndSavesItFramed) {
  Mainform& w = designWindow(30);
  const QString path = appDir_ + "framed";
  // The gallery's Save is pressed and the file chooser is answered with the path; the picture
  // appears with .png added.
  prompter_->act({WindowAction::Press, "cmdSave", {}});
  prompter_->chooseNext(path);
  EXPECT_TRUE(w.dispatchTool("mnuGallery"));
  EXPECT_EQ(prompter_->dialogs().last(), "frmgallerie");
  QImageReader reader(path + ".png");
  EXPECT_EQ(reader.format(), "png");
  const QImage framed = reader.read();
  // A design 4 x 30 fits a display 400 x 4 / 30 + 4 wide, held to 68.
  EXPECT_EQ(framed.size(), QSize(64, 400));
  // Pixel (5, 200) lies on the card outside the aperture. Pixel (32, 200), the middle of the
  // 64-pixel width, must show one of the design's three threads.
  EXPECT_EQ(framed.pixelColor(5, 200), QColor(0, 0, 144)) << "the upper card";
  QList<QRgb> threads;
  for (int i = 1; i <= 3; ++i) threads << platform::toQRgb(eng::palColor(i));
  EXPECT_TRUE(threads.contains(framed.pixel(32, 200))) << "the design in the aperture";
}

// A design larger than the view comes out whole, each cell the size asked
// for, in the view's style, with its backstitches.
TEST_F(KnitGalleryCommandsTest, TheWholeDesignIsExportedAtTheChosenCellSize) {
  Mainform& w = showWindow(300, 200);
  // The view holds fewer than 300 columns, so the export has to draw columns the view does not
  // show.
  ASSERT_LT(w.editor().view.ViewCols, 300);
  eng::setFull(1, 1, 1);
  eng::setFull(298, 198, 2);
  w.editor().addBackStitch(0, 10, 300, 10, 3);
  w.RedrawDesign();
  // The view's image is copied here so the last check can prove the export did not redraw the
  // view.
  const QImage viewBefore = w.commands().view->image();
  // The cell-size prompt is answered with 5, so 300 x 200 cells give 1500 x 1000 pixels.
  prompter_->type("5");
  prompter_->chooseNext(appDir_ + "whole");
  EXPECT_TRUE(w.dispatchTool("mnuExportWhole"));
  EXPECT_TRUE(prompter_->shown().empty()) << shownTexts().join('|').toStdString();
  QImageReader reader(appDir_ + "whole.png");
  EXPECT_EQ(reader.format(), "png");
  const QImage whole = reader.read();
  ASSERT_EQ(whole.size(), QSize(1500, 1000));
  // Samples the middle pixel of a 5-pixel cell; for example, column 1 gives x = 1 * 5 + 2 = 7.
  const auto centre = [&](int x, int y) { return whole.pixel(x * 5 + 2, y * 5 + 2); };
  EXPECT_EQ(centre(1, 1), platform::toQRgb(eng::palColor(1)));
  EXPECT_EQ(centre(298, 198), platform::toQRgb(eng::palColor(2)));
  EXPECT_EQ(centre(150, 100), platform::toQRgb(eng::palColor(0))) << "the cloth";
  EXPECT_EQ(whole.pixel(1400, 50), platform::toQRgb(eng::palColor(3))) << "the backstitch";
  EXPECT_EQ(w.commands().view->image(), viewBefore) << "the view is left alone";
}

TEST_F(KnitGalleryCommandsTest, AWholeDesignExportRefusesBadSizes) {
  Mainform& w = showWindow(999, 999);
  // Each of the four typed sizes, 40 included for this 999 x 999 design, must give one message,
  // open no file chooser and write no picture.
  for (const char* typed : {"0", "x", "41", "40"}) {
    prompter_->type(typed);
    EXPECT_TRUE(w.dispatchTool("mnuExportWhole"));
  }
  EXPECT_EQ(prompter_->shown().size(), 4u);
  EXPECT_TRUE(prompter_->choosers().isEmpty());
  EXPECT_TRUE(QDir(appDir_).entryList({"*.png"}).isEmpty());
}

}  // namespace
}  // namespace wz::test
