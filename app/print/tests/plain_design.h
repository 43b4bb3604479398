// A design of full stitches in one thread, shown as blue cells with a red 'A'.
#pragma once

#include "chart_page.h"

namespace wz::test {

class PlainDesign : public print::ChartSource {
 public:
  print::StitchCellData cell(int, int) const override { return {1, 0, 0}; }
  int32_t colour(int) const override { return 0x0000FF; }
  int32_t symbolColour(int) const override { return 0xFF0000; }
  int symbol(int) const override { return 'A'; }
  int strands(int) const override { return 2; }
  void drawBackstitches(PrintCanvas&, int16_t, int16_t, double, double, double,
                        double) const override {}
  void drawKnots(PrintCanvas&, int16_t, int16_t, double, double, double, double,
                 bool) const override {}
};

}  // namespace wz::test
