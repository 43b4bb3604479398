// libFuzzer harness for the chart reader. A chart comes from anywhere (a
// mail attachment, a half-copied USB stick), so readChart must answer every
// byte string with a verdict and never touch memory outside it.
//
// Beyond not crashing, a chart the reader accepts must survive being written
// again: the header and lists re-encoded, with the same engine block behind
// them, read back to the same contents. A difference means the reader
// accepted something the writer cannot reproduce.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "chart_file.h"

namespace {

int32_t offsetOf(const QByteArray& bytes) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[i])) << (8 * i);
  return static_cast<int32_t>(v);
}

bool sameHeader(const wz::ChartHeader& a, const wz::ChartHeader& b) {
  return a.comments == b.comments && a.footerCredit == b.footerCredit &&
         a.footerMaker == b.footerMaker && a.footerPage == b.footerPage &&
         a.holesPerInch == b.holesPerInch && a.width == b.width && a.height == b.height &&
         a.gridColour == b.gridColour;
}

void checkRoundTrip(const QByteArray& bytes, const wz::ChartContents& first) {
  const QByteArray block = bytes.mid(offsetOf(bytes));
  const wz::ChartReading again =
      wz::readChart(wz::encodeChartHead(first.header, first.lines, first.knots) + block);
  if (again.problem != wz::ChartProblem::None) std::abort();
  const wz::ChartContents& second = *again.contents;
  if (!sameHeader(first.header, second.header) || first.lines != second.lines ||
      first.knots != second.knots || first.hasBlock != second.hasBlock)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No copy: a read past the input's end lands outside libFuzzer's buffer,
  // where AddressSanitizer sees it.
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const wz::ChartReading reading = wz::readChart(bytes);
  if ((reading.problem == wz::ChartProblem::None) != reading.contents.has_value()) std::abort();
  if (reading.contents) checkRoundTrip(bytes, *reading.contents);
  return 0;
}
