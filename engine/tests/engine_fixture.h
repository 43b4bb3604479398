// Engine tests call libwze32 the way the program does: the built library is
// loaded by name and every function bound by name at its first call.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine.h"
#include "engine_values.h"

namespace wz::test {

using eng::v16;
using eng::v32;

struct CellBytes {
  int c1, c2, dir;
  bool operator==(const CellBytes&) const = default;
};

inline CellBytes cellOf(int x, int y) {
  return {eng::GetColor1(v16(x), v16(y)), eng::GetColor2(v16(x), v16(y)),
          eng::GetDirect(v16(x), v16(y))};
}

inline void setCell(int x, int y, CellBytes c) {
  eng::SetFull(v16(x), v16(y), v16(c.c1));
  eng::SetColor2(v16(x), v16(y), v16(c.c2));
  eng::SetDirect(v16(x), v16(y), v16(c.dir));
}

inline std::string palName(int i) {
  char buffer[50];
  const int n = eng::GetPalName(v16(i), buffer);
  return std::string(buffer, n);
}

std::vector<uint8_t> readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
void putI32(std::vector<uint8_t>& bytes, int32_t value);
int32_t i32At(const std::vector<uint8_t>& bytes, std::size_t at);

// Each test starts from an empty design, a zeroed palette and a zeroed undo
// copy, with bounds 0 x 0 and origin 0, 0, in a temporary folder of its own.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path tempFile(const std::string& name) const { return m_dir / name; }

  // A chart file of `header` bytes whose first four bytes point just past
  // them, then the engine's block, as the program writes it.
  std::filesystem::path saveChart(const std::string& name, int header = 16);

 private:
  std::filesystem::path m_dir;
};

}  // namespace wz::test
