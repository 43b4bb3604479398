/*
 * Checks the message table, the startup settings, and the palette, catalogue and message file
 * readers, against normal, short, missing, pipe and random input. Files are written into the
 * folder AppTest provides and then loaded back from it. The settings tests store values through
 * eng::setSetting, then read them with readStartupSettings and, for numbers,
 * settings::decimalValue and toInt32. The fuzz test checks only that each reader returns, and the
 * bounds it must keep.
 */
#include "app_fixture.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "message_file.h"
#include "odd_files.h"
#include "palette_file.h"
#include "settings_names.h"
#include "startup_settings.h"
#include "thread_catalogue.h"

namespace wz::test {
namespace {

class MessageFileTest : public AppTest {};

TEST_F(MessageFileTest, MessageNIsLine65PlusN) {
  QByteArray text;
  for (int line = 1; line <= 272; ++line) text += "line " + QByteArray::number(line) + "\r\n";
  writeFile(MessageFileName, text);
  MessageTable table;
  ASSERT_EQ(table.load(appDir_), MessageTable::LoadResult::Loaded);
  EXPECT_EQ(table.text(0), "line 65");
  EXPECT_EQ(table.text(35), "line 100");
  EXPECT_EQ(table.text(207), "line 272");
  EXPECT_EQ(table.fullViewCaption(), "line 54");
  EXPECT_EQ(table.joined({0, 1}), "line 65\nline 66");
}

TEST_F(MessageFileTest, AShortFileIsRefusedAndMissingLinesStayEmpty) {
  // A 999-byte file is refused as TooShort, and so is a missing one.
  writeFile(MessageFileName, QByteArray(999, 'x'));
  MessageTable table;
  EXPECT_EQ(table.load(appDir_), MessageTable::LoadResult::TooShort);
  EXPECT_EQ(MessageTable().load(appDir_ + "nowhere/"), MessageTable::LoadResult::TooShort);

  writeFile(MessageFileName, QByteArray(70, '\n') + QByteArray(1000, 'y'));
  ASSERT_EQ(table.load(appDir_), MessageTable::LoadResult::Loaded);
  EXPECT_EQ(table.text(6).size(), 1000) << "line 71";
  EXPECT_EQ(table.text(7), "");
}

// A named pipe (here with no writer, so that an ordinary open would wait for
// ever) is no message file, palette or catalogue.
TEST_F(MessageFileTest, ANamedPipeIsReadAsNoFile) {
  // makeFifo creates a named pipe; each reader must return rather than block on it.
  ASSERT_TRUE(makeFifo(appDir_ + MessageFileName));
  EXPECT_EQ(MessageTable().load(appDir_), MessageTable::LoadResult::TooShort);
  ASSERT_TRUE(makeFifo(appDir_ + "pipe.PALETTE"));
  EXPECT_TRUE(readPaletteFile(appDir_ + "pipe.PALETTE").threads.empty());
  ASSERT_TRUE(makeFifo(appDir_ + "pipe.Threads"));
  const ThreadCatalogue catalogue = readCatalogueFile(appDir_ + "pipe.Threads");
  EXPECT_TRUE(catalogue.threads.empty());
  // A catalogue read from a pipe has an empty path, the same as one whose file is missing.
  EXPECT_TRUE(catalogue.path.isEmpty()) << "read as a missing file";
}

TEST_F(MessageFileTest, TheShippedFileHasTheMessagesTheProgramCites) {
  MessageTable table;
  // Uses the message file shipped with the built program and requires a non-empty text for every
  // message number in the list.
  ASSERT_EQ(table.load(builtAppDir()), MessageTable::LoadResult::Loaded);
  for (int n : {14, 19, 20, 21, 22,  23,  24,  25,  26,  29,  32,  33,  34,  35,  49,
                50, 51, 60, 62, 63,  64,  67,  75,  76,  77,  78,  79,  80,  81,  84,
                85, 90, 91, 92, 104, 105, 106, 115, 147, 148, 171, 172, 175, 185, 186})
    EXPECT_FALSE(table.text(n).isEmpty()) << n;
  EXPECT_FALSE(table.fullViewCaption().isEmpty());
}

class StartupSettingsTest : public AppTest {};

TEST_F(StartupSettingsTest, AbsentValuesGiveTheDefaults) {
  for (const QString& name : {settings::GridColour, settings::BackgroundColour, settings::AutoSave})
    eng::setSetting(name, "");
  const StartupSettings s = readStartupSettings();
  // The defaults are grid 9474192 (0x909090), background 16777215 (0xFFFFFF) and the reminder off.
  EXPECT_EQ(s.gridColour, 9474192);
  EXPECT_EQ(s.backgroundColour, 16777215);
  EXPECT_FALSE(s.reminderOn);
  EXPECT_EQ(eng::GetPalColor(eng::v16(0)), 16777215) << "the cloth takes the background";
}

TEST_F(StartupSettingsTest, StoredValuesAreReadAsDecimalNumbers) {
  // The literal key reaches the grid colour, so it must match settings::GridColour's text.
  eng::setSetting("grid colour", "255");
  // Leading spaces are skipped and reading stops at the first character that cannot continue the
  // number, so this value reads as 65280. The reminder is on for "1", and off for "0" and for an
  // empty value.
  eng::setSetting(settings::BackgroundColour, "  65280 and more");
  eng::setSetting(settings::AutoSave, "1");
  StartupSettings s = readStartupSettings();
  EXPECT_EQ(s.gridColour, 255);
  EXPECT_EQ(s.backgroundColour, 65280);
  EXPECT_TRUE(s.reminderOn);
  eng::setSetting(settings::AutoSave, "0");
  EXPECT_FALSE(readStartupSettings().reminderOn);
  eng::setSetting(settings::AutoSave, "");
  EXPECT_FALSE(readStartupSettings().reminderOn);
}

TEST(DecimalValue, TakesTheLeadingNumber) {
  // decimalValue skips leading whitespace, takes an optional sign, then digits with at most one
  // point, and stops there. "18." reads 18, "1.2.3" reads 1.2 and "\t-.5x" reads -0.5. A sign with
  // no digits after it, or a space after the sign, gives 0.
  EXPECT_EQ(settings::decimalValue("  42abc"), 42);
  EXPECT_EQ(settings::decimalValue("18.5"), 18.5);
  EXPECT_EQ(settings::decimalValue("abc"), 0);
  EXPECT_EQ(settings::decimalValue(""), 0);
  EXPECT_EQ(settings::decimalValue("\t-.5x"), -0.5);
  EXPECT_EQ(settings::decimalValue("18."), 18);
  EXPECT_EQ(settings::decimalValue("1.2.3"), 1.2);
  EXPECT_EQ(settings::decimalValue("+"), 0);
  EXPECT_EQ(settings::decimalValue("- 5"), 0);
}

}  // namespace
}  // namespace wz::test

namespace wz::test {
namespace {

TEST(DecimalValue, HugeNumbersStayInsideTheirTypes) {
  // toInt32 cuts toward zero (12.9 gives 12) and clamps to the int32 range: 400 nines give
  // 2147483647 and -1e12 gives -2147483648.
  EXPECT_EQ(settings::toInt32(settings::decimalValue(QString(400, '9'))), 2147483647);
  EXPECT_EQ(settings::toInt32(-1e12), -2147483647 - 1);
  EXPECT_EQ(settings::toInt32(12.9), 12);
}

class DamagedFilesTest : public AppTest {};

// Whatever bytes a palette, catalogue or message file holds, reading it
// ends, the palette stays within its 90 threads and catalogue numbers within
// their ten characters.
TEST_F(DamagedFilesTest, AnyBytesAreRead) {
  // The fixed seed makes all 200 rounds repeat the same bytes on every run. Each round has up to
  // 2999 bytes, each drawn from quote, comma, CR, LF, digit, dash, point, space, S, or one random
  // byte. That way the separators the readers split on come up often.
  std::srand(11);
  for (int round = 0; round < 200; ++round) {
    QByteArray bytes;
    const int size = std::rand() % 3000;
    for (int i = 0; i < size; ++i) {
      const char pick[] = {'"', ',', '\r', '\n', '9', '-', '.', ' ', 'S', char(std::rand())};
      bytes += pick[std::rand() % 10];
    }
    writeFile("fuzz.PALETTE", bytes);
    loadPaletteFile(appDir_ + "fuzz.PALETTE");
    // After each load the engine holds at most 90 threads, and every catalogue thread number read
    // from the same bytes is exactly MaxThreadNumberLength characters long.
    EXPECT_LE(eng::GetMaxPal(), 90);
    for (const CatalogueThread& t : readCatalogueFile(appDir_ + "fuzz.PALETTE").threads)
      EXPECT_EQ(t.number.size(), MaxThreadNumberLength);
    writeFile(MessageFileName, bytes);
    // The message load's result is not checked; the load only has to return.
    MessageTable().load(appDir_);
  }
}

}  // namespace
}  // namespace wz::test
