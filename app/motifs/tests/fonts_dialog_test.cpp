/*
 * Tests FontsDialog and TTFontList against three fixed threads. They check the opening selection,
 * the preselected family, the family list, what OK returns, Cancel, an out-of-range current thread
 * and an empty thread list. The dialog takes the current thread by reference, so each test reads
 * `current` after combo changes and button clicks.
 */
#include "fonts_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include "font_list.h"

namespace wz::motifs {
namespace {

// Combo entry i stands for thread i + 1. Its text is the thread number and name joined by one
// space.
std::vector<ThreadChoice> threeThreads() {
  return {{"DMC    310", "Black", 0},
          {"DMC    321", "Red", 0x0000FF},
          {"DMC    820", "Blue", 0xFF0000}};
}

TEST(FontsDialogTest, OpensWithTheCurrentThreadSizeFourteenAndTheSampleText) {
  int16_t current = 2;
  FontsDialog d(threeThreads(), current, 0x0000FF);
  // Thread 2 shows as combo index 1, since the combo counts from 0.
  EXPECT_EQ(d.ColorCombo1->currentIndex(), 1);
  EXPECT_EQ(d.ColorCombo1->itemText(2), "DMC    820 Blue");
  EXPECT_EQ(d.lstSizes->currentItem()->text(), "14");
  EXPECT_EQ(d.txtText->text(), "Sample");
  EXPECT_EQ(d.lblSample->text(), "Sample");
  EXPECT_EQ(current, 2);
}

// The family fontconfig itself gives for sans-serif, asked of fontconfig.
QString fontconfigSansSerif() {
  // Returns an empty string when fc-match cannot run or exits with an error, which the caller
  // treats as a reason to skip.
  QProcess match;
  match.start(QStringLiteral("fc-match"),
              {QStringLiteral("-f"), QStringLiteral("%{family[0]}"), QStringLiteral("sans-serif")});
  if (!match.waitForFinished() || match.exitCode() != 0) return {};
  return QString::fromUtf8(match.readAllStandardOutput()).trimmed();
}

TEST(FontsDialogTest, ArialOrTheSystemsSansSerifIsPreselected) {
  int16_t current = 1;
  FontsDialog d(threeThreads(), current, 0);
  const int arial = d.lstNames->indexOf("Arial");
  // Arial is chosen when it is installed. Otherwise the family fontconfig gives for sans-serif
  // must be selected.
  if (arial >= 0) {
    EXPECT_EQ(d.lstNames->currentRow(), arial);
    return;
  }
  const QString sans = fontconfigSansSerif();
  if (sans.isEmpty() || d.lstNames->indexOf(sans) < 0) GTEST_SKIP() << "no fontconfig sans-serif";
  EXPECT_EQ(d.lstNames->List(d.lstNames->currentRow()), sans);
}

// Families must carry no bracketed foundry suffix. Those that cannot write Latin are drawn in the
// list's own font. An index past either end gives an empty string.
TEST(FontsDialogTest, EachFamilyIsListedOnceAndDrawnInItsOwnFaceWhenItWritesLatin) {
  TTFontList list;
  ASSERT_GT(list.ListCount(), 0);
  QStringList names;
  for (int i = 0; i < list.ListCount(); ++i) {
    const QString family = list.List(i);
    names << family;
    EXPECT_FALSE(family.endsWith(']')) << family.toStdString() << ": no foundry";
    const bool latin = QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
    EXPECT_EQ(list.item(i)->font().family(), latin ? family : list.font().family())
        << family.toStdString();
  }
  // removeDuplicates returns how many it removed, so 0 means each family appears once.
  EXPECT_EQ(names.removeDuplicates(), 0);
  EXPECT_EQ(list.List(list.ListCount()), QString());
  EXPECT_EQ(list.List(-1), QString());
}

TEST(FontsDialogTest, OkGivesTheTextWithTwoBlanksAndTheChosenStyle) {
  int16_t current = 1;
  FontsDialog d(threeThreads(), current, 0);
  d.txtText->setText("AB");
  // Size row 0 is 6, and the OK check below depends on that.
  d.lstSizes->setCurrentRow(0);
  d.chkBold->setChecked(true);
  d.chkUnderline->setChecked(true);
  d.ColorCombo1->setCurrentIndex(2);
  // Picking combo index 2 moves `current` to thread 3 and Color to that thread's colour straight
  // away, before OK.
  EXPECT_EQ(current, 3);
  EXPECT_EQ(d.Color, 0xFF0000);
  d.Command1->click();
  EXPECT_EQ(d.Result, 1);
  // OK appends two spaces to the typed text.
  EXPECT_EQ(d.xText, "AB  ");
  EXPECT_EQ(d.xFontsize, 6);
  EXPECT_EQ(d.xFontName, d.lstNames->List(d.lstNames->currentRow()));
  EXPECT_TRUE(d.xFontBold);
  EXPECT_FALSE(d.xFontItalic);
  EXPECT_TRUE(d.xFontUnderline);
  EXPECT_EQ(current, 3);
}

TEST(FontsDialogTest, CancelPutsTheCurrentThreadBack) {
  int16_t current = 1;
  FontsDialog d(threeThreads(), current, 0);
  d.ColorCombo1->setCurrentIndex(0);
  d.ColorCombo1->setCurrentIndex(2);
  EXPECT_EQ(current, 3);
  d.Command2->click();
  // Result 2 is Cancel. `current` returns to its value at construction, not to the one before the
  // last change.
  EXPECT_EQ(d.Result, 2);
  EXPECT_EQ(current, 1);
}

TEST(FontsDialogTest, ACurrentThreadBeyondThePaletteShowsTheLast) {
  int16_t current = 40;
  FontsDialog d(threeThreads(), current, 0);
  // A current thread of 40 with three threads shows the last entry, index 2.
  EXPECT_EQ(d.ColorCombo1->currentIndex(), 2);
}

TEST(FontsDialogTest, WithoutThreadsOkCancels) {
  int16_t current = 1;
  FontsDialog d({}, current, 0);
  EXPECT_EQ(d.ColorCombo1->count(), 0);
  d.Command1->click();
  // With no threads OK behaves as Cancel: Result 2, and `current` unchanged.
  EXPECT_EQ(d.Result, 2);
  EXPECT_EQ(current, 1);
}

}  // namespace
}  // namespace wz::motifs
