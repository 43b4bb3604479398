#include "palette_file.h"

#include "app_fixture.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"

namespace wz::test {
namespace {

using eng::v16;
using eng::v32;

class PaletteFileTest : public AppTest {
 protected:
  static QByteArray records(int n, int stopAt = -1) {
    QByteArray text;
    for (int i = 1; i <= n; ++i) {
      if (i == stopAt) text += "\"STOP\",\"\",0,0,0,0,\"\"\r\n";
      text += QStringLiteral("\"DMC %1\",\"Thread %1\",%2,%3,2,%4,\"note\"\r\n")
                  .arg(i)
                  .arg(i * 1000)
                  .arg(i * 7)
                  .arg(32 + i)
                  .toLatin1();
    }
    return text;
  }
};

TEST_F(PaletteFileTest, SavedPalettesLoadBackWithTheSameSevenFields) {
  eng::SetMaxPal(v16(3));
  const char* names[] = {"", "Snow, White", "Say \"hi\"", "Line\nbreak"};
  for (int i = 1; i <= 3; ++i) {
    eng::setPalNumber(i, QStringLiteral("N%1").arg(i));
    eng::setPalName(i, names[i]);
    eng::SetPalColor(v16(i), v32(0x102030 * i));
    eng::SetPalSymbolColor(v16(i), v32(0x010101 * i));
    int16_t strands = int16_t(i);
    eng::SetPalStrands(v16(i), &strands);
    eng::SetPalSymbol(v16(i), v16(40 + i));
    eng::setPalInfo(i, QStringLiteral("info %1").arg(i));
  }
  eng::SetPalColor(v16(0), v32(0xABCDEF));
  ASSERT_TRUE(savePaletteFile(appDir_ + "p.PALETTE"));
  eng::SetMaxPal(v16(0));
  eng::SetPalColor(v16(0), v32(0x111111));
  EXPECT_EQ(loadPaletteFile(appDir_ + "p.PALETTE"), 3);
  EXPECT_EQ(eng::GetMaxPal(), 3);
  EXPECT_EQ(eng::palName(1), "Snow, White");
  EXPECT_EQ(eng::palName(2), "Say 'hi'") << "quotes cannot be stored; the text still reads back";
  EXPECT_EQ(eng::palName(3), "Line break");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(eng::palNumber(i), QStringLiteral("N%1").arg(i));
    EXPECT_EQ(eng::GetPalColor(v16(i)), 0x102030 * i);
    EXPECT_EQ(eng::GetPalSymbolColor(v16(i)), 0x010101 * i);
    EXPECT_EQ(eng::GetPalStrands(v16(i)), i);
    EXPECT_EQ(eng::GetPalSymbol(v16(i)), 40 + i);
    EXPECT_EQ(eng::palInfo(i), QStringLiteral("info %1").arg(i));
  }
  EXPECT_EQ(eng::GetPalColor(v16(0)), 0x111111) << "the cloth is not part of a palette";
}

TEST_F(PaletteFileTest, AStopRecordEndsThePalette) {
  writeFile("stop.PALETTE", records(6, 4));
  EXPECT_EQ(loadPaletteFile(appDir_ + "stop.PALETTE"), 3) << "the current colour becomes 3";
  EXPECT_EQ(eng::GetMaxPal(), 3);
  EXPECT_TRUE(prompter_->shown().empty());
}

TEST_F(PaletteFileTest, NinetyFiveRecordsLoadNinetyAndSaySoOnce) {
  writeFile("big.PALETTE", records(95));
  EXPECT_EQ(loadPaletteFile(appDir_ + "big.PALETTE"), 90);
  EXPECT_EQ(eng::GetMaxPal(), 90);
  EXPECT_EQ(shownTexts(), QStringList{"Maximum number of colours exceeded."});
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Information);
}

TEST_F(PaletteFileTest, MissingOrEmptyFilesLeaveAnEmptyPalette) {
  eng::SetMaxPal(v16(12));
  EXPECT_EQ(loadPaletteFile(appDir_ + "absent.PALETTE"), 0);
  EXPECT_EQ(eng::GetMaxPal(), 0);
  writeFile("empty.PALETTE", "");
  eng::SetMaxPal(v16(12));
  EXPECT_EQ(loadPaletteFile(appDir_ + "empty.PALETTE"), 0);
  EXPECT_EQ(eng::GetMaxPal(), 0);
}

TEST_F(PaletteFileTest, RecordFieldsAreReadQuotedOrPlain) {
  EXPECT_EQ(readRecordFields("\"a, b\" , 12,  x y ,\"\",7"),
            (QStringList{"a, b", "12", "x y", "", "7"}));
  EXPECT_EQ(readRecordFields("\"unclosed"), QStringList{"unclosed"});
}

TEST_F(PaletteFileTest, TheShippedDefaultPaletteHoldsFiftyDmcThreads) {
  EXPECT_EQ(loadPaletteFile(builtAppDir() + DefaultPaletteFile), 50);
  EXPECT_EQ(eng::palNumber(2), "DMC    310");
  EXPECT_EQ(eng::palName(2), "Black");
  EXPECT_EQ(eng::GetPalStrands(v16(50)), 2);
  EXPECT_EQ(eng::GetPalSymbol(v16(1)), 33);
}

TEST_F(PaletteFileTest, NextUnusedSymbolIgnoresTheNewestThread) {
  eng::SetMaxPal(v16(9));
  for (int i = 1; i <= 8; ++i) eng::SetPalSymbol(v16(i), v16(32 + i));  // 33..40
  eng::SetPalSymbol(v16(9), v16(41));  // left over from an earlier thread
  EXPECT_EQ(nextUnusedSymbol(), 41);
  eng::SetMaxPal(v16(92));
  for (int i = 1; i <= 91; ++i) eng::SetPalSymbol(v16(i), v16(32 + i));
  EXPECT_EQ(nextUnusedSymbol(), 0) << "all 91 taken";
}

}  // namespace
}  // namespace wz::test
