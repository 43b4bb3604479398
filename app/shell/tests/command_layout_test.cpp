/*
 * Reads the layout file at COMMAND_LAYOUT_PATH through parseLayout and checks that it yields the
 * 22 bands in the order listed, each with its tool count, then spot-checks the sub-band, caption,
 * help text and kind of a few tools.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "action_bar.h"

namespace platform {
namespace {

// If the file cannot be opened, readAll gives an empty byte array, so parseLayout receives empty
// text.
QList<BandSpec> programLayout() {
  QFile file(COMMAND_LAYOUT_PATH);
  file.open(QIODevice::ReadOnly);
  return parseLayout(QString::fromUtf8(file.readAll()));
}

// The program's layout data holds every band with its tools, in order.
TEST(CommandLayout, HoldsEveryBandAndTool) {
  const QList<BandSpec> layout = programLayout();
  // Bands are matched by position, so layout[i] is compared with counts[i] and the order here must
  // follow the file; popBookMarks is expected to hold no tools.
  const std::pair<const char*, int> counts[] = {
      {"bndToolbar", 21},        {"bndView", 5},       {"MnuBand1", 9},      {"popFile", 14},
      {"popEdit", 17},           {"popImport", 5},     {"popMotif", 10},     {"popCloth", 19},
      {"popTools", 15},          {"popView", 11},      {"popRectangles", 4}, {"popCircles", 3},
      {"popPalette", 16},        {"popHelp", 2},       {"bndStatus", 3},     {"popArea", 10},
      {"popPaletteContext", 10}, {"PopClothStyle", 3}, {"popMoreArea", 6},   {"popConvert", 8},
      {"popBookMarks", 0},       {"popAlts", 2}};
  // As a fatal assertion this stops the test before the loop, so counts is never indexed past its
  // 22 entries.
  ASSERT_EQ(layout.size(), 22);
  for (int i = 0; i < layout.size(); ++i) {
    EXPECT_EQ(layout[i].name, counts[i].first);
    EXPECT_EQ(layout[i].tools.size(), counts[i].second) << counts[i].first;
  }
  // Band 0 is bndToolbar; its tenth tool opens popRectangles, which is band 10 with 4 tools.
  const ToolSpec& rect = layout[0].tools[9];
  EXPECT_EQ(rect.name, "btnRect");
  EXPECT_EQ(rect.subBand, "popRectangles");
  EXPECT_EQ(layout[3].tools[3].caption, "Save &As...");
  // The double space is compared exactly, so texts must pass through parsing unchanged.
  EXPECT_EQ(layout[0].tools[3].help, "Half Stitches -  Lower Right") << "texts kept as they stand";
  EXPECT_EQ(layout[0].tools[18].kind, ToolKind::Combo);
}

}  // namespace
}  // namespace platform
