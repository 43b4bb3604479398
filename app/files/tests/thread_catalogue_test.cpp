/*
 * Checks the thread catalogue reader against the program's shipped catalogue files and against
 * small files written by each test. Each shipped file is compared record by record with a CSV
 * source under WZ_THREAD_CSV_DIR, after expectedFromCsv pads and orders the CSV rows the way the
 * shipped files hold them. The other tests cover the CRLF layout and closing STOP record of the
 * shipped files, number padding and order, reading through ThreadCatalogues on first request, the
 * thread cap and skipped long numbers, colour masking and the dark-colour threshold for white
 * text.
 */
#include "thread_catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

#include "app_fixture.h"
#include "data_places.h"

namespace wz::test {
namespace {

// A CSV of data/threads: number,name,r,g,b, no quoted fields.
std::vector<CatalogueThread> expectedFromCsv(const QString& csv, const QString& code) {
  // If the file fails to open, the expectation fails but the test goes on: readAll gives nothing,
  // so the list comes back empty and the count check reports the mismatch.
  QFile file(QStringLiteral(WZ_THREAD_CSV_DIR "/") + csv + ".csv");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << csv.toStdString();
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  std::vector<CatalogueThread> threads;
  // mid(1) drops the CSV's header row.
  for (const QString& line : lines.mid(1)) {
    const QStringList f = line.split(',');
    // DMC's "B5200" is stored as 5200, so it sorts among the numbers rather than among the names
    // (see the check near the end of NumbersArePaddedToTenWithTheMakersCode).
    QString number = f[0] == "B5200" && code == "DMC" ? QStringLiteral("5200") : f[0];
    // With a code, the result is the three-letter code plus the number right-justified to seven,
    // ten characters in all: "DMC" + "    310" gives "DMC    310". Without a code (Custom), the
    // number alone is right-justified to ten.
    number = code.isEmpty() ? number.rightJustified(10) : code + number.rightJustified(7);
    // Red lands in the low byte: r=255, g=0, b=0 gives 255, and b=1 alone gives 65536.
    threads.push_back({number, f[1], f[2].toInt() + f[3].toInt() * 256 + f[4].toInt() * 65536});
  }
  // Codes that are not numbers first, alphabetically; then numbers upward.
  auto key = [](const CatalogueThread& t) {
    // mid(3) drops the maker code before trimming: "DMC  BLANC" gives "BLANC" and "DMC    310"
    // gives "310".
    const QString n = t.number.mid(3).trimmed();
    bool isNumber = false;
    const int value = n.toInt(&isNumber);
    // Tuples compare field by field and false sorts before true, so names come first in text order
    // (value 0 for all of them), then numbers by value. "01" and "1" both have value 1, so the
    // text field decides between them.
    return std::make_tuple(isNumber, isNumber ? value : 0, n);
  };
  // A stable sort keeps the CSV's order among rows with equal keys.
  std::stable_sort(threads.begin(), threads.end(),
                   [&](const auto& a, const auto& b) { return key(a) < key(b); });
  return threads;
}

// One shipped catalogue: its number in catalogueTable (from 1), the CSV base name, the maker code
// prefixed to numbers, and the expected count of thread records.
struct Shipped {
  int number;
  const char* csv;
  const char* code;
  int count;
};

// A count of 0 means the shipped file holds only its STOP record; the CRLF test checks this as
// count + 1 lines.
const Shipped ShippedCatalogues[] = {
    {1, "DMC", "DMC", 489},
    {2, "Anchor", "ANC", 445},
    {3, "Madeira", "MAD", 369},
    {4, "Coats", "JPC", 288},
    {5, "Appleton", "APP", 0},
    {6, "Paterna", "PAT", 0},
    {7, "DMC_Wool", "DMW", 470},
    {8, "MillHill_Beads", "MHB", 0},
    {9, "Anchor_Tapisserie", "ANT", 474},
    {10, "Custom", "", 0},
};

QString shippedFile(int number) {
  // Catalogue numbers count from 1, hence number - 1 into the table: 1 gives builtAppDir() +
  // "THREADS/DMC.Threads".
  return builtAppDir() + "THREADS/" + catalogueTable()[size_t(number - 1)].fileName + ".Threads";
}

class ThreadCatalogueTest : public AppTest {};

TEST_F(ThreadCatalogueTest, EveryShippedCatalogueReadsBackToItsCsv) {
  for (const Shipped& s : ShippedCatalogues) {
    SCOPED_TRACE(s.csv);
    const ThreadCatalogue read = readCatalogueFile(shippedFile(s.number));
    const auto expected = expectedFromCsv(s.csv, s.code);
    // The size assertions come before the loop, so indexing read.threads by the expected list's
    // positions cannot run past its end.
    ASSERT_EQ(int(read.threads.size()), s.count);
    ASSERT_EQ(read.threads.size(), expected.size());
    EXPECT_EQ(read.skipped, 0);
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(read.threads[i].number, expected[i].number) << i;
      EXPECT_EQ(read.threads[i].name, expected[i].name) << i;
      EXPECT_EQ(read.threads[i].colour, expected[i].colour) << i;
    }
  }
}

TEST_F(ThreadCatalogueTest, ShippedFilesAreCrLfTextEndedByAStopRecord) {
  for (const Shipped& s : ShippedCatalogues) {
    QFile file(shippedFile(s.number));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << s.csv;
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\"STOP\",\"\",0\r\n")) << s.csv;
    // Equal counts of "\n" and "\r\n" mean no line ends in a bare LF.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << s.csv;
    // One CRLF line per thread plus one for the STOP record.
    EXPECT_EQ(bytes.count("\r\n"), s.count + 1) << s.csv;
  }
}

TEST_F(ThreadCatalogueTest, NumbersArePaddedToTenWithTheMakersCode) {
  const struct {
    int catalogue;
    int position;  // -1: the last
    const char* number;
  } cases[] = {
      {1, 0, "DMC  BLANC"}, {1, 1, "DMC   ECRU"}, {1, 2, "DMC     01"}, {1, -1, "DMC   5200"},
      {2, 0, "ANC      1"}, {3, 0, "MAD  Black"}, {3, 3, "MAD    101"}, {4, 0, "JPC   1001"},
      {7, 0, "DMW  BLANC"}, {7, 3, "DMW   7008"}, {9, 0, "ANT   8000"},
  };
  ThreadCatalogues all;
  all.load(DataPlaces(builtAppDir()));
  for (const auto& c : cases) {
    const auto& threads = all.catalogue(c.catalogue).threads;
    ASSERT_FALSE(threads.empty());
    // Position -1 picks the last entry; in DMC that is the former B5200, now "DMC   5200".
    const size_t i = c.position < 0 ? threads.size() - 1 : size_t(c.position);
    EXPECT_EQ(threads[i].number, c.number);
  }
  const auto& dmc = all.catalogue(1).threads;
  // Returns an iterator, so EXPECT_LT below compares list positions; a missing number would give
  // end() and break the ordering checks.
  auto at = [&](const char* n) {
    return std::find_if(dmc.begin(), dmc.end(), [&](const auto& t) { return t.number == n; });
  };
  EXPECT_LT(at("DMC    150"), at("DMC   3865"));
  EXPECT_LT(at("DMC   3865"), at("DMC   5200")) << "B5200 stands among the numbers as 5200";
  // text() joins the stored number, one space and the name.
  EXPECT_EQ(at("DMC    310")->text(), "DMC    310 Black");
}

// Start-up names the places; a catalogue is read when first asked for, so a
// list the user adds before opening the thread box is the one shown.
TEST_F(ThreadCatalogueTest, ACatalogueIsReadWhenFirstAskedFor) {
  const DataPlaces places(appDir_);
  ThreadCatalogues all;
  // load only records the folders, so the file written below, after load, is still the one read.
  all.load(places);
  const QString own = places.writable() + "THREADS/Custom.Threads";
  QDir().mkpath(QFileInfo(own).path());
  QFile file(own);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\"7\",\"Mine\",255\r\n");
  file.close();
  // The first request reads the file, and the user's folder wins over the program's.
  const ThreadCatalogue& custom = all.catalogue(10);
  ASSERT_EQ(custom.threads.size(), 1u);
  EXPECT_EQ(custom.threads[0].name, "Mine");
  // The same address shows the cached slot is returned rather than the file being read again.
  EXPECT_EQ(&all.catalogue(10), &custom) << "read once";
  // Numbers outside 1..10 give the shared empty catalogue.
  EXPECT_TRUE(all.catalogue(0).threads.empty());
}

TEST_F(ThreadCatalogueTest, AUsersCatalogueIsCappedAndLongNumbersAreSkipped) {
  QByteArray text;
  // Twelve characters, over MaxThreadNumberLength, so this record is skipped and does not count
  // toward the cap.
  text += "\"MY-NUMBER-11\",\"Too long\",0\r\n";
  for (int i = 1; i <= MaxCatalogueThreads + 3; ++i)
    text += QStringLiteral("\"%1\",\"Mine %1\",%2\r\n").arg(i).arg(i).toLatin1();
  // The record after STOP is neither read nor counted as skipped, so skipped is 1 long number plus
  // 3 records over the cap, which makes 4.
  text += "\"STOP\",\"\",0\r\n\"after\",\"not read\",0\r\n";
  writeFile("THREADS/Custom.Threads", text);
  const ThreadCatalogue read = readCatalogueFile(appDir_ + "THREADS/Custom.Threads");
  ASSERT_EQ(int(read.threads.size()), MaxCatalogueThreads);
  EXPECT_EQ(read.skipped, 4) << "one too long, three beyond the cap";
  // "1" right-justified to ten characters.
  EXPECT_EQ(read.threads[0].number, "         1") << "padded as the shipped numbers are";
  EXPECT_EQ(read.threads[0].trimmedNumber(), "1");
  EXPECT_EQ(read.path, appDir_ + "THREADS/Custom.Threads");
}

TEST_F(ThreadCatalogueTest, ColoursAreMaskedAndAMissingFileIsEmpty) {
  // 4278190335 is 0xFF0000FF and masks to 0xFF; -1 masks to 0xFFFFFF. Both are read as 64-bit
  // values before masking.
  writeFile("THREADS/x.Threads", "\"A\",\"a\",4278190335\r\n\"B\",\"b\",-1\r\n");
  const ThreadCatalogue read = readCatalogueFile(appDir_ + "THREADS/x.Threads");
  ASSERT_EQ(read.threads.size(), 2u);
  EXPECT_EQ(read.threads[0].colour, 0xFF);
  EXPECT_EQ(read.threads[1].colour, 0xFFFFFF);
  // A file that does not exist gives an empty catalogue, not an error.
  EXPECT_TRUE(readCatalogueFile(appDir_ + "THREADS/none.Threads").threads.empty());
}

TEST_F(ThreadCatalogueTest, DarkThreadsGetWhiteText) {
  const struct {
    int32_t colour;
    bool white;
  } cases[] = {{0x5A5A5A, true},   // grey 90
               {0x5B5B5B, false},  // grey 91
               {0x5B5A59, true},   // a mean of 90 in whole numbers
               {0x000000, true},           {0xFFFFFF, false},
               {int32_t(0xFF5A5A5A), true}};  // only the low 24 bits are a colour
  for (const auto& c : cases) EXPECT_EQ(whiteTextOn(c.colour), c.white) << std::hex << c.colour;
}

}  // namespace
}  // namespace wz::test
