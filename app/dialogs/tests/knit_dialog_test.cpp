/*
 * Tests the knitting conversion dialog, which turns stitch counts across and up into a ratio of up
 * over across. knitRatio is checked on its own first. The dialog is then run modally through the
 * scripted prompter, with fields set and a button pressed. The tests check m_Modalresult and
 * m_ratio after OK or Cancel, and the refusal when up is below across.
 */
#include "knit_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app_fixture.h"

namespace wz::test {
namespace {

const QString UpBelowAcross =
    "Studio can only process tensions where\nthe 'UP' stitch count is greater than the\n'ACROSS' "
    "stitch count.";

class KnitDialogTest : public AppTest {
 protected:
  // Shows the dialog modally through the seam with the fields set as given
  // (nothing set: the field as it opens) and `button` pressed (none: left
  // to the seam, which accepts it).
  void run(KnitDialog& d, const QString& across, const QString& up, const QString& button) {
    // A null string leaves the field alone while an empty one blanks it, so {} and "" differ in
    // the cases below.
    if (!across.isNull()) prompter_->act({WindowAction::Set, "txtAcross", across});
    if (!up.isNull()) prompter_->act({WindowAction::Set, "txtUp", up});
    if (!button.isEmpty()) prompter_->act({WindowAction::Press, button, {}});
    prompter().showModal(d);
  }
};

TEST(KnitRatio, UpOverAcrossWithCountsOfNothingAsOne) {
  struct Case {
    int up, across;
    std::optional<float> ratio;
  };
  // A count of 0 is used as 1. So 16 over 0 gives 16 and 0 over 0 gives 1, while 0 over 10 gives
  // 1/10, which is below 1 and so refused like 16 over 20.
  const Case cases[] = {
      {16, 10, 1.6f}, {10, 10, 1.0f},        {16, 20, std::nullopt}, {16, 0, 16.0f},
      {0, 0, 1.0f},   {0, 10, std::nullopt}, {99, 2, 49.5f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(knitRatio(c.up, c.across), c.ratio) << c.up << " up, " << c.across << " across";
}

TEST_F(KnitDialogTest, OpensWithTheUsualTensionAndTakesOnlyTwoDigits) {
  KnitDialog d;
  EXPECT_EQ(d.objectName(), "frmKnit");
  EXPECT_EQ(d.windowTitle(), "Convert for Knitting");
  EXPECT_EQ(d.txtAcross->text(), "10");
  EXPECT_EQ(d.txtUp->text(), "16");
  d.txtUp->clear();
  // Only digits are kept, at most two of them, so the letter, point and minus are dropped and only
  // 1 and 2 get in.
  QTest::keyClicks(d.txtUp, "a1.-234");
  EXPECT_EQ(d.txtUp->text(), "12");
  EXPECT_EQ(d.m_Modalresult, KnitDialog::NotConverted);
}

TEST_F(KnitDialogTest, OkGivesTheRatioOfTheFieldsCancelGivesNothing) {
  struct Case {
    QString across, up, button;
    int16_t result;
    float ratio;
  };
  // Blank fields count as nothing. Cancel leaves m_ratio at 1.0, even though 20 over 8 would give
  // 2.5.
  const Case cases[] = {
      {{}, {}, "cmdOK", KnitDialog::Converted, 1.6f},
      {"12", "12", "cmdOK", KnitDialog::Converted, 1.0f},
      {"", "16", "cmdOK", KnitDialog::Converted, 16.0f},  // a blank counts as nothing
      {"", "", "cmdOK", KnitDialog::Converted, 1.0f},
      {"8", "20", "cmdCancel", KnitDialog::NotConverted, 1.0f},
  };
  for (const Case& c : cases) {
    KnitDialog d;
    run(d, c.across, c.up, c.button);
    EXPECT_EQ(d.m_Modalresult, c.result) << c.across.toStdString() << "/" << c.up.toStdString();
    EXPECT_EQ(d.m_ratio, c.ratio) << c.across.toStdString() << "/" << c.up.toStdString();
  }
  // None of these cases, not even blank fields, shows a message.
  EXPECT_TRUE(prompter_->shown().empty());
}

TEST_F(KnitDialogTest, FewerStitchesUpThanAcrossIsRefusedAndTheDialogStaysOpen) {
  KnitDialog d;
  // Up stays at its opening 16 against 20 across, so OK is refused.
  d.txtAcross->setText("20");
  d.show();
  d.cmdOK->click();
  ASSERT_EQ(prompter_->shown().size(), 1u);
  EXPECT_EQ(prompter_->shown()[0].text, UpBelowAcross);
  EXPECT_EQ(prompter_->shown()[0].title, DefaultTitle);
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.m_Modalresult, KnitDialog::NotConverted);
  // 24 over 20 is 1.2, which is accepted and closes the dialog.
  d.txtUp->setText("24");
  d.cmdOK->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.m_Modalresult, KnitDialog::Converted);
  EXPECT_FLOAT_EQ(d.m_ratio, 1.2f);
}

}  // namespace
}  // namespace wz::test
