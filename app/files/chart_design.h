// The design's half of a chart file, both ways: a checked chart's header
// and lists taken into the design, and the design's state written out as
// that half. The engine's block (palette and grid) follows it on disk.
#pragma once

#include <QByteArray>
#include <QString>

#include "chart_file.h"
#include "chart_save.h"
#include "design_document.h"

namespace wz {

// Takes the chart's texts (a header without footers gives the default
// ones), cloth count, size (set in the engine), grid colour, backstitches
// and knots into `doc`; the lists are moved out of `chart`.
void takeChartHeader(design::Document& doc, ChartContents& chart);

// The header a chart of `doc` carries, with the engine's size.
ChartHeader designChartHeader(const design::Document& doc);

// The program's half of a chart file for the design (its texts, cloth
// count, size, grid colour and lists); the engine's block follows it.
QByteArray designChartHead(const design::Document& doc);

// Writes `doc` with the engine's grid, palette and size as a chart file,
// replacing the file at `path` only once the whole new one is written.
SaveOutcome writeDesignChart(const QString& path, const design::Document& doc);

}  // namespace wz
