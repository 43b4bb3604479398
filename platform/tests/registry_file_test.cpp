/*
 * Tests the registry store on two levels: parseRegistry and formatRegistry on text, and Registry
 * objects on files in temporary folders. The text tests cover round trips with escapes, CRLF line
 * ends and skipping of damaged lines. The store tests cover case-blind lookup, that asking creates
 * nothing, that an unreadable store is left alone, that two forked writers lose nothing, and that
 * writes into hand-edited files change only the line they set.
 */
#include "registry_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/registry.h"

namespace platform {
namespace {

TEST(RegistryFile, TextFormRoundTripsKeysAndEscapes) {
  // Names holding '=' or '[' and a value with backslash, newline and carriage return exercise the
  // escaping.
  std::vector<detail::RegistryKey> keys = {
      {"SOFTWARE\\PELLINOR\\SETTINGS", {{"a=b", "c=d"}, {"x", "\\\n\r"}, {"[k]", ""}}},
      {"OTHER", {{"v", "1"}}},
  };
  // Formats then parses, so each name and value must come back unchanged.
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
  // The text "x\r" is an escaped carriage return, while each real CRLF is only a line end.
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
  // A folder stands where the store file should be, so reading it fails; the write must fail and
  // leave the folder and its contents alone.
  Registry store(dir / "registry");  // a folder where the file should be
  EXPECT_FALSE(store.write("K", "a", "1"));
  EXPECT_TRUE(std::filesystem::exists(dir / "registry" / "inside"));
  std::filesystem::remove_all(dir);
}

TEST(RegistryFile, DamagedLinesAreSkipped) {
  // "orphan=1" comes before any header, "no equals sign" lacks '=', and a lone "[" is no header,
  // so only ok=2 under [K] survives.
  const auto parsed = detail::parseRegistry("orphan=1\n[K]\nno equals sign\nok=2\n[\n");
  ASSERT_EQ(parsed.size(), 1u);
  ASSERT_EQ(parsed[0].values.size(), 1u);
  EXPECT_EQ(parsed[0].values[0].name, "ok");
}

TEST(Registry, WritesReplaceTheFileWholeAndKeepOtherKeys) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("wz-registry-test-" + std::to_string(::getpid()));
  // Clears leftovers from an earlier run that had the same process id.
  std::filesystem::remove_all(dir);
  Registry store(dir / "sub" / "registry");
  EXPECT_FALSE(store.keyExists("K"));
  EXPECT_FALSE(std::filesystem::exists(dir)) << "asking creates nothing";
  ASSERT_TRUE(store.write("K", "Name", "1"));
  ASSERT_TRUE(store.write("Other", "Name", "2"));
  // Differs from the first write only in case, so it replaces that value rather than adding one.
  ASSERT_TRUE(store.write("k", "NAME", "3"));
  EXPECT_EQ(store.read("K", "name"), "3");
  EXPECT_EQ(store.read("OTHER", "Name"), "2");
  EXPECT_FALSE(store.read("K", "Missing").has_value());
  // No registry.new file may remain beside the store after the writes.
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "registry.new"));
  std::filesystem::remove_all(dir);
}

// Two running copies writing at once: each rewrite re-reads the store under
// a lock, so no value either wrote is lost.
TEST(Registry, TwoProcessesWritingAtOnceLoseNothing) {
  const std::filesystem::path shm = "/dev/shm";
  const auto dir =
      (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
      ("wz-registry-two-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto file = dir / "registry";
  // Each child writes 1000 names prefixed by its copy number, so 2000 distinct values are
  // expected.
  constexpr int Values = 1000;
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = ::fork();
    ASSERT_GE(children[copy], 0);
    // Child branch: writes, then leaves with status 0 only if every write succeeded.
    if (children[copy] == 0) {
      Registry store(file);
      bool ok = true;
      // Calling write before "&& ok" keeps writing after a failure instead of skipping the rest.
      for (int i = 0; i < Values; ++i)
        ok = store.write("K", "c" + std::to_string(copy) + "v" + std::to_string(i),
                         std::to_string(i)) &&
             ok;
      ::_exit(ok ? 0 : 1);
    }
  }
  // Waits for both children and requires each to exit cleanly.
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Parses the raw file, counting values without going through a Registry.
  const auto keys = detail::parseRegistry(std::string(
      std::istreambuf_iterator<char>(std::ifstream(file, std::ios::binary).rdbuf()), {}));
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].values.size(), 2u * Values);
  Registry store(file);
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < Values; i += 111)
      EXPECT_EQ(store.read("K", "c" + std::to_string(copy) + "v" + std::to_string(i)),
                std::to_string(i));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2)
      << "the store and its lock, no temporary file left";
  std::filesystem::remove_all(dir);
}

// A store edited by hand: blanks around headers and every line end an
// editor may leave are read, and a write changes only the line it sets.
struct HandEdited {
  // Names the generated test case.
  const char* what;
  std::string before;       // the file as found
  std::string name, value;  // written into key "K"
  std::string after;        // the file as written
};

// Gives each case its own per-process folder and removes it afterwards.
class HandEditedStore : public ::testing::TestWithParam<HandEdited> {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("wz-registry-hand-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_P(HandEditedStore, KeepsEveryLineAndSetsOnlyItsValue) {
  const HandEdited& c = GetParam();
  const auto file = dir_ / "registry";
  // Binary mode writes the before text byte for byte, keeping every '\r'.
  std::ofstream(file, std::ios::binary) << c.before;
  Registry store(file);
  // Reads a=1 first where the file has it, showing the hand-edited layout is understood.
  if (c.before.find("a=1") != std::string::npos) {
    EXPECT_EQ(store.read("K", "a"), "1");
  }
  ASSERT_TRUE(store.write("K", c.name, c.value));
  // The whole file is compared byte for byte with the expected text.
  EXPECT_EQ(contents(file), c.after);
  EXPECT_EQ(store.read("K", c.name), c.value);
}

// For example, NoLineEndAtTheEnd gets "\r\n" after a=1 and uses the file's own "\r\n" for b=2, and
// TheNameKeepsItsCase rewrites A=1 as A=3 though "a" was written.
INSTANTIATE_TEST_SUITE_P(
    Registry, HandEditedStore,
    ::testing::Values(
        HandEdited{"BlanksAroundTheHeader", "  [K] \t\na=1\n", "a", "2", "  [K] \t\na=2\n"},
        HandEdited{"DoubledCarriageReturns", "[K]\r\r\na=1\r\r\n", "b", "2",
                   "[K]\r\r\na=1\r\r\nb=2\r\r\n"},
        HandEdited{"CarriageReturnsAlone", "[K]\ra=1\r", "a", "9", "[K]\ra=9\r"},
        HandEdited{"NoLineEndAtTheEnd", "[K]\r\na=1", "b", "2", "[K]\r\na=1\r\nb=2\r\n"},
        HandEdited{"UnknownLinesStayWhereTheyAre",
                   "orphan\n[K]\n# note\na=1\nno equals\n\n[L]\nx=1\n", "b", "2",
                   "orphan\n[K]\n# note\na=1\nno equals\nb=2\n\n[L]\nx=1\n"},
        HandEdited{"TheNameKeepsItsCase", "[k]\nA=1\n", "a", "3", "[k]\nA=3\n"},
        HandEdited{"ANewKeyGoesAtTheEnd", "[L]\r\nx=1", "b", "2", "[L]\r\nx=1\r\n[K]\r\nb=2\r\n"},
        HandEdited{"AnEmptyStore", "", "b", "2", "[K]\nb=2\n"},
        HandEdited{"OnlyTheFirstKeyOfTheName", "[K]\na=1\n[K]\nb=5\n", "b", "2",
                   "[K]\na=1\nb=2\n[K]\nb=5\n"}),
    [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace platform
