#include <cstring>
#include <string>

#include "engine_fixture.h"
#include "platform/file_dialog.h"

namespace wz::test {
namespace {

// A dialog service that records the request and answers with `answer`.
class EngineDialogsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::setFileDialogService([this](const platform::FileDialogRequest& r) {
      seen = r;
      return answer;
    });
  }
  void TearDown() override { platform::setFileDialogService({}); }

  int32_t getNew(int32_t style, int32_t& flag) {
    int32_t owner = 0;
    return eng::GetNewFileName(&owner, buffer, "/start", &style, &flag);
  }

  platform::FileDialogRequest seen;
  std::optional<platform::FileDialogResult> answer;
  char buffer[260] = "untouched";
};

TEST_F(EngineDialogsTest, EachStyleAsksWithItsFilterAndGivesTheNameBack) {
  answer = platform::FileDialogResult{"/charts/Rose.CHART", true};
  int32_t flag = 7;
  EXPECT_EQ(getNew(0, flag), 18);
  EXPECT_STREQ(buffer, "/charts/Rose.CHART");
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(seen.save);
  EXPECT_EQ(seen.filter, "Weftanza Studio Charts(*.CHART)|*.CHART");
  EXPECT_EQ(seen.initialDir, "/start");
  EXPECT_TRUE(seen.previewBox);

  getNew(1, flag);
  EXPECT_FALSE(seen.save);
  EXPECT_FALSE(seen.previewBox) << "only the chart save shows the box";
  EXPECT_EQ(seen.preview, platform::FileDialogRequest::Preview::SelectedFile);
  getNew(5, flag);
  EXPECT_EQ(seen.preview, platform::FileDialogRequest::Preview::None);
  EXPECT_EQ(seen.defaultExtension, "PALETTE");
}

TEST_F(EngineDialogsTest, CancelUnknownStylesAndOverlongNamesGiveNothing) {
  int32_t flag = 7;
  answer = std::nullopt;
  EXPECT_EQ(getNew(0, flag), 0);
  answer = platform::FileDialogResult{"/a.CHART", true};
  EXPECT_EQ(getNew(9, flag), 0) << "no style 9";
  answer = platform::FileDialogResult{"/" + std::string(300, 'x') + ".CHART", true};
  EXPECT_EQ(getNew(0, flag), 0) << "refused, not cut to another name";
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(flag, 7);
}

TEST_F(EngineDialogsTest, ThePlainDialogTakesTheCallersFilterAndName) {
  std::strcpy(buffer, "*.MOTIF");
  int16_t length = 99, save = 0;
  answer = platform::FileDialogResult{"/m/Leaf.MOTIF", false};
  eng::GetFileName(buffer, "Weftanza Studio Motifs |*.MOTIF", &length, &save);
  EXPECT_EQ(seen.initialName, "*.MOTIF");
  EXPECT_EQ(seen.filter, "Weftanza Studio Motifs |*.MOTIF");
  EXPECT_EQ(length, 13);
  EXPECT_STREQ(buffer, "/m/Leaf.MOTIF");
  answer = std::nullopt;
  eng::GetFileName(buffer, "", &length, &save);
  EXPECT_EQ(length, 0);
}

}  // namespace
}  // namespace wz::test
