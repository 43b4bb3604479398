/*
 * Tests the full view, which shows the whole design at one pixel per cell and lets a click choose
 * where the design view should scroll to. designPicture builds the image from the engine's cells
 * and the back stitches. fullViewOrigin turns a click into a view origin held inside the design,
 * and fullViewPosition places the window. The FullView dialog joins these with its Save and Close
 * buttons. The fixture sets up a 200 x 150 design with three palette colours in shared engine
 * state.
 */
#include "full_view.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "app_fixture.h"
#include "back_stitches.h"
#include "design_engine.h"
#include "engine.h"
#include "file_size_limit.h"
#include "platform/rgb.h"

namespace wz::test {
namespace {

using platform::rgb;

// Palette 0 is the cloth, and 4 and 5 are the two thread colours the tests place.
constexpr platform::Rgb Cloth = rgb(240, 230, 200);
constexpr platform::Rgb Thread = rgb(200, 30, 10);
constexpr platform::Rgb Other = rgb(10, 120, 240);

platform::Rgb at(const QImage& image, int x, int y) {
  return platform::fromQRgb(image.pixel(x, y));
}

class FullViewTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    eng::InitArray();
    eng::setBounds(200, 150);
    eng::setPalColor(0, Cloth);
    eng::setPalColor(4, Thread);
    eng::setPalColor(5, Other);
  }
  void TearDown() override {
    // The origin is shared engine state that one test scrolls, so resetting it makes later tests
    // start from 0, 0.
    eng::setOrigin(0, 0);
    AppTest::TearDown();
  }
};

TEST_F(FullViewTest, PictureIsTheDesignAtOnePixelPerCellInColor1) {
  eng::setFull(3, 4, 4);
  eng::setFull(199, 149, 5);
  // A split cell: Color1 5 below the diagonal, Color2 4 above it.
  eng::setFull(10, 10, 5);
  eng::setColor2(10, 10, 4);
  eng::setDirection(10, 10, 1);
  eng::setOrigin(50, 60);  // where the design view happens to be scrolled

  const QImage picture = designPicture(BackStitches{});
  ASSERT_EQ(picture.size(), QSize(200, 150));
  EXPECT_EQ(at(picture, 3, 4), Thread);
  EXPECT_EQ(at(picture, 199, 149), Other);
  EXPECT_EQ(at(picture, 10, 10), Other) << "a split cell shows only its Color1";
  EXPECT_EQ(at(picture, 0, 0), Cloth);
  EXPECT_EQ(at(picture, 4, 4), Cloth);
}

TEST_F(FullViewTest, BackstitchesAreOnePixelLines) {
  BackStitches lines;
  // A line from 20,30 to 40,30 in colour 5 covers both end columns, with nothing above, below or
  // beyond them.
  lines.Add({}, 20, 30, 40, 30, 5);
  const QImage picture = designPicture(lines);
  for (int x = 20; x <= 40; ++x) EXPECT_EQ(at(picture, x, 30), Other) << x;
  for (int y : {29, 31}) EXPECT_EQ(at(picture, 30, y), Cloth) << y;
  EXPECT_EQ(at(picture, 41, 30), Cloth);
}

TEST(FullViewOrigin, CentresTheClickedCellWithinTheDesign) {
  struct Case {
    QPointF click;
    int cols, rows, boundsX, boundsY;
    QPoint origin;
  };
  // Expected origins fit the floored click less half the view, with halves taken to even, held
  // between 0 and the bounds less the view. For example, 199 - 30 = 169 is held to 200 - 60 = 140,
  // and 149 - 20 = 129 is held to 110.
  const Case cases[] = {
      {{5, 5}, 60, 40, 200, 150, {0, 0}},              // near the top-left corner
      {{199, 149}, 60, 40, 200, 150, {140, 110}},      // the bottom-right corner
      {{199.9, 149.9}, 60, 40, 200, 150, {140, 110}},  // inside that last cell
      {{100.7, 75.2}, 60, 40, 200, 150, {70, 55}},     // the cell is floored, half the view off
      {{30, 20}, 60, 40, 200, 150, {0, 0}},            // exactly half a view in
      {{50, 50}, 300, 200, 200, 150, {0, 0}},          // a view bigger than the design
      {{120, 80}, 61, 41, 200, 150, {90, 60}},         // 30.5 and 20.5 round to even
  };
  for (const Case& c : cases)
    EXPECT_EQ(fullViewOrigin(c.click, c.cols, c.rows, c.boundsX, c.boundsY), c.origin)
        << c.click.x() << "," << c.click.y() << " in " << c.cols << "x" << c.rows;
}

TEST(FullViewPosition, CentredAcrossAndAThirdDownWithHalvesToEven) {
  // Across, the window is centred, so (1024 - 401) / 2 = 311.5. Down, it takes a third of the
  // spare height, so (768 - 300) / 3 = 156.
  EXPECT_EQ(fullViewPosition({1024, 768}, {401, 300}), QPoint(312, 156));  // 311.5 -> 312
  EXPECT_EQ(fullViewPosition({1024, 768}, {403, 300}), QPoint(310, 156));  // 310.5 -> 310
  EXPECT_EQ(fullViewPosition({800, 600}, {400, 599}), QPoint(200, 0));     // 1/3 -> 0
}

TEST_F(FullViewTest, WindowShowsThePictureWithTheCallersCaptions) {
  FullView view(designPicture(BackStitches{}), {60, 40});
  view.setCaptions("Full view caption", "Shut");
  EXPECT_EQ(view.objectName(), "preview");
  EXPECT_EQ(view.windowTitle(), "Full view caption");
  // Neither minimise nor maximise is offered, and the window font is bold while the label's is
  // not.
  EXPECT_FALSE(view.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(view.font().bold());

  auto* label = view.findChild<QLabel*>("Label1");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(),
            "Click anywhere on the image to jump straight to that area in design mode.");
  EXPECT_FALSE(label->font().bold());
  auto* port = view.findChild<QScrollArea*>("vsViewPort1");
  ASSERT_TRUE(port);
  auto* pic = port->findChild<QLabel*>("Pic");
  ASSERT_EQ(pic, view.pic());
  EXPECT_EQ(pic->size(), QSize(200, 150));
  EXPECT_EQ(pic->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(view.findChild<QPushButton*>("Command2")->text(), "Save");
  EXPECT_EQ(view.findChild<QPushButton*>("Command1")->text(), "Shut");
}

TEST_F(FullViewTest, AClickOnThePictureChoosesTheOriginAndCloses) {
  FullView view(designPicture(BackStitches{}), {60, 40});
  view.show();
  // A click on the last pixel gives the same 140, 110 as the corner case of the origin table.
  QTest::mouseClick(view.pic(), Qt::LeftButton, {}, QPoint(199, 149));
  EXPECT_EQ(view.result(), QDialog::Accepted);
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(view.chosenOrigin(), QPoint(140, 110));
}

TEST_F(FullViewTest, CloseLeavesWithoutAnOrigin) {
  FullView view(designPicture(BackStitches{}), {60, 40});
  view.show();
  view.closeButton()->click();
  EXPECT_EQ(view.result(), QDialog::Rejected);
  EXPECT_FALSE(view.chosenOrigin());
}

TEST_F(FullViewTest, SaveWritesABitmapOrSaysItFailedAndStaysOpen) {
  eng::setFull(3, 4, 4);
  FullView view(designPicture(BackStitches{}), {60, 40});
  view.show();
  QString answer = appDir_ + "no such folder/design.bmp";
  // Each click asks for a name once, so the three clicks below make this 3.
  int asked = 0;
  view.setFileNameAsker([&] {
    ++asked;
    return answer;
  });

  // The missing folder fails the save with one OK message giving the fixed heading, the path and a
  // reason after it, and the view stays open.
  view.saveButton()->click();
  ASSERT_EQ(shownTexts().size(), 1);
  const QString said = shownTexts().first();
  const QString head = "An error occured while saving!\n" + answer + ": ";
  EXPECT_TRUE(said.startsWith(head)) << said.toStdString();
  EXPECT_GT(said.size(), head.size()) << "the reason follows the name";
  EXPECT_EQ(prompter_->shown().back().title, "Weftanza 'Studio'");
  EXPECT_EQ(prompter_->shown().back().buttons, MsgButtons::Ok);
  EXPECT_TRUE(view.isVisible());

  // The second save succeeds with no new message. The file starts with BM, the bitmap signature,
  // and reads back at full size with the same colours.
  answer = appDir_ + "design.bmp";
  view.saveButton()->click();
  EXPECT_EQ(prompter_->shown().size(), 1u);
  QFile file(answer);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(2), "BM");
  const QImage saved(answer);
  ASSERT_EQ(saved.size(), QSize(200, 150));
  EXPECT_EQ(at(saved, 3, 4), Thread);
  EXPECT_EQ(at(saved, 0, 0), Cloth);

  // An empty name cancels without a message and leaves the view open.
  answer.clear();  // cancelled
  view.saveButton()->click();
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(prompter_->shown().size(), 1u);
  EXPECT_TRUE(view.isVisible());
}

// A full disk fails the last buffered write (the chart's thumbnail is
// written the same way); the bitmap on disk stays.
TEST_F(FullViewTest, ABitmapCutShortByAFullDiskFailsAndKeepsTheOldFile) {
  writeFile("design.bmp", "old bitmap");
  {
    FileSizeLimit full(16);
    // saveDesignPicture is called directly, so no asker is needed, and the limit ends with this
    // scope before the old file is read.
    EXPECT_FALSE(saveDesignPicture(designPicture(BackStitches{}), appDir_ + "design.bmp"));
  }
  QFile old(appDir_ + "design.bmp");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old bitmap");
  EXPECT_EQ(QDir(appDir_).entryList(QDir::Files), QStringList{"design.bmp"});
}

}  // namespace
}  // namespace wz::test
