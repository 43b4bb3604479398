/*
 * Checks the engine's file dialogs and its text-editor import against replaceable platform
 * services. Each fixture installs a service lambda before the test runs and removes it in
 * TearDown. The lambda stores the request in seen and returns whatever answer the test has set.
 * The tests then compare the recorded request with the style or call used, and check what reaches
 * the caller's buffer, lengths and flags, or the grid for GetRich.
 */
#include <cstring>
#include <string>

#include "engine_fixture.h"
#include "platform/file_dialog.h"
#include "platform/text_editor.h"

namespace wz::test {
namespace {

// A dialog service that records the request and answers with `answer`.
class EngineDialogsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Capturing this lets each test change answer between calls and inspect the last request
    // afterwards.
    platform::setFileDialogService([this](const platform::FileDialogRequest& r) {
      seen = r;
      return answer;
    });
  }
  // Resetting to an empty service keeps the lambda, which points into this fixture, from outliving
  // it.
  void TearDown() override { platform::setFileDialogService({}); }

  int32_t getNew(int32_t style, int32_t& flag) {
    int32_t owner = 0;
    // The start folder is fixed, so any request can be checked against "/start".
    return eng::GetNewFileName(&owner, buffer, "/start", &style, &flag);
  }

  platform::FileDialogRequest seen;
  std::optional<platform::FileDialogResult> answer;
  // The text left here shows whether a refused dialog wrote into the buffer.
  char buffer[260] = "untouched";
};

TEST_F(EngineDialogsTest, EachStyleAsksWithItsFilterAndGivesTheNameBack) {
  answer = platform::FileDialogResult{"/charts/Rose.CHART", true};
  int32_t flag = 7;
  // The returned 18 is the length of the chosen name, which is copied whole into the buffer.
  EXPECT_EQ(getNew(0, flag), 18);
  EXPECT_STREQ(buffer, "/charts/Rose.CHART");
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(seen.save);
  EXPECT_EQ(seen.filter, "Weftanza Studio Charts(*.CHART)|*.CHART");
  EXPECT_EQ(seen.initialDir, "/start");
  EXPECT_TRUE(seen.previewBox);

  // Styles 1 and 5 are called for their requests only; their results are not checked.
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
  // The name is 307 characters, more than the 260-byte buffer can hold.
  answer = platform::FileDialogResult{"/" + std::string(300, 'x') + ".CHART", true};
  EXPECT_EQ(getNew(0, flag), 0) << "refused, not cut to another name";
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(flag, 7);
}

TEST_F(EngineDialogsTest, ThePlainDialogTakesTheCallersFilterAndName) {
  // The buffer passes in the starting name and receives the chosen path.
  std::strcpy(buffer, "*.MOTIF");
  int16_t length = 99, save = 0;
  answer = platform::FileDialogResult{"/m/Leaf.MOTIF", false};
  eng::GetFileName(buffer, "Weftanza Studio Motifs |*.MOTIF", &length, &save);
  EXPECT_EQ(seen.initialName, "*.MOTIF");
  EXPECT_EQ(seen.filter, "Weftanza Studio Motifs |*.MOTIF");
  // The path "/m/Leaf.MOTIF" has 13 characters.
  EXPECT_EQ(length, 13);
  EXPECT_STREQ(buffer, "/m/Leaf.MOTIF");
  answer = std::nullopt;
  // A cancelled dialog sets the length to 0.
  eng::GetFileName(buffer, "", &length, &save);
  EXPECT_EQ(length, 0);
}

// GetRich with a text editor that answers with a picture drawn here.
class TextEditorTest : public EngineTest {
 protected:
  // The design is cleared and set to 6 x 4 so that the bounds passed to the editor can be checked.
  void SetUp() override {
    EngineTest::SetUp();
    eng::InitArray();
    eng::SetBounds(v16(6), v16(4));
    platform::setTextEditorService([this](const platform::TextEditorRequest& r) {
      seen = r;
      return answer;
    });
  }
  void TearDown() override { platform::setTextEditorService({}); }

  // A picture from rows of '#' (black), '.' (white) and 'g' (grey).
  static platform::TextEditorImage picture(std::vector<std::string> rows) {
    // The width is taken from the first row, and pixels are stored row by row.
    platform::TextEditorImage image{int(rows[0].size()), int(rows.size()), {}};
    for (const std::string& row : rows)
      for (char c : row)
        image.pixels.push_back(c == '#' ? 0xFF000000u : c == 'g' ? 0x808080u : 0xFFFFFFu);
    return image;
  }
  std::vector<std::string> stitched(int w, int h) {
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
      std::string row;
      // A cell counts only as a full stitch in colour 3, the colour the tests pass to GetRich.
      for (int x = 0; x < w; ++x) row += cellOf(x, y) == CellBytes{3, 0, 0} ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }

  platform::TextEditorRequest seen;
  std::optional<platform::TextEditorImage> answer;
};

TEST_F(TextEditorTest, PureBlackPixelsInsideTheDesignBecomeStitches) {
  // The picture is 8 x 5 against a 6 x 4 design, and it has a grey cell at (1, 0).
  answer = picture({"#g.#....", "##......", "........", ".......#", "########"});
  int16_t colour = 3;
  EXPECT_EQ(eng::GetRich(&colour), 1);
  EXPECT_EQ(seen.width, 6);
  EXPECT_EQ(seen.height, 4);
  // Reading a 7 x 5 area shows that black pixels past column 5 or row 3 were dropped and that grey
  // did not become a stitch.
  EXPECT_EQ(stitched(7, 5),
            (std::vector<std::string>{"#..#...", "##.....", ".......", ".......", "......."}));
}

TEST_F(TextEditorTest, CancelAndMalformedPicturesLeaveTheGrid) {
  int16_t colour = 3;
  answer = std::nullopt;
  EXPECT_EQ(eng::GetRich(&colour), 0);
  answer = picture({"##", "##"});
  // One pixel fewer than width × height makes the picture malformed.
  answer->pixels.pop_back();
  EXPECT_EQ(eng::GetRich(&colour), 0);
  EXPECT_EQ(stitched(6, 4), std::vector<std::string>(4, "......"));
  // With no service installed, GetRich must report 0.
  platform::setTextEditorService({});
  EXPECT_EQ(eng::GetRich(&colour), 0);
}

}  // namespace
}  // namespace wz::test
