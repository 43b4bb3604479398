// libFuzzer harness for the old-format pattern reader. Old patterns come
// from anywhere (archives, old disks, mail), so readWzw must answer every
// byte string with a verdict and never touch memory outside it.
//
// A pattern it accepts must be one the import can apply without further
// checks (sizes, thread count, cell colours and directions in range) and
// must read back the same after being laid out again.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "wzw_bytes.h"
#include "wzw_file.h"

namespace {

bool usable(const wz::WzwPattern& p) {
  const int n = int(p.threads.size());
  if (p.width < 1 || p.width > wz::MaxWzwSide || p.height < 1 || p.height > wz::MaxWzwSide ||
      n < 1 || n > wz::MaxWzwThreads || !std::isfinite(p.holesPerInch) || p.holesPerInch <= 0 ||
      p.cells.size() != std::size_t(p.width) * std::size_t(p.height))
    return false;
  for (const wz::WzwThread& t : p.threads)
    if (t.symbol < 0 || t.symbol > 255) return false;
  for (const wz::WzwCell& c : p.cells)
    if (c.colour1 > n || c.colour2 > n || c.direction > 2) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No copy: a read past the input's end lands outside libFuzzer's buffer,
  // where AddressSanitizer sees it.
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const wz::WzwReading reading = wz::readWzw(bytes);
  if ((reading.problem == wz::WzwProblem::None) != reading.pattern.has_value()) std::abort();
  if (!reading.pattern) return 0;
  if (!usable(*reading.pattern)) std::abort();
  const wz::WzwReading again = wz::readWzw(wz::test::wzwBytes(*reading.pattern));
  if (!again.pattern || *again.pattern != *reading.pattern) std::abort();
  return 0;
}
