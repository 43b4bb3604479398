/*
 * Checks the chart format from both sides. encodeChartHead must place each field at a fixed
 * offset. readChart must accept whole charts, including old version 100 ones, and refuse foreign
 * bytes, other versions, damaged values and cut files. saveChartFile must keep the old file
 * whenever a write fails. Helpers build a header, sample lists and an engine block by hand, and
 * i32At and f32At read little-endian fields back for comparison.
 */
#include "chart_file.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstring>

#include "app_fixture.h"
#include "chart_bytes.h"
#include "chart_save.h"
#include "engine.h"
#include "engine_values.h"
#include "file_preview.h"
#include "file_size_limit.h"

namespace wz::test {
namespace {

constexpr int PaletteLength = 34102;

// Bytes are assembled low byte first: 01 02 00 00 reads 513.
int32_t i32At(const QByteArray& b, qsizetype at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b[at + i])) << (8 * i);
  return int32_t(v);
}
float f32At(const QByteArray& b, qsizetype at) {
  const int32_t raw = i32At(b, at);
  float f;
  // Reinterprets the stored bits as a float, so 0x41900000 reads 18.0.
  std::memcpy(&f, &raw, 4);
  return f;
}

// An engine block as the engine writes it: MaxPal threads, `columns` whole
// columns with cell (x, y) = (colour, 0, direction) where given.
QByteArray engineBlock(int16_t maxPal, int columns, std::vector<std::array<int, 4>> cells = {}) {
  // The layout is an int32 palette length, a palette whose first two bytes hold MaxPal, an int32
  // grid length, and then 3000-byte columns of 3-byte cells. Cell (2, 3) of the sample lies at 8 +
  // 34102 + 6000 + 9.
  QByteArray block(8 + PaletteLength + columns * 3000, '\0');
  putI32(block, 0, PaletteLength);
  putI16(block, 4, maxPal);
  putI32(block, 4 + PaletteLength, columns * 3000);
  for (const auto& [x, y, colour, direction] : cells) {
    const qsizetype at = 8 + PaletteLength + x * 3000 + y * 3;
    block[at] = char(colour);
    block[at + 2] = char(direction);
  }
  return block;
}

ChartHeader header(int16_t w = 60, int16_t h = 40) {
  ChartHeader head;
  head.comments = "  A rose  ";
  head.footerCredit = "Credit";
  head.footerMaker = "Maker";
  head.footerPage = "Page %d";
  head.holesPerInch = 18;
  head.width = w;
  head.height = h;
  head.gridColour = 0x123456;
  return head;
}

struct Sample {
  BackStitches lines;
  FrenchKnots knots;
  Sample() {
    lines.Add("", 1, 1, 5, 5, 2);
    lines.Add("", 0, 40, 60, 0, 1);
    knots.Add("", 2.5f, 3, 1, 0);
    knots.Add("", 10, 10, 2, -1);
    knots.Add("", 59.5f, 39.5f, 1, 0);
  }
  QByteArray chart(const ChartHeader& h = header()) const {
    // The one marked cell uses colour 1, within MaxPal 2, so the sample reads as undamaged.
    return encodeChartHead(h, lines, knots) + engineBlock(2, 3, {{{2, 3, 1, 0}}});
  }
};

TEST(ChartFile, HeaderFieldsStandAtTheirOffsets) {
  const Sample s;
  const QByteArray b = encodeChartHead(header(), s.lines, s.knots);
  // The head is 711 fixed bytes plus 18 for each line and 12 for each knot, and its first int32,
  // the offset of the block, equals that size.
  EXPECT_EQ(b.size(), 783) << "711 + 2 x 18 + 3 x 12";
  EXPECT_EQ(i32At(b, 0), 783);
  EXPECT_EQ(b.mid(4, 21), "Weftanza Studio Chart");
  EXPECT_EQ(i32At(b, 25), 200);
  EXPECT_EQ(b.mid(29, 512), QByteArray("  A rose  ") + QByteArray(502, ' '));
  EXPECT_EQ(b.mid(541, 50), QByteArray("Credit") + QByteArray(44, ' '));
  EXPECT_EQ(b.mid(591, 5), "Maker");
  EXPECT_EQ(b.mid(641, 7), "Page %d");
  EXPECT_EQ(f32At(b, 691), 18.0f);
  // Width and height are 16-bit fields, so only the low half of each int32 read is compared.
  EXPECT_EQ(i32At(b, 695) & 0xFFFF, 60);
  EXPECT_EQ(i32At(b, 697) & 0xFFFF, 40);
  EXPECT_EQ(i32At(b, 699), 0x123456);
  EXPECT_EQ(i32At(b, 703), 2);
  // The knot count follows the two 18-byte lines: 707 + 36 = 743, with the knots starting at 747.
  EXPECT_EQ(i32At(b, 707 + 36), 3);
}

TEST(ChartFile, TextsAreLatin1CutAndPaddedToTheirFields) {
  ChartHeader h = header();
  // Latin-1 gives each é one byte, so 600 of them are cut to exactly 512 bytes.
  h.comments = QString(600, QChar(0xE9));  // é: one byte each, never split
  h.footerMaker = "  Stitched by Zoë  ";
  const QByteArray b = encodeChartHead(h, {}, {});
  EXPECT_EQ(b.mid(29, 512), QByteArray(512, char(0xE9)));
  const ChartReading r = readChart(b);
  ASSERT_EQ(r.problem, ChartProblem::None);
  EXPECT_EQ(r.contents->header.comments, QString(512, QChar(0xE9)));
  // The footer comes back without its blanks, whereas the comments keep their padding, as the
  // whole-chart test shows.
  EXPECT_EQ(r.contents->header.footerMaker, QString("Stitched by Zo\u00eb"));
}

TEST(ChartFile, AWrittenChartReadsBackWhole) {
  const Sample s;
  const ChartReading r = readChart(s.chart());
  ASSERT_EQ(r.problem, ChartProblem::None);
  const ChartContents& c = *r.contents;
  EXPECT_EQ(c.header.comments, QString("  A rose  ") + QString(502, ' '));
  EXPECT_EQ(c.header.footerPage, "Page %d");
  EXPECT_EQ(c.header.holesPerInch, 18.0f);
  EXPECT_EQ(c.header.gridColour, 0x123456);
  EXPECT_TRUE(c.hasBlock);
  EXPECT_EQ(c.lines.count(), 2);
  EXPECT_EQ(c.knots.count(), 3);
  EXPECT_EQ(encodeChartHead(c.header, c.lines, c.knots),
            encodeChartHead(header(), s.lines, s.knots));
}

TEST(ChartFile, Version100ChartsLoadWithoutFooters) {
  // Both with and without an engine block: an old chart without one reads with hasBlock false.
  for (const QByteArray& block : {QByteArray(), engineBlock(1, 1, {{{0, 0, 1, 2}}})}) {
    const ChartReading r = readChart(oldChart(block));
    ASSERT_EQ(r.problem, ChartProblem::None);
    EXPECT_EQ(r.version, 100);
    EXPECT_EQ(r.contents->header.width, 30);
    EXPECT_EQ(r.contents->header.holesPerInch, 11.0f);
    EXPECT_EQ(r.contents->header.gridColour, 255);
    EXPECT_EQ(r.contents->hasBlock, !block.isEmpty());
  }
}

TEST(ChartFile, ForeignFilesAndOtherVersionsAreRefused) {
  const QByteArray good = Sample().chart();
  QByteArray oneLetter = good;
  // Offset 13 is the first letter of "Studio", so changing its case alone makes the file foreign.
  oneLetter[4 + 9] = 's';  // "studio"
  EXPECT_EQ(readChart(oneLetter).problem, ChartProblem::NotAChart);
  EXPECT_EQ(readChart({}).problem, ChartProblem::NotAChart);
  EXPECT_EQ(readChart("GIF89a").problem, ChartProblem::NotAChart);
  QByteArray v300 = good;
  putI32(v300, 25, 300);
  const ChartReading r = readChart(v300);
  EXPECT_EQ(r.problem, ChartProblem::BadVersion);
  // The refused version is still reported, so the caller can name it.
  EXPECT_EQ(r.version, 300);
}

// Every field the reader checks, one bad value at a time.
TEST(ChartFile, ValuesOutOfRangeMakeTheFileDamaged) {
  const Sample s;
  const QByteArray head = encodeChartHead(header(), s.lines, s.knots);
  const QByteArray good = s.chart();
  const qsizetype block = head.size();
  // The block starts right after the head, and its grid after the 8 length bytes and the palette.
  const qsizetype grid = block + 8 + PaletteLength;
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
  } cases[] = {
      {"width 0", [](QByteArray& b) { putI16(b, 695, 0); }},
      {"height 1000", [](QByteArray& b) { putI16(b, 697, 1000); }},
      {"holes per inch 0", [](QByteArray& b) { putI32(b, 691, 0); }},
      {"holes per inch 200", [](QByteArray& b) { putI32(b, 691, 0x43480000); }},
      {"holes per inch NaN", [](QByteArray& b) { putI32(b, 691, 0x7FC00000); }},
      {"negative line count", [](QByteArray& b) { putI32(b, 703, -1); }},
      {"huge line count", [](QByteArray& b) { putI32(b, 703, 0x7FFFFFFF); }},
      {"knot count past the block", [](QByteArray& b) { putI32(b, 743, 4); }},
      {"offset past the end", [](QByteArray& b) { putI32(b, 0, int32_t(b.size()) + 1); }},
      {"offset inside the lists", [](QByteArray& b) { putI32(b, 0, 720); }},
      {"negative offset", [](QByteArray& b) { putI32(b, 0, -5); }},
      {"line colour above MaxPal", [block](QByteArray& b) { putI16(b, block + 4, 1); }},
      {"palette length", [block](QByteArray& b) { putI32(b, block, PaletteLength - 1); }},
      {"MaxPal 91", [block](QByteArray& b) { putI16(b, block + 4, 91); }},
      {"grid length not whole columns", [grid](QByteArray& b) { putI32(b, grid - 4, 2999); }},
      {"grid length past the end", [grid](QByteArray& b) { putI32(b, grid - 4, 4 * 3000); }},
      {"cell colour above MaxPal", [grid](QByteArray& b) { b[grid + 3000 + 3] = 3; }},
      {"cell direction 3", [grid](QByteArray& b) { b[grid + 2] = 3; }},
  };
  ASSERT_EQ(readChart(good).problem, ChartProblem::None);
  for (const Case& c : cases) {
    QByteArray bad = good;
    c.damage(bad);
    EXPECT_EQ(readChart(bad).problem, ChartProblem::Damaged) << c.what;
  }
}

// A paste puts lines and marks wherever they fall and a crop keeps them, so
// a chart the program saved may hold some off its design: it opens whole.
TEST(ChartFile, LinesAndMarksOffTheDesignAreKept) {
  QByteArray chart = Sample().chart();
  // 0x42C80000 is 100.0f, written into a coordinate field of the second 18-byte line.
  putI32(chart, 707 + 18 + 8, 0x42C80000);  // the second line starts at y 100
  // 0xC0000000 is -2.0f, the first knot's X at 747.
  putI32(chart, 747, 0xC0000000);           // the first knot at x -2
  const ChartReading r = readChart(chart);
  ASSERT_EQ(r.problem, ChartProblem::None);
  // Items are numbered from 1, so Item(2) is the line changed above.
  EXPECT_EQ(r.contents->lines.Item(2).y1, 100.0f);
  EXPECT_EQ(r.contents->knots.Item(1).X, -2.0f);
}

TEST(ChartFile, EveryCutOfAChartIsRefusedAndRandomBytesNeverCrash) {
  const Sample s;
  const QByteArray good = s.chart();
  const qsizetype lists = encodeChartHead(header(), s.lines, s.knots).size();
  // Every cut through the first 1000 bytes, which cover the whole head, is tried, then one every
  // 997 bytes through the block.
  for (qsizetype n = 0; n < good.size(); n += n < 1000 ? 1 : 997) {
    // Cut exactly after the lists, it is a whole chart without a block.
    EXPECT_EQ(readChart(good.left(n)).problem == ChartProblem::None, n == lists) << n;
  }
  // A fixed seed makes each run repeat the same noise. It is limited to the first 1000 bytes,
  // where the head's counts and offsets lie.
  QRandomGenerator random(7);
  for (int round = 0; round < 300; ++round) {
    QByteArray noisy = good;
    for (int i = 0; i < 8; ++i)
      noisy[random.bounded(int(noisy.size() < 1000 ? noisy.size() : 1000))] =
          char(random.generate());
    readChart(noisy);  // any outcome but a crash
  }
}

class ChartSaveTest : public AppTest {
 protected:
  QByteArray read(const QString& name) {
    QFile f(appDir_ + name);
    // A missing file reads as "missing", so it cannot pass for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
  }
  // Hidden files are listed too, so a dot-named temporary file left behind would show.
  QStringList files() { return QDir(appDir_).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(ChartSaveTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  writeFile("Rose.CHART", "the old chart");
  const QByteArray head = encodeChartHead(header(), {}, {});
  const SaveOutcome failed =
      saveChartFile(appDir_ + "Rose.CHART", head, [](const QString&) { return false; });
  EXPECT_FALSE(failed.saved);
  EXPECT_FALSE(failed.reason.isEmpty());
  EXPECT_EQ(read("Rose.CHART"), "the old chart");
  EXPECT_EQ(files(), QStringList{"Rose.CHART"});

  EXPECT_FALSE(saveChartFile(appDir_ + "no/such/folder/Rose.CHART", head).saved);

  // The writer appends to the path it is given, and the chart is expected to hold the head
  // followed by that block.
  const SaveOutcome saved = saveChartFile(appDir_ + "Rose.CHART", head, [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::Append) && f.write("BLOCK") == 5;
  });
  EXPECT_TRUE(saved.saved);
  EXPECT_EQ(read("Rose.CHART"), head + "BLOCK");
  EXPECT_EQ(files(), QStringList{"Rose.CHART"});
}

// A full disk, met by the program's part or by the engine's block: the
// chart on disk stays.
TEST_F(ChartSaveTest, AWriteCutShortByAFullDiskFailsAndKeepsTheOldFile) {
  writeFile("Rose.CHART", "the old chart");
  const QByteArray head = encodeChartHead(header(), {}, {});
  eng::SetMaxPal(eng::v16(2));  // so that the engine appends its block
  // A limit of 16 bytes stops the head, while head + 100 stops the engine's block, which is far
  // longer. Each limit holds only for its own save.
  for (const qint64 limit : {qint64(16), qint64(head.size()) + 100}) {
    FileSizeLimit full{rlim_t(limit)};
    EXPECT_FALSE(saveChartFile(appDir_ + "Rose.CHART", head).saved) << limit;
  }
  EXPECT_EQ(read("Rose.CHART"), "the old chart");
  EXPECT_EQ(files(), QStringList{"Rose.CHART"});
}

TEST(ThumbnailName, EndsInChartInAnyCase) {
  // The ".CHART" suffix is matched in any letter case and replaced by ".BMP"; any other suffix
  // gives nullopt.
  EXPECT_EQ(thumbnailFileName("/c/Rose.CHART"), "/c/Rose.BMP");
  EXPECT_EQ(thumbnailFileName("/c/Rose.chart"), "/c/Rose.BMP");
  EXPECT_EQ(thumbnailFileName("/c/Rose.png"), std::nullopt);
}

}  // namespace
}  // namespace wz::test
