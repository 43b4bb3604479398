/*
 * Tests the frame gallery, which shows a design's picture inside two cards, an upper and a lower,
 * with bevelled edges. The free functions are checked first. galleryDisplaySize fits the picture
 * to its label. galleryLayout turns the picture size, the two slider values and the shape into
 * card widths, outlines and the picture's place. drawGallery paints that layout with the chosen
 * colours and bevel depth. The dialog tests then start from blank settings and check how stored
 * values are read, clamped and written back on closing, how colours come from the colour chooser,
 * and how the framed preview is saved.
 */
#include "frame_gallery.h"

#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app_fixture.h"
#include "colour_chooser.h"
#include "engine_text.h"
#include "file_size_limit.h"
#include "platform/rgb.h"

namespace wz::test {
namespace {

// Upper and Lower are the card colours the gallery uses with nothing stored; Red fills the picture
// so it can be told apart from both.
const QColor Upper(0, 0, 144), Lower(0, 0, 240), Red(255, 0, 0);

QImage solid(QSize size, const QColor& colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(GalleryFit, TheLongerSideIs404AndTheOtherInProportion) {
  struct Case {
    QSize picture, display;
  };
  // The displayed size is the inner picture area plus 4 pixels. For example, 300x150 fits to
  // 400x200 inside and shows as 404x204. Likewise, 999x300 gives 400 x 120.1, cut to 120 and shown
  // as 124. An empty picture is shown at the full square.
  const Case cases[] = {
      {{300, 150}, {404, 204}}, {{150, 300}, {204, 404}}, {{200, 200}, {404, 404}},
      {{999, 300}, {404, 124}}, {{10, 999}, {68, 404}},  // never less than 64 inside
      {{999, 1}, {404, 68}},    {{0, 0}, {404, 404}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(galleryDisplaySize(c.picture), c.display)
        << c.picture.width() << "x" << c.picture.height();
}

TEST(GalleryLayout, TheDefaultsGiveTheCardsTheirWidthsAndThePictureItsPlace) {
  // Slider values 2 and 4 give an upper card 11 wide and a lower card 18 wide. The picture starts
  // 3 pixels inside the lower card, at 21, and loses twice 18 plus 3 from each dimension.
  const GalleryLayout l = galleryLayout({300, 150}, 2, 4, false);
  EXPECT_EQ(l.upperWidth, 11);
  EXPECT_EQ(l.lowerWidth, 18);
  EXPECT_EQ(l.inner, QSize(400, 200));
  EXPECT_EQ(l.image, QRect(21, 21, 400 - 36 - 3, 200 - 36 - 3));
  EXPECT_EQ(l.lower.band, 18);
  // The outline runs down the middle of the 18-pixel band, so it sits 9 in from each edge, and 400
  // - 18 = 382.
  EXPECT_EQ(l.lower.outline, QRectF(9, 9, 382, 182));
  const GalleryLayout oval = galleryLayout({300, 150}, 2, 4, true);
  const int g = 180;  // half the picture's 361 pixels, halves to even
  // For an oval, the outline grows by g on each axis and each band widens by g, so the stroked
  // oval still reaches the corners of the 400x200 area.
  EXPECT_EQ(oval.lower.outline, QRectF(-g / 2.0, -g / 2.0, 400 + g, 200 + g));
  EXPECT_EQ(oval.lower.band, g + 36);
  EXPECT_EQ(oval.upper.band, g + 22);
}

// No shape of design and no slider gives a picture or card of no size.
TEST(GalleryLayout, EverySizeStaysPositive) {
  // The slider values include ones below zero and large ones, and the pictures include some only
  // one pixel thin.
  const QSize pictures[] = {{999, 300}, {300, 999}, {999, 1}, {1, 999}, {1, 1}, {999, 999}};
  for (const QSize picture : pictures)
    for (const int upper : {-5, 0, 80, 200})
      for (const int lower : {-5, 0, 100, 300})
        for (const bool oval : {false, true}) {
          const GalleryLayout l = galleryLayout(picture, upper, lower, oval);
          SCOPED_TRACE(testing::Message() << picture.width() << "x" << picture.height() << " "
                                          << upper << "/" << lower << (oval ? " oval" : ""));
          EXPECT_GE(l.image.width(), GalleryLeastPicture);
          EXPECT_GE(l.image.height(), GalleryLeastPicture);
          // The picture must lie inside whichever card is wider, and within the inner area.
          EXPECT_GE(l.image.left(), std::max(l.lowerWidth, l.upperWidth));
          EXPECT_LE(l.image.right(), l.inner.width() - 1);
          EXPECT_LE(l.image.bottom(), l.inner.height() - 1);
          for (const GalleryCard& card : {l.lower, l.upper}) {
            EXPECT_GT(card.band, 0);
            EXPECT_GT(card.outline.width(), 0);
            EXPECT_GT(card.outline.height(), 0);
          }
        }
}

struct Sample {
  int x, y;
  QColor colour;
};

// Each sample is checked on its own, so a failure names the pixel.
void expectSamples(const QImage& drawn, std::initializer_list<Sample> samples) {
  for (const Sample& s : samples)
    EXPECT_EQ(drawn.pixelColor(s.x, s.y), s.colour) << "at " << s.x << ", " << s.y;
}

TEST(GalleryDrawing, RectangularCardsShowTheLowerCardsRimAndThePicture) {
  const GalleryLayout l = galleryLayout({300, 150}, 2, 4, false);
  // The third value is the bevel depth, here 2.
  const QImage drawn = drawGallery(solid({300, 150}, Red), l, {Upper, Lower, 2});
  ASSERT_EQ(drawn.size(), QSize(400, 200));
  // Along the middle row from the left: the upper card, its dark edge, the
  // lower card's 7-pixel rim, its dark edge, the picture; then from the right.
  expectSamples(drawn, {{0, 100, Upper},
                        {5, 100, Upper},
                        {12, 100, GalleryShadow},
                        {15, 100, Lower},
                        {19, 100, GalleryShadow},
                        {30, 100, Red},
                        {200, 100, Red},
                        {399, 100, Upper},
                        {394, 100, Upper},
                        {388, 100, GalleryHilite},
                        {384, 100, Lower},
                        {381, 100, GalleryHilite},
                        {370, 100, Red},
                        {200, 0, Upper},
                        {200, 15, Lower},
                        {200, 184, Lower},
                        {200, 199, Upper},
                        {0, 0, Upper},
                        {399, 199, Upper}});
}

TEST(GalleryDrawing, AThickBevelIsThreePixelsDeep) {
  const GalleryLayout l = galleryLayout({300, 150}, 2, 4, false);
  const QImage drawn = drawGallery(solid({300, 150}, Red), l, {Upper, Lower, 3});
  // At depth 3 the shadow covers column 13 as well, and the highlight covers 387, while column 15
  // is still the lower card.
  expectSamples(drawn, {{13, 100, GalleryShadow}, {15, 100, Lower}, {387, 100, GalleryHilite}});
}

TEST(GalleryDrawing, AnOvalApertureKeepsTheCornersCovered) {
  const GalleryLayout l = galleryLayout({300, 300}, 2, 4, true);
  // A square picture gives a 400x400 inner area. The four corners and column 5 must stay the upper
  // card, while the middle and a point 50 from the top must show the picture.
  const QImage drawn = drawGallery(solid({300, 300}, Red), l, {Upper, Lower, 2});
  expectSamples(drawn, {{1, 1, Upper},
                        {398, 1, Upper},
                        {1, 398, Upper},
                        {398, 398, Upper},
                        {5, 200, Upper},
                        {15, 200, Lower},
                        {200, 200, Red},
                        {200, 50, Red}});
}

TEST(GalleryDrawing, AWiderUpperCardHidesTheLowerCard) {
  // A lower slider of 0 with an upper of 80 makes the upper card the wider one, which is asserted
  // before drawing.
  const GalleryLayout l = galleryLayout({300, 150}, 80, 0, false);
  ASSERT_GT(l.upperWidth, l.lowerWidth);
  for (const bool oval : {false, true}) {
    const GalleryLayout shaped = galleryLayout({300, 150}, 80, 0, oval);
    const QImage drawn = drawGallery(solid({300, 150}, Red), shaped, {Upper, Lower, 3});
    // Every pixel is scanned for both shapes, and the assertion stops at the first lower-card
    // pixel so the failure names one spot.
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        ASSERT_NE(drawn.pixelColor(x, y), Lower) << x << ", " << y << (oval ? " oval" : "");
  }
}

// Answers the colour chooser with one of its named colours.
class ChoosingPrompter : public ScriptedPrompter {
 public:
  explicit ChoosingPrompter(int position) : m_position(position) {}
  // Dialogs other than the colour chooser get the scripted answers. For the chooser, this records
  // whether it offered cloth, picks the given position and accepts.
  int showModal(QDialog& dialog) override {
    auto* chooser = dynamic_cast<ColourChooser*>(&dialog);
    if (!chooser) return ScriptedPrompter::showModal(dialog);
    shownCloth = chooser->ShowCloth;
    chooser->choose(m_position);
    chooser->accept();
    return QDialog::Accepted;
  }
  // Starts true, so a chooser that never opens makes the test's check for false fail.
  bool shownCloth = true;

 private:
  int m_position;
};

class FrameGalleryTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Clears the six gallery settings so each test starts from the defaults.
    for (const char* name : {"UpperFrameColour", "LowerFrameColour", "ShadowDepth", "UpperBorder",
                             "LowerBorder", "FrameShape"})
      eng::setSetting(name, "");
  }
};

TEST_F(FrameGalleryTest, WithoutSettingsTheCardsAreRectangularBlueAndThin) {
  FrameGallery g;
  g.setPicture(solid({300, 150}, Red));
  EXPECT_EQ(g.objectName(), "frmgallerie");
  EXPECT_EQ(g.windowTitle(), "Frame Gallery");
  EXPECT_TRUE(g.optStyle[1]->isChecked());
  EXPECT_TRUE(g.optThick[0]->isChecked());
  EXPECT_EQ(g.Slider1->value(), 2);
  EXPECT_EQ(g.Slider2->value(), 4);
  EXPECT_EQ(g.Picture1->size(), QSize(404, 204));
  expectSamples(g.framed(), {{5, 100, Upper}, {15, 100, Lower}, {30, 100, Red}});
}

TEST_F(FrameGalleryTest, StoredSettingsAreReadWithTheirNamesCrossed) {
  struct Case {
    QString depth, shape;
    int expectedDepth;
    bool oval;
  };
  // The depth takes only 2 or 3, so 7, 0 and -3 fall back to 2. The shape must be exactly Oval;
  // lowercase oval counts as a rectangle.
  const Case cases[] = {
      {"3", "Oval", 3, true}, {"2", "Rectangle", 2, false}, {"7", "oval", 2, false},
      {"0", "", 2, false},    {"-3", "Oval", 2, true},
  };
  for (const Case& c : cases) {
    eng::setSetting("ShadowDepth", c.depth);
    eng::setSetting("FrameShape", c.shape);
    // The names are crossed: the value under UpperFrameColour comes back as the lower card's
    // colour, and the other way round.
    eng::setSetting("UpperFrameColour", QString::number(platform::rgb(1, 2, 3)));
    eng::setSetting("LowerFrameColour", QString::number(platform::rgb(4, 5, 6)));
    // 500 is beyond the upper slider's range and comes back as 80, while 30 is taken as it is.
    eng::setSetting("UpperBorder", "500");
    eng::setSetting("LowerBorder", "30");
    FrameGallery g;
    SCOPED_TRACE(c.depth.toStdString() + " " + c.shape.toStdString());
    EXPECT_EQ(g.state().depth, c.expectedDepth);
    EXPECT_EQ(g.optThick[1]->isChecked(), c.expectedDepth == 3);
    EXPECT_EQ(g.optStyle[0]->isChecked(), c.oval);
    EXPECT_EQ(g.state().lowerColour, platform::rgb(1, 2, 3));
    EXPECT_EQ(g.state().upperColour, platform::rgb(4, 5, 6));
    EXPECT_EQ(g.Slider1->value(), 80);
    EXPECT_EQ(g.Slider2->value(), 30);
  }
}

TEST_F(FrameGalleryTest, ChoicesMadeThroughTheSeamAreStoredOnClosing) {
  FrameGallery g;
  g.setPicture(solid({150, 300}, Red));
  EXPECT_EQ(g.Picture1->size(), QSize(204, 404));
  // The scripted actions are applied when the seam shows the dialog; pressing cmdClose ends it,
  // and the settings are then written.
  prompter_->act({WindowAction::Set, "Slider1", "40"});
  prompter_->act({WindowAction::Set, "Slider2", "100"});
  prompter_->act({WindowAction::Tick, "optStyle(0)", "on"});
  prompter_->act({WindowAction::Tick, "optThick(1)", "on"});
  prompter_->act({WindowAction::Press, "cmdClose", {}});
  prompter().showModal(g);
  // An upper slider value of 40 gives an upper card 30 wide.
  EXPECT_EQ(g.layout().upperWidth, 30);
  EXPECT_TRUE(g.layout().oval);
  EXPECT_EQ(eng::setting("UpperBorder"), "40");
  EXPECT_EQ(eng::setting("LowerBorder"), "100");
  EXPECT_EQ(eng::setting("FrameShape"), "Oval");
  EXPECT_EQ(eng::setting("ShadowDepth"), "3");
  // No colour was changed, so each colour setting keeps the default of the card it is crossed
  // with.
  EXPECT_EQ(eng::setting("UpperFrameColour"), "15728640");
  EXPECT_EQ(eng::setting("LowerFrameColour"), "9437184");
}

TEST_F(FrameGalleryTest, ColoursComeFromTheChooserWithoutCloth) {
  auto choosing = std::make_unique<ChoosingPrompter>(10);  // "Rust"
  ChoosingPrompter* answers = choosing.get();
  // The previous prompter is kept so it can be put back once the gallery has gone.
  auto previous = setPrompter(std::move(choosing));
  {
    FrameGallery g;
    g.setPicture(solid({300, 150}, Red));
    // The upper card's button opens the chooser, and the picked colour shows at once in the
    // preview at column 5.
    g.cmdUpperColour->click();
    EXPECT_FALSE(answers->shownCloth);
    expectSamples(g.framed(), {{5, 100, QColor(255, 116, 53)}, {15, 100, Lower}});
    // Although the gallery is rejected, the colour is stored by the time it has gone. It goes
    // under LowerFrameColour because of the crossed names, and the other card's setting is
    // untouched.
    g.reject();
  }
  setPrompter(std::move(previous));
  EXPECT_EQ(eng::setting("LowerFrameColour"), QString::number(platform::rgb(255, 116, 53)));
  EXPECT_EQ(eng::setting("UpperFrameColour"), "15728640");
}

TEST_F(FrameGalleryTest, SavePictureWritesTheFramedPreviewAsPng) {
  FrameGallery g;
  g.setPicture(solid({300, 150}, Red));
  // Without a file-name asker, saving fails without a message; an asker that returns an empty name
  // counts as cancelled, also without a message.
  EXPECT_FALSE(g.savePicture()) << "nobody to ask";
  QString answer;
  g.setFileNameAsker([&] { return answer; });
  EXPECT_FALSE(g.savePicture()) << "cancelled";
  answer = appDir_ + "framed.png";
  g.cmdSave->click();
  // The file is read back by its content's format rather than its extension, and must equal the
  // framed preview pixel for pixel.
  QImageReader reader(answer);
  EXPECT_EQ(reader.format(), "png");
  const QImage saved = reader.read();
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), g.framed());
  // A folder that does not exist makes the save fail, showing this test's only message, which
  // names the path.
  answer = appDir_ + "no such folder/framed.png";
  EXPECT_FALSE(g.savePicture());
  ASSERT_EQ(prompter_->shown().size(), 1u);
  EXPECT_TRUE(prompter_->shown()[0].text.contains(answer));
}

// A full disk fails the last buffered write: the picture on disk stays and
// the user is told.
TEST_F(FrameGalleryTest, APictureCutShortByAFullDiskIsReportedAndKeepsTheOldFile) {
  writeFile("framed.png", "old picture");
  FrameGallery g;
  g.setPicture(solid({300, 150}, Red));
  g.setFileNameAsker([&] { return appDir_ + "framed.png"; });
  {
    // The limit holds only inside this scope, so the old file can be read back afterwards.
    FileSizeLimit full(16);
    EXPECT_FALSE(g.savePicture());
  }
  QFile old(appDir_ + "framed.png");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old picture");
  // framed.png is the only file in the folder, so nothing else is left behind.
  EXPECT_EQ(QDir(appDir_).entryList(QDir::Files), QStringList{"framed.png"});
  EXPECT_EQ(prompter_->shown().size(), 1u);
}

}  // namespace
}  // namespace wz::test
