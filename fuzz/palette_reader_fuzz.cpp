// libFuzzer harness for the palette file reader. Palettes are swapped
// between users and edited by hand, so readPaletteFile must answer every
// byte string without touching memory outside it.
//
// Beyond not crashing: what it accepts is what the palette can hold (at
// most MaxThreads threads, each numbered, colours of 24 bits, symbols
// 0..255), and a reading cut short says why.
#include <cstdint>
#include <cstdlib>

#include "fuzz_temp.h"
#include "palette_file.h"

namespace {

bool holdable(const wz::PaletteThread& t) {
  return !t.number.isEmpty() && t.number != QStringLiteral("STOP") && t.colour >= 0 &&
         t.colour <= 0xFFFFFF && t.symbolColour >= 0 && t.symbolColour <= 0xFFFFFF &&
         t.symbol >= 0 && t.symbol <= 255;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = wz::fuzz::tempFolder() / "input.Palette";
  wz::fuzz::writeFile(file, data, size);
  const wz::PaletteContents contents = wz::readPaletteFile(QString::fromStdString(file.string()));
  if (contents.threads.size() > std::size_t(wz::MaxThreads)) std::abort();
  if (contents.tooMany &&
      (contents.damaged || contents.threads.size() != std::size_t(wz::MaxThreads)))
    std::abort();
  for (const wz::PaletteThread& t : contents.threads)
    if (!holdable(t)) std::abort();
  return 0;
}
