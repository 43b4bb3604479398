// libFuzzer harness for the engine's chart data block, the grid and palette
// appended to a chart file: loadDataBlock must answer every file with a
// verdict without touching memory outside it.
//
// Beyond not crashing: a block it rejects leaves grid and palette exactly
// as they were, and a block it accepts keeps the palette count within what
// the program holds (0..90), so that later saves write a sane palette.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "chart_data_block.h"
#include "engine_memory.h"
#include "fuzz_temp.h"
#include "grid_store.h"
#include "le_bytes.h"
#include "palette_store.h"

namespace {

using namespace wz::engine;

// The design each input is loaded over: a few stitches and threads.
std::vector<uint8_t> designGrid, designPalette;

void restoreDesign() {
  std::memcpy(memory().grid, designGrid.data(), GridBytes);
  std::memcpy(memory().palette, designPalette.data(), PaletteBytes);
}

bool designKept() {
  return std::memcmp(memory().grid, designGrid.data(), GridBytes) == 0 &&
         std::memcmp(memory().palette, designPalette.data(), PaletteBytes) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setMaxPal(3);
  for (int i = 1; i <= 3; ++i) {
    setColor(i, 0x102030 * i);
    setSymbol(i, int16_t(32 + i));
  }
  setFull(0, 0, 1);
  setColor1(998, 5, 2);
  setColor2(998, 5, 3);
  setDirection(998, 5, 1);
  designGrid.assign(memory().grid, memory().grid + GridBytes);
  designPalette.assign(memory().palette, memory().palette + PaletteBytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = wz::fuzz::tempFolder() / "input.chart";
  wz::fuzz::writeFile(file, data, size);
  if (!loadDataBlock(file.c_str())) {
    if (!designKept()) std::abort();
    return 0;
  }
  if (maxPal() < 0 || maxPal() > 90) std::abort();
  restoreDesign();
  return 0;
}
