// The chart pages' view of the design: cells and palette from the engine,
// backstitches, knots and beads from the design's collections.
#pragma once

#include "back_stitches.h"
#include "chart_page.h"
#include "french_knots.h"

namespace wz::print {

class DesignChartSource : public ChartSource {
 public:
  DesignChartSource(const BackStitches& backstitches, const FrenchKnots& knots)
      : m_back(backstitches), m_knots(knots) {}

  // Palette entries outside the palette read as the cloth's nothing: colour,
  // symbol and strands 0.
  StitchCellData cell(int x, int y) const override;
  int32_t colour(int entry) const override;
  int32_t symbolColour(int entry) const override;
  int symbol(int entry) const override;
  int strands(int entry) const override;
  void drawBackstitches(PrintCanvas& canvas, int16_t left, int16_t top, double topOffset,
                        double leftOffset, double lineWidth, double grid) const override;
  void drawKnots(PrintCanvas& canvas, int16_t left, int16_t top, double topOffset,
                 double leftOffset, double lineWidth, double grid,
                 bool beadsInColour) const override;

 private:
  const BackStitches& m_back;
  const FrenchKnots& m_knots;
};

}  // namespace wz::print
