/*
 * These tests check the table of settings and how stored texts read back. Every name must be
 * unique even when letter case is ignored, and every default must lie within its own range. A case
 * table sets a stored text for each setting and checks what number or position it reads as. The
 * whole-number reader and a long path are checked at the end.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app_fixture.h"
#include "settings_names.h"

namespace wz::test {
namespace {

using settings::Form;
using settings::Setting;

TEST(SettingsTable, EveryNameIsDistinctInAnyLetterCase) {
  QSet<QString> seen;
  for (const Setting* s : settings::table()) {
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->name.isEmpty());
    // Names are compared in lower case, so two names that differ only in case count as a clash.
    EXPECT_FALSE(seen.contains(s->name.toLower())) << s->name.toStdString();
    seen.insert(s->name.toLower());
  }
  // This checks that the recent-file names are part of the table.
  EXPECT_TRUE(seen.contains("5prevfiles"));
}

TEST(SettingsTable, EveryDefaultLiesWithinItsRange) {
  for (const Setting* s : settings::table()) {
    // The default has to lie in [low, high], or else the clamp would change the default itself.
    EXPECT_LE(s->low, s->fallback) << s->name.toStdString();
    EXPECT_GE(s->high, s->fallback) << s->name.toStdString();
  }
}

class StoredSettingsTest : public AppTest {};

// What a stored text reads as: missing, garbage and out-of-range values give
// each setting's default or its clamp.
TEST_F(StoredSettingsTest, AStoredTextReadsAsItsRowSays) {
  // The 400 nines are far past any range a setting has.
  const QString huge(400, u'9');
  struct Case {
    const Setting& setting;
    QString stored;
    double read;
  };
  // The same text can read differently per row. Blanks give 0 for GridColour but the default 2 for
  // UpperBorder. 10.5 and 11.5 read as 10 and 12, and "1e9" gives 10, the same as "5" clamped up.
  const Case cases[] = {
      {settings::GridColour, "", 9474192},
      {settings::GridColour, "abc", 0},
      {settings::GridColour, "  ", 0},
      {settings::GridColour, "99999999999", 2147483647},
      {settings::BackgroundColour, "", 16777215},
      {settings::AutoSave, "", 0},
      {settings::AutoSave, "-2", -2},
      {settings::UndoLevels, "", 1},
      {settings::UndoLevels, "0", 1},
      {settings::UndoLevels, "abc", 1},
      {settings::UndoLevels, "250", 100},
      {settings::DefHolesPerInch, "", 14},
      {settings::DefHolesPerInch, "-3", 0},
      {settings::DefHolesPerInch, "5000", 1000},
      {settings::DefStitchesX, "", 200},
      {settings::DefStitchesX, "5", 10},
      {settings::DefStitchesY, "1e9", 10},
      {settings::HolesPerInch, "", 14},
      {settings::HolesPerInch, "x", 4},
      {settings::HolesPerInch, "200", 80},
      {settings::StitchesX, "10.5", 10},
      {settings::StitchesX, "11.5", 12},
      {settings::StitchesY, huge, 999},
      {settings::Threads, "1000", 90},
      {settings::ImportMargin, "9", 5},
      {settings::ThreadIndex, "", 1},
      {settings::UpperFrameColour, "  ", 15728640},
      {settings::LowerFrameColour, "", 9437184},
      {settings::ShadowDepth, "junk", 0},
      {settings::UpperBorder, "  ", 2},
      {settings::UpperBorder, "500", 80},
      {settings::LowerBorder, "-5", 0},
      {settings::PrintStyle, "3", 3},
      {settings::PrintStyle, " 3", 1},
      {settings::PrintStyle, "7", 1},
      {settings::PrintSize, "x", 4},
      {settings::OptKey, "", 0},
      {settings::OptKey, "2", 0},
      {settings::OptHeader, "0", 0},
      {settings::OptHeader, "abc", 1},
  };
  for (const Case& c : cases) {
    settings::write(c.setting, c.stored);
    // Settings in Position form are read with position(), all others with number().
    const double read = c.setting.form == Form::Position ? settings::position(c.setting)
                                                         : settings::number(c.setting);
    EXPECT_EQ(read, c.read) << c.setting.name.toStdString() << " = '" << c.stored.toStdString()
                            << "'";
  }
}

TEST_F(StoredSettingsTest, AWholeNumberIsTruncatedAndAPathKeepsItsLength) {
  settings::write(settings::UndoLevels, "7.9");
  // whole() cuts 7.9 down to 7 instead of rounding it.
  EXPECT_EQ(settings::whole(settings::UndoLevels), 7);
  // The path is over 300 characters long, and it must come back whole.
  const QString path = "/" + QString(300, u'd') + "/Rose.CHART";
  settings::write(settings::prevFiles(2), path);
  EXPECT_EQ(settings::text(settings::prevFiles(2)), path);
}

}  // namespace
}  // namespace wz::test
