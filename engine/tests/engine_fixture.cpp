/*
 * Holds the byte helpers and the per-test setup used by every engine test. SetUp makes a private
 * folder and loads a chart with a zeroed palette and no columns, which clears palette and grid. It
 * then copies that state into the undo buffer. saveChart writes a header that points past itself
 * and lets SaveData append the block.
 */
#include "engine_fixture.h"

#include <fstream>
#include <iterator>

namespace wz::test {

std::vector<uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty vector.
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void putI32(std::vector<uint8_t>& bytes, int32_t value) {
  // Little-endian: 0x1234 is stored as 34 12 00 00.
  for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(uint32_t(value) >> (8 * i)));
}

int32_t i32At(const std::vector<uint8_t>& bytes, std::size_t at) {
  uint32_t v = 0;
  // at() throws if fewer than four bytes remain, so a short file fails the test instead of reading
  // past the vector.
  for (int i = 0; i < 4; ++i) v |= uint32_t(bytes.at(at + i)) << (8 * i);
  return int32_t(v);
}

void EngineTest::SetUp() {
  // The process id and test name keep parallel runs and separate tests from sharing files.
  m_dir = std::filesystem::temp_directory_path() /
          ("wze32-test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(m_dir);
  // A block of a zeroed palette and no columns resets palette and grid.
  std::vector<uint8_t> chart;
  putI32(chart, 4);
  putI32(chart, 34102);
  chart.resize(chart.size() + 34102, 0);
  putI32(chart, 0);
  const auto zero = tempFile("zero.chart");
  writeBytes(zero, chart);
  ASSERT_EQ(eng::LoadData(zero.c_str()), 1);
  // Done after the load, so Restore returns the cleared state and not a previous test's design.
  eng::Copy_To_Buffer();
  eng::SetBounds(v16(0), v16(0));
  eng::SetOrigin(v16(0), v16(0));
}

void EngineTest::TearDown() {
  std::error_code ec;
  // The error code keeps a failed removal from throwing during teardown.
  std::filesystem::remove_all(m_dir, ec);
}

std::filesystem::path EngineTest::saveChart(const std::string& name, int header) {
  std::vector<uint8_t> bytes;
  putI32(bytes, header);
  // After the 4-byte offset, the rest of the header is filled with 0xEE; header must be at least
  // 4.
  bytes.resize(std::size_t(header), 0xEE);
  const auto file = tempFile(name);
  writeBytes(file, bytes);
  EXPECT_EQ(eng::SaveData(file.c_str()), 1);
  return file;
}

}  // namespace wz::test
