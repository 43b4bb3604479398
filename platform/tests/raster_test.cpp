/*
 * Tests the raster helpers by turning their output into point lists or character pictures:
 * lineDDA's points, ellipseSpans' runs, ellipseCells' cells and floodFillSurface's effect on an
 * image. Pictures use '#' for a drawn cell and '.' elsewhere, so expected shapes read as text, and
 * symmetry is checked by comparing each row with its reverse and with its mirror row.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Collects every point the callback reports, in the order given.
Points linePoints(int x1, int y1, int x2, int y2) {
  Points p;
  lineDDA(x1, y1, x2, y2, [&p](int x, int y) { p.push_back({x, y}); });
  return p;
}

TEST(LineDDA, IncludesTheFirstPointAndLeavesOutTheLast) {
  // Equal ends give no points at all.
  EXPECT_EQ(linePoints(2, 2, 2, 2), Points{});
  EXPECT_EQ(linePoints(0, 0, 3, 0), (Points{{0, 0}, {1, 0}, {2, 0}}));
  // Three points, one per step along the longer x axis.
  EXPECT_EQ(linePoints(0, 0, 3, 1).size(), 3u);
  // A backward diagonal starts at its first point and stops before (2, 2).
  EXPECT_EQ(linePoints(5, 5, 2, 2), (Points{{5, 5}, {4, 4}, {3, 3}}));
}

TEST(LineDDA, StepsAreEightConnectedAndEndNextToTheLastPoint) {
  // Ends cover a reversed line, a steep one, negative coordinates and an exact diagonal.
  const int ends[][4] = {{0, 0, 7, 3}, {7, 3, 0, 0}, {0, 0, -3, 9}, {4, -2, -6, -5}, {0, 0, 5, 5}};
  for (const auto& e : ends) {
    Points p = linePoints(e[0], e[1], e[2], e[3]);
    // Appending the end point lets the loop also check the last step lands next to it.
    p.push_back({e[2], e[3]});
    // Steps equal the larger of |dx| and |dy|; for (0, 0, 7, 3) that is 7 points plus the end.
    ASSERT_EQ(int(p.size()) - 1, std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1])));
    for (std::size_t i = 1; i < p.size(); ++i) {
      EXPECT_LE(std::abs(p[i].first - p[i - 1].first), 1);
      EXPECT_LE(std::abs(p[i].second - p[i - 1].second), 1);
    }
  }
}

std::vector<std::string> ellipsePicture(int w, int h) {
  std::vector<std::string> rows(std::size_t(h), std::string(std::size_t(w), '.'));
  // Each span is row y with the half-open run x0 to x1.
  ellipseSpans(0, 0, w, h, [&rows](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) rows[std::size_t(y)][std::size_t(x)] = '#';
  });
  return rows;
}

TEST(EllipseSpans, AnEmptyBoxGivesNothing) {
  int spans = 0;
  // Read as two corners, as ellipsePicture's (0, 0, w, h) also allows, (1, 0)-(1, 1) has no width
  // and (0, 3)-(5, 3) no height.
  ellipseSpans(1, 0, 1, 1, [&spans](int, int, int) { ++spans; });
  ellipseSpans(0, 3, 5, 3, [&spans](int, int, int) { ++spans; });
  EXPECT_EQ(spans, 0);
}

TEST(EllipseSpans, AreSymmetricAndStayInTheBox) {
  // Widths 1 to 23 and heights 1, 4, …, 22 mix odd and even sizes.
  for (int w = 1; w <= 23; ++w) {
    for (int h = 1; h <= 23; h += 3) {
      const auto rows = ellipsePicture(w, h);
      for (int y = 0; y < h; ++y) {
        const std::string& r = rows[std::size_t(y)];
        EXPECT_EQ(r, std::string(r.rbegin(), r.rend())) << w << "x" << h << " row " << y;
        EXPECT_EQ(r, rows[std::size_t(h - 1 - y)]) << w << "x" << h << " row " << y;
      }
    }
  }
}

TEST(EllipseSpans, DrawARoundShape) {
  const std::vector<std::string> expected = {
      "...#####...", ".#########.", "###########", "###########",
      "###########", ".#########.", "...#####...",
  };
  // An 11x7 box: the widest rows touch both sides, the top and bottom rows keep 5 middle cells.
  EXPECT_EQ(ellipsePicture(11, 7), expected);
}

std::vector<std::string> cellPicture(int w, int h, bool outline) {
  std::vector<std::string> rows(std::size_t(h), std::string(std::size_t(w), '.'));
  // at() throws for any cell outside the box, failing the test instead of writing past a row.
  ellipseCells(w, h, outline,
               [&rows](int x, int y) { rows.at(std::size_t(y)).at(std::size_t(x)) = '#'; });
  return rows;
}

// Square boxes give round shapes, and any box is filled out to its four
// sides, however narrow, symmetric about its centre.
TEST(EllipseCells, TouchAllFourSidesAndAreSymmetric) {
  // Includes single-cell, thin and very flat or tall boxes.
  const std::pair<int, int> boxes[] = {{3, 3},  {4, 4},  {7, 7},  {8, 8}, {9, 7},
                                       {4, 40}, {40, 4}, {3, 20}, {1, 1}, {2, 5}};
  for (const auto& [w, h] : boxes)
    for (bool outline : {false, true}) {
      const auto rows = cellPicture(w, h, outline);
      const std::string where =
          std::to_string(w) + "x" + std::to_string(h) + (outline ? " outline" : " filled");
      // A cell in the first and last row and, below, in the first and last column shows the shape
      // reaches all four sides.
      EXPECT_NE(rows.front().find('#'), std::string::npos) << where << ": top";
      EXPECT_NE(rows.back().find('#'), std::string::npos) << where << ": bottom";
      bool left = false, right = false;
      for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::string& r = rows[y];
        left = left || r.front() == '#';
        right = right || r.back() == '#';
        EXPECT_EQ(r, std::string(r.rbegin(), r.rend())) << where << " row " << y;
        EXPECT_EQ(r, rows[rows.size() - 1 - y]) << where << " row " << y;
      }
      EXPECT_TRUE(left && right) << where << ": sides";
    }
}

TEST(EllipseCells, ARoundShapeAndItsOutline) {
  EXPECT_EQ(cellPicture(7, 7, false),
            (std::vector<std::string>{"..###..", ".#####.", "#######", "#######", "#######",
                                      ".#####.", "..###.."}));
  // The outline keeps only the edge of the filled 7x7 shape, leaving its inside '.'.
  EXPECT_EQ(cellPicture(7, 7, true),
            (std::vector<std::string>{"..###..", ".#...#.", "#.....#", "#.....#", "#.....#",
                                      ".#...#.", "..###.."}));
  EXPECT_EQ(cellPicture(4, 40, false)[0], ".##.") << "the top row keeps its middle cells";
  // A zero-width box gives empty rows, so any reported cell would throw from at().
  EXPECT_EQ(cellPicture(0, 3, false).size(), 3u);
}

// 'r' becomes red, 'g' green and anything else white.
QImage picture(const std::vector<std::string>& rows) {
  QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const char c = rows[std::size_t(y)][std::size_t(x)];
      image.setPixel(x, y,
                     c == 'r'   ? qRgb(255, 0, 0)
                     : c == 'g' ? qRgb(0, 255, 0)
                                : qRgb(255, 255, 255));
    }
  return image;
}

// Marks black pixels 'K' and everything else '.'.
std::vector<std::string> blackAs(const QImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string r;
    for (int x = 0; x < image.width(); ++x) r += image.pixel(x, y) == qRgb(0, 0, 0) ? 'K' : '.';
    rows.push_back(r);
  }
  return rows;
}

TEST(FloodFillSurface, FillsOnlyTheFourConnectedRegion) {
  QImage image = picture({
      "rrg.r",
      "r.g.r",
      "rrgrr",
      "..r..",
  });
  // Fills the red region from (0, 0) with black.
  ASSERT_TRUE(floodFillSurface(image, 0, 0, Red, Black));
  const std::vector<std::string> expected = {
      "KK...",
      "K....",
      "KK...",
      ".....",
  };
  // Red (2, 3) touches (1, 2) and (3, 2) only at corners, and the green column separates the
  // right-hand red cells.
  EXPECT_EQ(blackAs(image), expected) << "the green line and diagonal contacts stop the fill";
}

TEST(FloodFillSurface, AStartOutsideOrOnAnotherColourFillsNothing) {
  QImage image = picture({"r.", ".r"});
  // (1, 0) is white, so it is not the colour to replace.
  EXPECT_FALSE(floodFillSurface(image, 1, 0, Red, Black));
  // (2, 0) and (-1, 0) lie outside the 2x2 image.
  EXPECT_FALSE(floodFillSurface(image, 2, 0, Red, Black));
  EXPECT_FALSE(floodFillSurface(image, -1, 0, Red, Black));
  EXPECT_EQ(blackAs(image), (std::vector<std::string>{"..", ".."}));
}

}  // namespace
}  // namespace platform
