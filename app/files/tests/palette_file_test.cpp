/*
 * These tests cover how palettes are saved and loaded. A saved palette loads back with all seven
 * fields of each thread, and slot 0 is left alone. A STOP record ends the palette, and a load
 * stops at 90 threads with a single information message. Damaged records end the reading, control
 * codes in texts are written as blanks, and colours are masked to 24 bits. A failed write leaves
 * the file that was there, and a missing default palette falls back to one dark thread. The tests
 * use both loadPaletteFile, which fills the engine's palette, and readPaletteFile, which only
 * returns what the file holds.
 */
#include "palette_file.h"

#include "app_fixture.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "file_size_limit.h"
#include "thread_catalogue.h"

namespace wz::test {
namespace {

using eng::v16;
using eng::v32;

class PaletteFileTest : public AppTest {
 protected:
  // Builds n records numbered from 1, each ending in CRLF, with the fields in this order: number,
  // name, colour, symbol colour, strands, symbol and note. For example, i = 3 gives "DMC
  // 3","Thread 3",3000,21,2,35,"note". When stopAt equals some i, a STOP record goes in before
  // record i, so records(6, 4) holds threads 1 to 3, then STOP, then 4 to 6.
  static QByteArray records(int n, int stopAt = -1) {
    QByteArray text;
    for (int i = 1; i <= n; ++i) {
      if (i == stopAt) text += "\"STOP\",\"\",0,0,0,0,\"\"\r\n";
      // The text is made as a QString and turned into Latin-1 bytes, because the file holds bytes.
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
  // Index 0 is never used, since the loop starts at 1. The three names hold a comma, double quotes
  // and a newline, so each one tests how a text is stored.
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
  // Slot 0 gets one colour before the save and another before the load. Reading back 0x111111
  // shows that neither the file nor the load touches it.
  eng::SetPalColor(v16(0), v32(0xABCDEF));
  ASSERT_TRUE(savePaletteFile(appDir_ + "p.PALETTE"));
  // The count is cleared first, so the 3 that comes back can only come from the file.
  eng::SetMaxPal(v16(0));
  eng::SetPalColor(v16(0), v32(0x111111));
  EXPECT_EQ(loadPaletteFile(appDir_ + "p.PALETTE"), 3);
  EXPECT_EQ(eng::GetMaxPal(), 3);
  EXPECT_EQ(eng::palName(1), "Snow, White");
  EXPECT_EQ(eng::palName(2), "Say 'hi'") << "quotes cannot be stored; the text still reads back";
  // The newline is stored as a blank, just as the double quotes in name 2 come back as single
  // quotes.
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
  // Records 1 to 3 come before the STOP, so three threads load. No message is shown, because a
  // STOP is a normal end and not damage.
  EXPECT_EQ(loadPaletteFile(appDir_ + "stop.PALETTE"), 3) << "the current colour becomes 3";
  EXPECT_EQ(eng::GetMaxPal(), 3);
  EXPECT_TRUE(prompter_->shown().empty());
}

TEST_F(PaletteFileTest, NinetyFiveRecordsLoadNinetyAndSaySoOnce) {
  writeFile("big.PALETTE", records(95));
  // Five records go past the cap, yet only one message is shown, not one per extra record.
  EXPECT_EQ(loadPaletteFile(appDir_ + "big.PALETTE"), 90);
  EXPECT_EQ(eng::GetMaxPal(), 90);
  EXPECT_EQ(shownTexts(), QStringList{"Maximum number of colours exceeded."});
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Information);
}

TEST_F(PaletteFileTest, MissingOrEmptyFilesLeaveAnEmptyPalette) {
  eng::SetMaxPal(v16(12));
  // A missing file still clears the palette: the count drops from 12 to 0 instead of keeping the
  // old threads.
  EXPECT_EQ(loadPaletteFile(appDir_ + "absent.PALETTE"), 0);
  EXPECT_EQ(eng::GetMaxPal(), 0);
  writeFile("empty.PALETTE", "");
  eng::SetMaxPal(v16(12));
  EXPECT_EQ(loadPaletteFile(appDir_ + "empty.PALETTE"), 0);
  EXPECT_EQ(eng::GetMaxPal(), 0);
}

// A thread numbered like the end of the file is written with a blank after
// its number; every later thread survives.
TEST_F(PaletteFileTest, ThreadsNumberedStopOrNothingKeepTheThreadsAfterThem) {
  const struct {
    const char* number;
    const char* readBack;
  } cases[] = {{"STOP", "STOP "}, {"", " "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    eng::SetMaxPal(v16(3));
    for (int i = 1; i <= 3; ++i) eng::setPalNumber(i, QStringLiteral("N%1").arg(i));
    // Only thread 2 gets the special number. Reading "N3" back for thread 3 proves the reading
    // went past it.
    eng::setPalNumber(2, c.number);
    ASSERT_TRUE(savePaletteFile(appDir_ + "p.PALETTE"));
    EXPECT_EQ(loadPaletteFile(appDir_ + "p.PALETTE"), 3);
    EXPECT_EQ(eng::palNumber(2), c.readBack);
    EXPECT_EQ(eng::palNumber(3), "N3");
  }
}

// A name or note brought in from another program may hold control codes,
// which the reader refuses: they are written as blanks.
TEST_F(PaletteFileTest, ControlCodesInTextsAreWrittenAsBlanks) {
  eng::SetMaxPal(v16(3));
  for (int i = 1; i <= 3; ++i) eng::setPalNumber(i, QStringLiteral("N%1").arg(i));
  // The tab and U+0085, a C1 control, each become one blank, so the name reads back as "Rose red
  // ".
  eng::setPalName(2, QStringLiteral("Rose\tred\u0085"));
  // Code 1 and 0x7F, the delete code, are turned into blanks in the same way.
  eng::setPalInfo(2, QStringLiteral("a") + QChar(1) + QStringLiteral("b") + QChar(0x7F));
  ASSERT_TRUE(savePaletteFile(appDir_ + "p.PALETTE"));
  EXPECT_EQ(loadPaletteFile(appDir_ + "p.PALETTE"), 3);
  EXPECT_EQ(eng::palName(2), "Rose red ");
  EXPECT_EQ(eng::palInfo(2), "a b ");
  EXPECT_EQ(eng::palNumber(3), "N3");
}

TEST_F(PaletteFileTest, ColoursAreMaskedTo24Bits) {
  // 4278190335 is 0xFF0000FF, which masked to 24 bits gives 0xFF. The -1 becomes 0xFFFFFF.
  writeFile("c.PALETTE", "\"A\",\"a\",4278190335,-1,2,33,\"\"\r\n");
  const PaletteContents read = readPaletteFile(appDir_ + "c.PALETTE");
  ASSERT_EQ(read.threads.size(), 1u);
  EXPECT_EQ(read.threads[0].colour, 0xFF);
  EXPECT_EQ(read.threads[0].symbolColour, 0xFFFFFF);
}

// A number that is no number, or out of its field's range, is a damaged
// record: reading stops there and the threads before it stay.
TEST_F(PaletteFileTest, ARecordWithANumberOutOfRangeEndsTheReadingAsDamaged) {
  // Every record here is refused: 256 or -1 in the symbol field, 40000 in the strands field, and
  // the texts red, 1e12 and nan in the colour fields.
  const char* damaged[] = {"\"B\",\"b\",1,1,2,256,\"\"",    "\"B\",\"b\",1,1,2,-1,\"\"",
                           "\"B\",\"b\",1,1,40000,33,\"\"", "\"B\",\"b\",red,1,2,33,\"\"",
                           "\"B\",\"b\",1e12,1,2,33,\"\"",  "\"B\",\"b\",1,nan,2,33,\"\""};
  for (const char* record : damaged) {
    SCOPED_TRACE(record);
    // A good record stands before the damaged one and another after it. A count of 1 shows the
    // reading stops at the damage and never reaches record C.
    writeFile("d.PALETTE", QByteArray("\"A\",\"a\",1,1,2,33,\"\"\r\n") + record +
                               "\r\n\"C\",\"c\",1,1,2,34,\"\"\r\n");
    const PaletteContents read = readPaletteFile(appDir_ + "d.PALETTE");
    EXPECT_TRUE(read.damaged);
    EXPECT_EQ(read.threads.size(), 1u);
  }
  // All four number fields are empty and the note is unquoted and empty.
  writeFile("e.PALETTE", "\"A\",\"a\",,,,,\r\n");
  const PaletteContents empty = readPaletteFile(appDir_ + "e.PALETTE");
  EXPECT_FALSE(empty.damaged) << "empty number fields read as 0";
  EXPECT_EQ(empty.threads.size(), 1u);
}

// Bytes of every value, as a file of another kind holds them.
QByteArray junkBytes() {
  // Six rounds of all 256 byte values give 1536 bytes. They include CR, LF, quotes, commas and
  // control codes in every order the rounds give.
  QByteArray bytes;
  for (int round = 0; round < 6; ++round)
    for (int b = 0; b < 256; ++b) bytes += char(b);
  return bytes;
}

// Records without their seven fields or with control codes in a text are
// damaged too, wherever they stand; Latin-1 letters are text.
TEST_F(PaletteFileTest, ARecordWithoutItsFieldsOrWithControlCodesIsDamaged) {
  const QByteArray good = "\"A\",\"a\",1,1,2,33,\"\"\r\n";
  const struct {
    QByteArray text;
    std::size_t threads;
    bool damaged;
  } cases[] = {
      {junkBytes(), 0, true},
      {good + junkBytes(), 1, true},
      {good + "\"B\",\"b\",1,1,2\r\n", 1, true},
      {good + "\"B\",\"b\",1,1,2,33,\"\",9\r\n", 1, true},
      {good + "\"B\",\"b\x07\",1,1,2,33,\"\"\r\n", 1, true},
      {good + "\"B\x1b\",\"b\",1,1,2,33,\"\"\r\n", 1, true},
      {good + "\"B\",\"b\",1,1,2,33,\"\x85\"\r\n", 1, true},
      {good + "\"B\",\"Cr\xe8me \xa0\xff\",1,1,2,33,\"\"", 2, false},
      {good + good, 2, false},
  };
  for (const auto& c : cases) {
    // The trace shows hex, because the text may hold bytes that cannot be printed.
    SCOPED_TRACE(c.text.left(40).toHex().toStdString());
    writeFile("j.PALETTE", c.text);
    const PaletteContents read = readPaletteFile(appDir_ + "j.PALETTE");
    EXPECT_EQ(read.damaged, c.damaged);
    EXPECT_EQ(read.threads.size(), c.threads);
  }
}

TEST_F(PaletteFileTest, AMissingOrEmptyDefaultPaletteGivesOneDarkThread) {
  // A file holding only a STOP record counts as empty for the default palette.
  writeFile("empty.PALETTE", "\"STOP\",\"\",0,0,0,0,\"\"\r\n");
  for (const char* file : {"absent.PALETTE", "empty.PALETTE"}) {
    eng::SetMaxPal(v16(12));
    // Both files give one thread, DMC 310, dark enough that whiteTextOn holds for its colour.
    EXPECT_EQ(loadDefaultPalette(appDir_ + file), 1) << file;
    EXPECT_EQ(eng::GetMaxPal(), 1);
    EXPECT_EQ(eng::palNumber(1), "DMC    310");
    EXPECT_TRUE(whiteTextOn(eng::GetPalColor(v16(1))));
  }
  EXPECT_EQ(loadDefaultPalette(builtAppDir() + DefaultPaletteFile), 50);
}

// A folder in the file's place cannot be replaced, even by root.
TEST_F(PaletteFileTest, AFailedWriteSaysSoAndLeavesWhatWasThere) {
  eng::SetMaxPal(v16(1));
  // A folder stands where the file would go. The save must fail, the folder must stay, and no
  // stray file may be left in appDir_.
  ASSERT_TRUE(QDir().mkpath(appDir_ + "taken.PALETTE"));
  EXPECT_FALSE(savePaletteFile(appDir_ + "taken.PALETTE"));
  EXPECT_TRUE(QFileInfo(appDir_ + "taken.PALETTE").isDir());
  EXPECT_EQ(QDir(appDir_).entryList(QDir::Files), QStringList{}) << "no temporary file is left";
  // A path whose folders do not exist fails too.
  EXPECT_FALSE(savePaletteFile(appDir_ + "no/such/folder/p.PALETTE"));
}

// A full disk fails the last buffered write; the palette on disk stays.
TEST_F(PaletteFileTest, AWriteCutShortByAFullDiskFailsAndKeepsTheOldFile) {
  writeFile("p.PALETTE", records(2));
  eng::SetMaxPal(v16(3));
  {
    FileSizeLimit full(16);
    // While full is in scope, overwriting the existing file and creating a new one both fail. The
    // checks after the block show the old bytes are unchanged and new.PALETTE was never left
    // behind.
    EXPECT_FALSE(savePaletteFile(appDir_ + "p.PALETTE"));
    EXPECT_FALSE(savePaletteFile(appDir_ + "new.PALETTE"));
  }
  QFile old(appDir_ + "p.PALETTE");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), records(2));
  EXPECT_EQ(QDir(appDir_).entryList(QDir::Files), QStringList{"p.PALETTE"});
}

TEST_F(PaletteFileTest, RecordFieldsAreReadQuotedOrPlain) {
  // The quoted field keeps its comma, blanks around plain fields are trimmed while the inner blank
  // in "x y" stays, and "" gives an empty field.
  EXPECT_EQ(readRecordFields("\"a, b\" , 12,  x y ,\"\",7"),
            (QStringList{"a, b", "12", "x y", "", "7"}));
  // An unclosed quote takes the rest of the line as the field.
  EXPECT_EQ(readRecordFields("\"unclosed"), QStringList{"unclosed"});
}

TEST_F(PaletteFileTest, TheShippedDefaultPaletteHoldsFiftyDmcThreadsTheFirstDark) {
  EXPECT_EQ(loadPaletteFile(builtAppDir() + DefaultPaletteFile), 50);
  EXPECT_EQ(eng::palNumber(1), "DMC    310");
  EXPECT_EQ(eng::palName(1), "Black");
  EXPECT_TRUE(whiteTextOn(eng::GetPalColor(v16(1)))) << "the first strokes show on white cloth";
  EXPECT_EQ(eng::palNumber(2), "DMC  BLANC");
  EXPECT_EQ(eng::GetPalStrands(v16(50)), 2);
  EXPECT_EQ(eng::GetPalSymbol(v16(1)), 33);
}

TEST_F(PaletteFileTest, NextUnusedSymbolIgnoresTheNewestThread) {
  eng::SetMaxPal(v16(9));
  // Threads 1 to 8 hold 33 to 40. Thread 9 is the newest, at the current count, and its 41 is
  // ignored, so 41 counts as free.
  for (int i = 1; i <= 8; ++i) eng::SetPalSymbol(v16(i), v16(32 + i));  // 33..40
  eng::SetPalSymbol(v16(9), v16(41));  // left over from an earlier thread
  EXPECT_EQ(nextUnusedSymbol(), 41);
  eng::SetMaxPal(v16(92));
  // Threads 1 to 91 hold 33 to 123, and the newest, thread 92, is ignored, so no symbol is left
  // and the result is 0.
  for (int i = 1; i <= 91; ++i) eng::SetPalSymbol(v16(i), v16(32 + i));
  EXPECT_EQ(nextUnusedSymbol(), 0) << "all 91 taken";
}

}  // namespace
}  // namespace wz::test
