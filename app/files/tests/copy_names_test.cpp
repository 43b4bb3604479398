// The names of a running copy's files and folders, told apart from anything
// else a user may leave in the data folder.
#include "copy_names.h"

#include <gtest/gtest.h>

#include <QString>

namespace wz::test {
namespace {

// One row of the table: a name and what each of the three recognisers must say of it. No row sets
// more than one flag, so in this table the three kinds of name never overlap.
struct NameCase {
  const char16_t* name;
  bool copy, redo, recovery;
};

class CopyNamesTest : public ::testing::TestWithParam<NameCase> {};

// The name is streamed into each failure message, so a failing row names itself.
TEST_P(CopyNamesTest, RecognisesOnlyTheProgramsOwnNames) {
  const NameCase& c = GetParam();
  const QString name = QString::fromUtf16(c.name);
  EXPECT_EQ(isCopyName(name), c.copy) << name.toStdString();
  EXPECT_EQ(isRedoCopyName(name), c.redo) << name.toStdString();
  EXPECT_EQ(isRecoveryChartName(name), c.recovery) << name.toStdString();
}

// A copy name here is one or more ASCII digits, a dash, then eight digits, an upper-case T and six
// digits, with nothing after. The Arabic-Indic digit row shows that other digits do not count. A
// redo name is REDO, at least one digit and .CHART, in that case, optionally ending in .lock; bare
// REDO.CHART is not one. A recovery chart is R, a copy name and .CHART, with no .lock. The empty
// name matches none of them.
INSTANTIATE_TEST_SUITE_P(
    Names, CopyNamesTest,
    ::testing::Values(NameCase{u"101-20260102T030405", true, false, false},
                      NameCase{u"7-20260102T030405", true, false, false},
                      NameCase{u"-20260102T030405", false, false, false},
                      NameCase{u"101-2026012T030405", false, false, false},
                      NameCase{u"101-20260102T0304051", false, false, false},
                      NameCase{u"101-20260102t030405", false, false, false},
                      NameCase{u"101-20260102T03O405", false, false, false},
                      NameCase{u"\u0661-20260102T030405", false, false, false},
                      NameCase{u"REDO3.CHART", false, true, false},
                      NameCase{u"REDO12.CHART.lock", false, true, false},
                      NameCase{u"REDO.CHART", false, false, false},
                      NameCase{u"REDO3.CHART.bak", false, false, false},
                      NameCase{u"redo3.CHART", false, false, false},
                      NameCase{u"REDO3.chart", false, false, false},
                      NameCase{u"R101-20260102T030405.CHART", false, false, true},
                      NameCase{u"R101-20260102T030405.CHART.lock", false, false, false},
                      NameCase{u"R101-20260102T030405.info", false, false, false},
                      NameCase{u"RX101-20260102T030405.CHART", false, false, false},
                      NameCase{u"R.CHART", false, false, false},
                      NameCase{u"", false, false, false}));

}  // namespace
}  // namespace wz::test
