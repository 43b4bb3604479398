/*
 * Tests the engine's named settings store through GetWZSetting and SetWZSetting. Each test points
 * XDG_CONFIG_HOME at a fresh temporary path, so the tests do not share a store. The get helper
 * reads into a 260-byte buffer and builds the text from the length the engine reports. The tests
 * cover missing names, names in any letter case, awkward characters, cutting a value to the
 * buffer, and a store that cannot be written.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine_fixture.h"

namespace wz::test {
namespace {

class SettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The path is not created here: the first test expects it to stay absent until a value is
    // written.
    m_config = tempFile("config");
    ::setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
  }
  // Unsets the variable before the base teardown, so later tests do not inherit this test's store.
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    EngineTest::TearDown();
  }

  static std::string get(const char* name, int32_t* lengthOut = nullptr) {
    char buffer[260];
    int32_t length = -1;
    eng::GetWZSetting(name, buffer, &length);
    if (lengthOut) *lengthOut = length;
    // The string is built from the reported length, not from a terminator, so its size is exactly
    // what the engine reported.
    return std::string(buffer, std::size_t(length));
  }

  std::filesystem::path m_config;
};

TEST_F(SettingsTest, ReadingBeforeAnyWriteGivesEmptyTextAndCreatesNothing) {
  int32_t length = -1;
  EXPECT_EQ(get("Grid Colour", &length), "");
  EXPECT_EQ(length, 0);
  EXPECT_FALSE(std::filesystem::exists(m_config));
}

TEST_F(SettingsTest, AWrittenValueReadsBackWithItsLengthInAnyLetterCase) {
  eng::SetWZSetting("Grid Colour", "12632256");
  int32_t length = 0;
  EXPECT_EQ(get("Grid Colour", &length), "12632256");
  EXPECT_EQ(length, 8);
  EXPECT_EQ(get("GRID COLOUR"), "12632256");
  eng::SetWZSetting("grid colour", "255");
  EXPECT_EQ(get("Grid Colour"), "255") << "one value, whatever the case of its name";
  EXPECT_EQ(get("Background Colour"), "") << "other names stay missing";
}

TEST_F(SettingsTest, AnEmptyValueReadsAsLengthZero) {
  eng::SetWZSetting("Reminder", "");
  int32_t length = -1;
  EXPECT_EQ(get("Reminder", &length), "");
  EXPECT_EQ(length, 0);
}

TEST_F(SettingsTest, AwkwardNamesAndValuesSurviveTheStore) {
  const std::pair<const char*, const char*> cases[] = {
      {"File1", "/home/a b/Rose=Red.CHART"},
      {"Name=With[Marks]", "line\\one\nline two\r"},
      {"[Looks Like A Key]", "[x]"},
  };
  // All values are written before any is read back, so each value must survive alongside the
  // others.
  for (auto [name, value] : cases) eng::SetWZSetting(name, value);
  for (auto [name, value] : cases) EXPECT_EQ(get(name), value) << name;
}

TEST_F(SettingsTest, AValueTooLongForTheBufferIsCutToIt) {
  eng::SetWZSetting("Long", std::string(400, 'v').c_str());
  int32_t length = 0;
  // A 400-character value comes back as 259 characters, one less than the 260-byte buffer.
  EXPECT_EQ(get("Long", &length), std::string(259, 'v'));
  EXPECT_EQ(length, 259);
}

TEST_F(SettingsTest, AnUnwritableStoreLeavesReadsEmpty) {
  std::filesystem::create_directories(m_config.parent_path());
  // A plain file sits where the store's folder would go. The write does not take effect, and the
  // read gives empty text.
  writeBytes(m_config, {'x'});  // a file where the folder should be
  eng::SetWZSetting("Grid Colour", "1");
  EXPECT_EQ(get("Grid Colour"), "");
}

}  // namespace
}  // namespace wz::test
