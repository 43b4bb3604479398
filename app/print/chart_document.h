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

// When the chart pages' cells are drawn: as they are recorded, or each the
// first time its page is read (a preview shows the first page at once).
enum class ChartPagesDrawn { Now, WhenRead };

// Records the chart as a new document in `doc` (ending one still open),
// calling `progress` with the percentage done after each chart page. False,
// and no pages, when there is nothing to print: an empty area, or a page
// that cannot hold a cell at this size. With WhenRead, `source` must
// outlive the document's pages; the pages are the same either way.
bool do_grid(PrintDocument& doc, const ChartSource& source, const ChartPrint& print,
             const std::function<void(int)>& progress = {},
             ChartPagesDrawn drawn = ChartPagesDrawn::Now);

}  // namespace wz::print
