#include "chart_document.h"

#include <memory>

#include "platform/rgb.h"

namespace wz::print {

bool do_grid(PrintDocument& doc, const ChartSource& source, const ChartPrint& print,
             const std::function<void(int)>& progress, ChartPagesDrawn drawn) {
  const auto sizes = get_sizes(doc.page(), print.squaresPerInch, print.options.keyOnEachPage);
  const Pagination pages =
      sizes ? paginate(print.area.width(), print.area.height(), *sizes) : Pagination{};
  if (pages.pages.empty()) {
    doc.discard();
    return false;
  }
  doc.setTextColour(platform::Black);
  doc.setPenColour(platform::Black);
  doc.setBrushColour(platform::White);
  // Every chart page starts from this state, whatever the one before drew.
  doc.setPenWidth(1);
  doc.setPageBorder(print.border ? 4 : 0);
  const auto shared = std::make_shared<const ChartPrint>(print);
  const auto chartSizes = std::make_shared<const ChartSizes>(*sizes);
  const auto count = static_cast<int>(pages.pages.size());
  for (int n = 0; n < count; ++n) {
    const ChartPage& page = pages.pages[n];
    n == 0 ? doc.startDoc() : doc.newPage();
    doc.setHeader(print.header ? pageHeader(page, pages.down) : PageText{});
    doc.drawPage(
        [&source, shared, chartSizes, page](PrintDocument& on) {
          drawChartPage(on, source, shared->area, page, *chartSizes, shared->options);
        },
        drawn == ChartPagesDrawn::WhenRead);
    // Pages done, not the position of the page: whole numbers for any area,
    // one cell wide or high included.
    if (progress) progress((n + 1) * 100 / count);
  }
  if (print.fullKey) drawFullKey(doc, *print.fullKey);
  doc.endDoc();
  return true;
}

}  // namespace wz::print
