// The whole printed chart: a page for each piece of the print area, column
// by column, with headers naming the neighbouring pages, then the key pages.
#pragma once

#include <functional>
#include <optional>

#include "chart_page.h"
#include "full_key.h"

namespace wz::print {

struct ChartPrint {
  PrintArea area;
  int squaresPerInch = 8;
  ChartOptions options;
  bool header = true;
  bool border = true;
  std::optional<FullKey> fullKey;  // the key pages after the chart, when wanted
};

// Records the chart as a new document in `doc` (ending one still open),
// calling `progress` with the percentage done after each chart page. False,
// and no pages, when there is nothing to print: an empty area, or a page
// that cannot hold a cell at this size.
bool do_grid(PrintDocument& doc, const ChartSource& source, const ChartPrint& print,
             const std::function<void(int)>& progress = {});

}  // namespace wz::print
