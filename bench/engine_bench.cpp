// The undo copy and the chart data block of a full 999 x 999 design, each
// beside a plain baseline over the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "wze32/wze32.h"

namespace {

constexpr std::size_t GridBytes = 3'000'000, PaletteBytes = 34'102;
// With the palette's 34,102 bytes and 999 columns of 3,000 bytes, this comes to 4 + 34,102 + 4 +
// 2,997,000 = 3,031,110 bytes, the size the file baselines move.
constexpr std::size_t BlockBytes = 4 + PaletteBytes + 4 + 999 * 3000;

// Every cell gets thread 1 + (x * 7 + y) % 90, so threads 1 to 90 all appear; for example x = 1, y
// = 2 gives thread 10. The loop variables are int16_t because the engine takes pointers to them.
void fillFullDesign() {
  int16_t side = 999, top = 90;
  SetBounds(&side, &side);
  SetMaxPal(&top);
  for (int16_t x = 0; x < 999; ++x) {
    for (int16_t y = 0; y < 999; ++y) {
      int16_t colour = int16_t(1 + (x * 7 + y) % 90);
      SetFull(&x, &y, &colour);
    }
  }
}

std::string benchFile(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// A chart whose 4-byte header points just past itself.
void writeHeader(const std::string& file) {
  // Truncating makes each round start from the same 4-byte file, so no block from an earlier round
  // is left behind it.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const char header[4] = {4, 0, 0, 0};
  out.write(header, 4);
}

void BM_CopyToBuffer(benchmark::State& state) {
  fillFullDesign();
  for (auto _ : state) Copy_To_Buffer();
  state.SetBytesProcessed(int64_t(state.iterations()) * (GridBytes + PaletteBytes));
}

// Restore needs a copy to bring back, so one Copy_To_Buffer runs before the timing.
void BM_Restore(benchmark::State& state) {
  fillFullDesign();
  Copy_To_Buffer();
  for (auto _ : state) Restore();
  state.SetBytesProcessed(int64_t(state.iterations()) * (GridBytes + PaletteBytes));
}

void BM_MemcpyBaseline(benchmark::State& state) {
  std::vector<char> from(GridBytes + PaletteBytes, 1), to(GridBytes + PaletteBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), GridBytes);
    // Two copies, grid and then palette, match the two parts the engine's copy counts.
    std::memcpy(to.data() + GridBytes, from.data() + GridBytes, PaletteBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * (GridBytes + PaletteBytes));
}

void BM_SaveData(benchmark::State& state) {
  fillFullDesign();
  const std::string file = benchFile("wz-bench-save.chart");
  for (auto _ : state) {
    // The header is rewritten every round so SaveData always meets the same starting file.
    writeHeader(file);
    benchmark::DoNotOptimize(SaveData(file.c_str()));
  }
  std::remove(file.c_str());
}

void BM_FileWriteBaseline(benchmark::State& state) {
  const std::vector<char> bytes(BlockBytes, 1);
  const std::string file = benchFile("wz-bench-write.bin");
  for (auto _ : state) {
    writeHeader(file);
    // Appending puts the block after the 4-byte header, the same layout the save produces.
    std::FILE* f = std::fopen(file.c_str(), "ab");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::remove(file.c_str());
}

void BM_LoadData(benchmark::State& state) {
  fillFullDesign();
  const std::string file = benchFile("wz-bench-load.chart");
  writeHeader(file);
  // The chart is saved once, outside the timing; every round loads that same file.
  SaveData(file.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(LoadData(file.c_str()));
  std::remove(file.c_str());
}

void BM_FileReadBaseline(benchmark::State& state) {
  // Four more bytes than the block, for the header the chart file also has.
  std::vector<char> bytes(BlockBytes + 4, 1);
  const std::string file = benchFile("wz-bench-read.bin");
  {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
  }
  for (auto _ : state) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
  std::remove(file.c_str());
}

BENCHMARK(BM_CopyToBuffer);
BENCHMARK(BM_Restore);
BENCHMARK(BM_MemcpyBaseline);
BENCHMARK(BM_SaveData);
BENCHMARK(BM_FileWriteBaseline);
BENCHMARK(BM_LoadData);
BENCHMARK(BM_FileReadBaseline);

}  // namespace

BENCHMARK_MAIN();
