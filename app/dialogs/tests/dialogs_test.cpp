/*
 * Tests the new-design-size dialog, a stepped progress bar and a numeric key filter. The dialog
 * tests start from blank default settings and drive the fields as a user would. Text goes in
 * through simulated key clicks, so length limits and key filters apply, and then the matching
 * leave handler is called directly to commit the field. Stitch counts, inches and holes per inch
 * are checked against each other, including how fields left unedited keep an unrounded size. The
 * bar and filter tests use no fixture state.
 */
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "app_fixture.h"
#include "engine_text.h"
#include "new_size_dialog.h"
#include "numeric_keys.h"
#include "settings_names.h"
#include "vantle_bar.h"

namespace wz::test {
namespace {

class NewSizeDialogTest : public AppTest {
 protected:
  // Blanks the three remembered defaults so each dialog opens with its first-use values, whatever
  // an earlier test stored.
  void SetUp() override {
    AppTest::SetUp();
    for (const QString& n :
         {settings::DefHolesPerInch, settings::DefStitchesX, settings::DefStitchesY})
      eng::setSetting(n, "");
  }
  // Takes the leave handler as a member pointer and calls it after typing, in place of the focus
  // leaving the field.
  static void type(QLineEdit* field, const QString& text, void (NewSizeDialog::*leave)(),
                   NewSizeDialog& d) {
    field->clear();
    QTest::keyClicks(field, text);
    (d.*leave)();
  }
};

TEST_F(NewSizeDialogTest, FirstUseIs200By200At14) {
  NewSizeDialog d;
  EXPECT_EQ(d.windowTitle(), "Weftanza Studio  - New design size:");
  EXPECT_EQ(d.StitchesX(), 200);
  EXPECT_EQ(d.StitchesY(), 200);
  EXPECT_EQ(d.hpi(), 14.0f);
  // 200 stitches at 14 holes per inch is 14.29 inches, shown to one place as 14.3.
  EXPECT_EQ(d.txtInchX->text(), "14.3");
  EXPECT_EQ(d.txtHPI->text(), "14");
}

TEST_F(NewSizeDialogTest, StitchCountsStayWithin10And999) {
  NewSizeDialog d;
  // 5 is below the least count, so it is raised to 10 in both the count and the field.
  type(d.txtStitchX, "5", &NewSizeDialog::leaveStitchX, d);
  EXPECT_EQ(d.StitchesX(), 10);
  EXPECT_EQ(d.txtStitchX->text(), "10");
  // The field holds three characters, so the fourth key of 1500 is dropped and 150 is left, which
  // is within range.
  type(d.txtStitchY, "1500", &NewSizeDialog::leaveStitchY, d);
  EXPECT_EQ(d.txtStitchY->text(), "150") << "three characters at most";
  type(d.txtStitchY, "999", &NewSizeDialog::leaveStitchY, d);
  EXPECT_EQ(d.StitchesY(), 999);
  type(d.txtStitchX, "4a2", &NewSizeDialog::leaveStitchX, d);
  EXPECT_EQ(d.StitchesX(), 42) << "letters are not typed";
}

TEST_F(NewSizeDialogTest, InchesBecomeRoundedStitchCounts) {
  NewSizeDialog d;
  // 8 inches at 14 holes gives 112 stitches, and the field is then shown as 8.0.
  type(d.txtInchX, "8", &NewSizeDialog::leaveInchX, d);
  EXPECT_EQ(d.StitchesX(), 112);
  EXPECT_EQ(d.txtInchX->text(), "8.0");
  // 7.15 x 14 = 100.1 rounds to 100, and the field shows 7.1, the one-place form of 100 / 14 =
  // 7.14.
  type(d.txtInchY, "7.15", &NewSizeDialog::leaveInchY, d);
  EXPECT_EQ(d.StitchesY(), 100);
  EXPECT_EQ(d.txtInchY->text(), "7.1");
}

TEST_F(NewSizeDialogTest, AChangedHoleCountKeepsTheInches) {
  NewSizeDialog d;
  type(d.txtInchX, "10", &NewSizeDialog::leaveInchX, d);
  type(d.txtInchY, "10", &NewSizeDialog::leaveInchY, d);
  // 10 inches at 18 holes gives 180 each way, so the inches are kept and the counts are recomputed
  // from them.
  type(d.txtHPI, "18", &NewSizeDialog::leaveHpi, d);
  EXPECT_EQ(d.StitchesX(), 180);
  EXPECT_EQ(d.StitchesY(), 180);
  // A hole count of 2 is used as 4, but the typed text stays in the field.
  type(d.txtHPI, "2", &NewSizeDialog::leaveHpi, d);
  EXPECT_EQ(d.hpi(), 4.0f);
  EXPECT_EQ(d.txtHPI->text(), "2") << "the field keeps what was typed";
}

TEST_F(NewSizeDialogTest, LeavingUnchangedFieldsKeepsTheCounts) {
  NewSizeDialog d;
  type(d.txtStitchX, "100", &NewSizeDialog::leaveStitchX, d);
  type(d.txtStitchY, "100", &NewSizeDialog::leaveStitchY, d);
  ASSERT_EQ(d.txtInchX->text(), "7.1");
  // Leaving fields whose text was not edited must not recompute from the shown, rounded inches.
  d.leaveInchX();
  d.leaveInchY();
  d.leaveHpi();
  EXPECT_EQ(d.StitchesX(), 100) << "7.1 x 14 would give 99";
  EXPECT_EQ(d.StitchesY(), 100);
  type(d.txtHPI, "28", &NewSizeDialog::leaveHpi, d);
  EXPECT_EQ(d.StitchesX(), 200) << "from the unrounded size, not 7.1 x 28 = 199";
}

TEST_F(NewSizeDialogTest, ValuesAreRememberedAndAStoredCountIsClamped) {
  {
    NewSizeDialog d;
    d.setStitchesX(321);
    d.setStitchesY(123);
    d.storeDefaults();
  }
  // This is set after the store, so only the hole count comes back out of range: it is shown
  // raised to 4, while the counts come back as stored.
  eng::setSetting(settings::DefHolesPerInch, "2");
  NewSizeDialog again;
  EXPECT_EQ(again.StitchesX(), 321);
  EXPECT_EQ(again.StitchesY(), 123);
  EXPECT_EQ(again.txtHPI->text(), "4");
}

TEST_F(NewSizeDialogTest, ClosingFromTheWindowMenuOnlyHides) {
  NewSizeDialog d;
  // The dialog only hides and reports Accepted, rather than being rejected.
  d.show();
  d.close();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// No close box: none asked for, and a function named so that X11 window
// managers read the list instead of offering every function; a fixed size
// takes that function (maximise) away again.
TEST_F(NewSizeDialogTest, HasNoCloseBoxAndOneSize) {
  NewSizeDialog d;
  d.show();
  const Qt::WindowFlags flags = d.windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_EQ(d.size(), d.minimumSize());
}

TEST_F(NewSizeDialogTest, OpensCentredOnTheScreenBeforeTheMainWindowShows) {
  QWidget mainWindow;  // created, not yet shown, as at start-up
  mainWindow.setGeometry(0, 0, 300, 200);
  // The parent exists but is hidden, so centring must go by the screen's available area; two
  // pixels allow for rounding.
  NewSizeDialog d(&mainWindow);
  d.show();
  const QPoint centre = d.screen()->availableGeometry().center();
  EXPECT_LE((d.frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST(VantleBar, ShowsTwentyPercentSteps) {
  VantleBar bar;
  bar.resize(200, 10);
  // Expected values fit a percentage rounded to a whole number and then cut to the step below.
  // 99.4 rounds to 99 and shows 80, while 99.6 rounds to 100 and stays. 150 and -5 are held to 100
  // and 0. On the 200-pixel bar the coloured part is twice the shown percentage.
  const std::pair<double, float> cases[] = {{39, 20},    {40, 40},   {99.4, 80},
                                            {99.6, 100}, {150, 100}, {-5, 0}};
  for (auto [assigned, shown] : cases) {
    bar.setPercentage(assigned);
    EXPECT_EQ(bar.Percentage(), shown) << assigned;
    EXPECT_EQ(bar.bar()->width(), int(shown * 2)) << assigned;
  }
}

TEST(VantleBar, RepaintsOnlyWhenTheLengthChanges) {
  VantleBar bar;
  bar.show();
  bar.setPercentage(41);
  // 41 and 45 both show as 40%, so the second call changes no length and must not repaint.
  const int before = bar.repaints();
  bar.setPercentage(45);
  EXPECT_EQ(bar.repaints(), before);
  // After resizing, 40% of 500 pixels is 200.
  bar.resize(500, 10);
  EXPECT_EQ(bar.bar()->width(), 200) << "the same fraction of the new width";
}

TEST(FilterNumericKey, LetsDigitsBackspaceAndMaybeAPointThrough) {
  // The second argument lets a decimal point through; a letter is dropped, giving 0, even when
  // points are allowed.
  EXPECT_EQ(filterNumericKey('7', false), '7');
  EXPECT_EQ(filterNumericKey(BackspaceKey, false), BackspaceKey);
  EXPECT_EQ(filterNumericKey('a', true), 0);
  EXPECT_EQ(filterNumericKey('.', false), 0);
  EXPECT_EQ(filterNumericKey('.', true), '.');
}

}  // namespace
}  // namespace wz::test
