/*
 * Builds what the print studio sends to print from a design and the studio's settings. It gives
 * the name the spooler shows and the ChartPrint with its chart options. When wanted, it adds a
 * full key whose counts drop the stitch kinds the settings leave out.
 */
#include "studio_design.h"

#include <QFileInfo>

namespace wz::print {

QString printDocumentName(const QString& chartPath) {
  const QFileInfo file(chartPath);
  // An empty path, or one that is not an existing file, gives "Noname.Chart".
  return QStringLiteral("Weftanza...") +
         (!chartPath.isEmpty() && file.isFile() ? file.fileName() : QStringLiteral("Noname.Chart"));
}

namespace {

// The key counts what the chart prints.
std::vector<KeyEntry> countsAsPrinted(std::vector<KeyEntry> entries, const StudioSettings& s) {
  // The entries come by value, so the design's own counts stay unchanged.
  for (KeyEntry& e : entries) {
    if (!s.optPrintfull) e.full = 0;
    if (!s.optPrintHalf) e.half = 0;
    if (!s.optPrintBack) e.backstitchInches = 0;
    // A single option controls both knots and beads.
    if (!s.optPrintFrench) e.knots = e.beads = 0;
  }
  return entries;
}

}  // namespace

ChartPrint chartPrintFor(const StudioDesign& design, const StudioSettings& s) {
  ChartPrint print;
  print.area = design.area;
  print.squaresPerInch = s.squaresPerInch();
  ChartOptions& o = print.options;
  o.style = s.style;
  o.full = s.optPrintfull;
  o.half = s.optPrintHalf;
  o.backstitch = s.optPrintBack;
  o.knots = s.optPrintFrench;
  o.grid = s.optPrintGrid;
  o.centre = s.optCentre;
  o.keyOnEachPage = s.optKey;
  o.gridColour = design.gridColour;
  o.symbolFont = design.symbolFont;
  o.cloth = design.cloth;
  o.used = design.used;
  print.header = s.optHeader;
  print.border = s.optPageBorder;
  // Without the separate key, fullKey keeps the value ChartPrint starts with.
  if (s.optFullKey) {
    FullKey key;
    key.width = design.area.width();
    key.height = design.area.height();
    key.holesPerInch = design.holesPerInch;
    key.entries = countsAsPrinted(design.entries, s);
    key.beads = s.optPrintFrench;
    key.comments = design.comments;
    key.printStyle = s.style;
    key.symbolFont = design.symbolFont;
    print.fullKey = std::move(key);
  }
  return print;
}

PageText pageFooter(const PageText& fields, bool footerOn) {
  // With the footer off, pages get a default PageText.
  return footerOn ? fields : PageText{};
}

}  // namespace wz::print
