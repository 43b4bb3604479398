// libFuzzer harness for the Open Cross-Stitch reader and the fitting of what
// it reads to a design. OXS files come from other programs and from the web,
// so both must answer every byte string.
//
// Beyond not crashing: a fitted design is one the program can hold (at most
// 999 x 999 cells, 90 threads, every stitch in a thread of the palette), and
// written out again it reads back.
#include <cstdint>
#include <cstdlib>

#include "oxs_design.h"
#include "oxs_file.h"
#include "thread_catalogue.h"

namespace {

bool holdable(const wz::DesignParts& d) {
  const int threads = int(d.palette.threads.size());
  if (d.width < 1 || d.height < 1 || d.width > 999 || d.height > 999 || threads > wz::MaxThreads)
    return false;
  for (const wz::PlacedCell& p : d.cells)
    if (p.x < 0 || p.y < 0 || p.x >= d.width || p.y >= d.height || p.cell.Color1 < 0 ||
        p.cell.Color1 > threads || p.cell.Color2 < 0 || p.cell.Color2 > threads ||
        p.cell.Direction < 0 || p.cell.Direction > 2)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const wz::OxsReading reading = wz::readOxs(bytes);
  if (reading.chart.has_value() == !reading.problem.isEmpty()) std::abort();
  if (!reading.chart) return 0;
  static const wz::ThreadCatalogues none;  // no catalogue: every thread is the file's own
  const wz::OxsFitting fitting = wz::fitOxsChart(*reading.chart, none);
  if (!holdable(fitting.design)) std::abort();
  if (!wz::readOxs(wz::writeOxs(wz::oxsChartOf(fitting.design, QStringLiteral("t")))).chart)
    std::abort();
  return 0;
}
