// Writes the seed files of data_block_fuzz into the folder named by its
// argument, each as the program saves a chart: a header whose first four
// bytes give the block's offset, then the block the engine appends. A design
// with stitches, an empty design (no block), and a palette without stitches.
#include <cstdio>
#include <filesystem>
#include <string>

#include "chart_data_block.h"
#include "grid_store.h"
#include "le_bytes.h"
#include "palette_store.h"

namespace {

using namespace wz::engine;

// A chart head of `headBytes` bytes pointing past itself, then the block.
bool writeChart(const std::filesystem::path& file, int headBytes) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  std::string head(std::size_t(headBytes), 'h');
  storeI32(reinterpret_cast<uint8_t*>(head.data()), headBytes);
  bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
  ok = std::fclose(f) == 0 && ok;
  return ok && saveDataBlock(file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: data_block_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = writeChart(folder / "empty-design.block", 8);
  setMaxPal(2);
  setColor(1, 0x000000);
  setColor(2, 0xFFFFFF);
  setSymbol(1, 33);
  setSymbol(2, 34);
  setText(1, entry::Number, entry::NumberBytes, "310");
  setText(1, entry::Name, entry::NameBytes, "Black");
  ok = writeChart(folder / "palette-only.block", 16) && ok;
  setBounds(20, 20);
  for (int i = 0; i < 10; ++i) setFull(i, i, int16_t(1 + i % 2));
  setColor1(12, 3, 1);
  setColor2(12, 3, 2);
  setDirection(12, 3, 2);
  ok = writeChart(folder / "design.block", 40) && ok;
  return ok ? 0 : 1;
}
