/*
 * Tests drawChartPage on one page of a fake design by checking the drawing operations it records.
 * The tests cover each print style, the heavy grid lines, clipping to the page and the centre
 * markers. Where poppler's pdftoppm is installed, they also check the colours of a PDF rendered
 * back to pixels.
 */
#include "chart_page.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <map>

#include "page_output.h"
#include "poppler.h"
#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::opsOf;
using test::textsOf;

// A design held in a map: every cell a full stitch of thread 1 unless set.
class FakeDesign : public ChartSource {
 public:
  // Keyed by (x, y) cell position in the area.
  std::map<std::pair<int, int>, StitchCellData> cells;
  std::vector<QLineF> backstitches;  // grid-line coordinates

  StitchCellData cell(int x, int y) const override {
    const auto it = cells.find({x, y});
    return it != cells.end() ? it->second : StitchCellData{1, 0, 0};
  }
  // Thread 1's colour is 0x10 and its symbol colour 0x20, which the PDF tests read back as red 16
  // and red 32.
  int32_t colour(int entry) const override { return entry * 0x10; }
  int32_t symbolColour(int entry) const override { return entry * 0x20; }
  // Thread 1 prints as "B".
  int symbol(int entry) const override { return 'A' + entry; }
  int strands(int) const override { return 2; }
  // Each line is moved from the area's top-left corner to the page offsets and scaled by the grid;
  // the top offset comes before the left offset.
  void drawBackstitches(PrintCanvas& canvas, int16_t left, int16_t top, double topOffset,
                        double leftOffset, double, double grid) const override {
    for (const QLineF& l : backstitches)
      canvas.line(leftOffset + (l.x1() - left) * grid, topOffset + (l.y1() - top) * grid,
                  leftOffset + (l.x2() - left) * grid, topOffset + (l.y2() - top) * grid);
  }
  void drawKnots(PrintCanvas&, int16_t, int16_t, double, double, double, double,
                 bool) const override {}
};

class ChartPageTest : public ::testing::Test {
 protected:
  const RecordedPage& draw(int width, int height, int pageIndex = 0) {
    // The layout at 14 per inch without the key strip gives the Left, Top and C values below.
    const auto sizes = *get_sizes(doc_.page(), 14, false);
    const PrintArea area{0, 0, width - 1, height - 1};
    const Pagination pages = paginate(width, height, sizes);
    doc_.startDoc();
    // The page drawn is chosen by index in paginate's down-then-right order.
    drawChartPage(doc_, design_, area, pages.pages.at(pageIndex), sizes, options_);
    doc_.endDoc();
    return doc_.recordedPage(0);
  }

  // The recorded document as a PDF, rendered back to pixels by poppler.
  QImage rendered(int dpi) const {
    QTemporaryDir dir;
    // pdftoppm's -singlefile writes the image as chart.png, which is the file loaded here.
    if (!writePdf(doc_, dir.filePath("chart.pdf"), 0, 0)) return {};
    test::runTool("pdftoppm", {"-r", QString::number(dpi), "-singlefile", "-png",
                               dir.filePath("chart.pdf"), dir.filePath("chart")});
    return QImage(dir.filePath("chart.png"));
  }

  // The margins and cell size get_sizes gives this document at 14 per inch, in twips.
  static constexpr int32_t Left = 1440, Top = 1440, C = 102;
  FakeDesign design_;
  ChartOptions options_;
  PrintDocument doc_;
};

TEST_F(ChartPageTest, ColourBlocksFillFullCellsAndHalfTriangles) {
  design_.cells[{0, 0}] = {2, 3, 2};
  design_.cells[{1, 0}] = {4, 0, 1};
  design_.cells[{2, 0}] = {0, 0, 0};
  options_.style = 0;
  options_.centre = false;
  const RecordedPage& page = draw(12, 10);
  // Of 12 × 10 = 120 cells, the three that were set are not drawn as whole blocks.
  EXPECT_EQ(opsOf<RectOp>(page).size(), 117u);
  const auto triangles = opsOf<PolygonOp>(page);
  ASSERT_EQ(triangles.size(), 3u);
  // The first triangle is the top-left half of cell (0, 0).
  EXPECT_EQ(triangles[0].points,
            QPolygon({QPoint(Left, Top), QPoint(Left + C, Top), QPoint(Left, Top + C)}));
  EXPECT_TRUE(textsOf(page).isEmpty());
}

TEST_F(ChartPageTest, SymbolsAreTextWithHalvesSmaller) {
  design_.cells[{0, 0}] = {2, 3, 2};
  options_.style = 1;
  options_.centre = false;
  const RecordedPage& page = draw(12, 10);
  const QStringList texts = textsOf(page);
  // The 119 unset cells print thread 1's "B"; cell (0, 0) prints the other two texts.
  EXPECT_EQ(texts.size(), 121);
  EXPECT_EQ(texts.count("B"), 119);  // thread 1
  const auto fonts = opsOf<FontOp>(page);
  EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [](const FontOp& f) {
    return f.size == 36;  // 3 points × 0.6
  }));
}

TEST_F(ChartPageTest, StitchesIgnoreTheGrid) {
  options_.style = 4;
  options_.centre = false;
  // 120 cells of two legs each give 240 lines, and no grid line is drawn even though grid lines
  // are on by default.
  EXPECT_EQ(opsOf<LineOp>(draw(12, 10)).size(), 240u);  // two legs a cell, no grid
}

TEST_F(ChartPageTest, HeavyGridLinesCountFromTheAreaCorner) {
  options_.style = 1;
  options_.centre = false;
  // Ten rows fit on one page down, so page index 1 is page column 1.
  const RecordedPage& page = draw(200, 10, 1);  // the second page column starts at 87
  std::vector<int> heavy;
  int width = 0;
  for (const PrintOp& op : page.ops) {
    if (const auto* p = std::get_if<PenOp>(&op)) width = p->width;
    const auto* l = std::get_if<LineOp>(&op);
    // A vertical line drawn with a 20-wide pen counts as heavy; its page x is turned into a
    // grid-line index.
    if (l && l->from.x() == l->to.x() && width == 20) heavy.push_back((l->from.x() - Left) / C);
  }
  // Heavy lines fall on every tenth line of the whole area, 90, 100 … 170, which is 3, 13 … 83
  // from the page's corner at 87.
  EXPECT_EQ(heavy, std::vector<int>({3, 13, 23, 33, 43, 53, 63, 73, 83}));
}

TEST_F(ChartPageTest, WhatLiesOnOtherPagesIsLeftOut) {
  options_.style = 0;
  options_.centre = false;
  design_.backstitches = {QLineF(1, 1, 3, 3), QLineF(150, 2, 160, 2), QLineF(85, 5, 90, 5)};
  const RecordedPage& page = draw(200, 10);
  const auto lines = opsOf<LineOp>(page);
  const auto crossing = std::count_if(lines.begin(), lines.end(), [](const LineOp& l) {
    return l.from.y() == l.to.y() && l.from.y() == Top + 5 * C && l.from.x() == Left + 85 * C;
  });
  EXPECT_EQ(crossing, 1);  // kept, and clipped when drawn
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                           [](const LineOp& l) { return l.from.x() > Left + 88 * C; }));
}

struct CentreCase {
  int width, height, page;
  // An empty value means that side expects no marker.
  std::optional<int> column, row;  // grid lines marked, from the page's corner
};

class CentreMarkers : public ChartPageTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(CentreMarkers, PointAtTheMiddleGridLines) {
  options_.style = 4;
  const CentreCase& c = GetParam();
  const auto triangles = opsOf<PolygonOp>(draw(c.width, c.height, c.page));
  size_t expected = 0;
  if (c.column) {
    ASSERT_GT(triangles.size(), expected);
    // The column marker's third point touches the top edge at the centre line; the row marker's
    // second point touches the left edge.
    EXPECT_EQ(triangles[expected++].points[2], QPoint(Left + *c.column * C, Top));
  }
  if (c.row) {
    ASSERT_GT(triangles.size(), expected);
    EXPECT_EQ(triangles[expected++].points[1], QPoint(Left, Top + *c.row * C));
  }
  EXPECT_EQ(triangles.size(), expected);
  // The last pen set on the page is at most 1 wide after the markers.
  EXPECT_LE(opsOf<PenOp>(doc_.recordedPage(0)).back().width, 1);  // sharp, whatever came before
}

// Centre lines are 5 for 10 cells and 6 for 12. For 200 wide the line is 100, which is off page 0
// and 13 along page 1 (which starts at 87). For 174 wide the line is 87, the edge shared by both
// pages, so each page marks it.
INSTANTIATE_TEST_SUITE_P(Areas, CentreMarkers,
                         ::testing::Values(CentreCase{10, 10, 0, 5, 5}, CentreCase{12, 12, 0, 6, 6},
                                           CentreCase{200, 10, 0, std::nullopt, 5},
                                           CentreCase{200, 10, 1, 100 - 87, 5},
                                           CentreCase{174, 10, 0, 87, 5},
                                           CentreCase{174, 10, 1, 0, 5}));

TEST_F(ChartPageTest, CellCentresInThePdfHaveTheStyleColour) {
  if (!test::haveTools({"pdftoppm"})) GTEST_SKIP() << "poppler-utils are not installed";
  const std::pair<int, QColor> cases[] = {
      {0, QColor(16, 0, 0)}, {3, QColor(32, 0, 0)}, {4, QColor(16, 0, 0)}};
  for (const auto& [style, colour] : cases) {
    options_.style = style;
    draw(12, 10);
    const QImage image = rendered(144);
    ASSERT_FALSE(image.isNull());
    // The middle of the cell, or beside the symbol where one is printed.
    const double inside = style == 3 ? 88 : C / 2.0;
    for (int cell : {0, 5, 11}) {
      const double x = Left + cell * C + inside, y = Top + 3 * C + inside;
      // At 144 dpi one pixel is 1440 / 144 = 10 twips.
      const QColor got = image.pixelColor(qRound(x / 10), qRound(y / 10));
      // The sum of the channel differences may be at most 6.
      EXPECT_LE(std::abs(got.red() - colour.red()) + std::abs(got.green() - colour.green()) +
                    std::abs(got.blue() - colour.blue()),
                6)
          << "style " << style << " cell " << cell << " " << got.name().toStdString();
    }
  }
}

// The symbol styles print a glyph in each cell: its darkest ink is black in
// black symbols and the thread's symbol colour in colour symbols.
TEST_F(ChartPageTest, SymbolInkInThePdfHasTheStyleColour) {
  if (!test::haveTools({"pdftoppm"})) GTEST_SKIP() << "poppler-utils are not installed";
  const std::pair<int, QColor> cases[] = {{1, QColor(0, 0, 0)}, {2, QColor(32, 0, 0)}};
  for (const auto& [style, colour] : cases) {
    options_.style = style;
    // With grid lines off, only the glyph can be dark inside the cell.
    options_.grid = false;
    draw(12, 10);
    const QImage image = rendered(576);
    ASSERT_FALSE(image.isNull());
    // At 576 dpi a twip is 0.4 pixels, so each step of 1 / scale = 2.5 twips moves one pixel.
    const double scale = 576.0 / 1440;
    for (int cell : {0, 5, 11}) {
      const double x0 = Left + cell * C, y0 = Top + 3 * C;
      QColor darkest = Qt::white;
      // Only the middle 70% of the cell is scanned, away from its edges.
      for (double y = y0 + C * 0.15; y < y0 + C * 0.85; y += 1 / scale)
        for (double x = x0 + C * 0.15; x < x0 + C * 0.85; x += 1 / scale) {
          const QColor c = image.pixelColor(qRound(x * scale), qRound(y * scale));
          if (c.red() + c.green() + c.blue() < darkest.red() + darkest.green() + darkest.blue())
            darkest = c;
        }
      // The darkest pixel may differ from the expected ink by 12 summed over the channels.
      EXPECT_LE(std::abs(darkest.red() - colour.red()) +
                    std::abs(darkest.green() - colour.green()) +
                    std::abs(darkest.blue() - colour.blue()),
                12)
          << "style " << style << " cell " << cell << " " << darkest.name().toStdString();
    }
  }
}

}  // namespace
}  // namespace wz::print
