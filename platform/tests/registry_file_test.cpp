#include "registry_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/registry.h"

namespace platform {
namespace {

TEST(RegistryFile, TextFormRoundTripsKeysAndEscapes) {
  std::vector<detail::RegistryKey> keys = {
      {"SOFTWARE\\PELLINOR\\SETTINGS", {{"a=b", "c=d"}, {"x", "\\\n\r"}, {"[k]", ""}}},
      {"OTHER", {{"v", "1"}}},
  };
  const auto parsed = detail::parseRegistry(detail::formatRegistry(keys));
  ASSERT_EQ(parsed.size(), 2u);
  ASSERT_EQ(parsed[0].values.size(), 3u);
  EXPECT_EQ(parsed[0].values[0].name, "a=b");
  EXPECT_EQ(parsed[0].values[0].value, "c=d");
  EXPECT_EQ(parsed[0].values[1].value, "\\\n\r");
  EXPECT_EQ(parsed[0].values[2].name, "[k]");
  EXPECT_EQ(parsed[1].values[0].value, "1");
}

TEST(RegistryFile, LinesEndingInCarriageReturnAndLineFeedAreRead) {
  const auto keys = detail::parseRegistry("[K]\r\na=1\r\nb=x\\r\r\n");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].name, "K");
  ASSERT_EQ(keys[0].values.size(), 2u);
  EXPECT_EQ(keys[0].values[0].value, "1");
  EXPECT_EQ(keys[0].values[1].value, "x\r");
}

TEST(Registry, AStoreThatCannotBeReadIsNotWrittenOver) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wz-registry-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "registry" / "inside");
  Registry store(dir / "registry");  // a folder where the file should be
  EXPECT_FALSE(store.write("K", "a", "1"));
  EXPECT_TRUE(std::filesystem::exists(dir / "registry" / "inside"));
  std::filesystem::remove_all(dir);
}

TEST(RegistryFile, DamagedLinesAreSkipped) {
  const auto parsed = detail::parseRegistry("orphan=1\n[K]\nno equals sign\nok=2\n[\n");
  ASSERT_EQ(parsed.size(), 1u);
  ASSERT_EQ(parsed[0].values.size(), 1u);
  EXPECT_EQ(parsed[0].values[0].name, "ok");
}

TEST(Registry, WritesReplaceTheFileWholeAndKeepOtherKeys) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("wz-registry-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Registry store(dir / "sub" / "registry");
  EXPECT_FALSE(store.keyExists("K"));
  EXPECT_FALSE(std::filesystem::exists(dir)) << "asking creates nothing";
  ASSERT_TRUE(store.write("K", "Name", "1"));
  ASSERT_TRUE(store.write("Other", "Name", "2"));
  ASSERT_TRUE(store.write("k", "NAME", "3"));
  EXPECT_EQ(store.read("K", "name"), "3");
  EXPECT_EQ(store.read("OTHER", "Name"), "2");
  EXPECT_FALSE(store.read("K", "Missing").has_value());
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "registry.new"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
