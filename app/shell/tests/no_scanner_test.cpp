// The scanner source when SANE works but lists no device.
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "import_studio.h"
#include "sane_test_backend.h"
#include "scanner_source.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

const bool configured = useSaneWithoutDevices();

struct NoDesign : ImportStudio::Design {
  std::vector<ThreadCandidate> candidates(int) override { return {}; }
  void replace(const ConvertedChart&, const std::vector<ThreadCandidate>&, bool, float) override {}
};

class NoScannerTest : public ShellTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(configured);
    ShellTest::SetUp();
  }
};

TEST_F(NoScannerTest, TheScannerSourceIsDisabled) {
  loadWindow();
  ASSERT_TRUE(scannerAvailable());
  EXPECT_FALSE(scannerListed());
  NoDesign design;
  ImportStudio wizard(design, window_->commands().chooser);
  EXPECT_FALSE(wizard.btnScan->isEnabled());
}

// Asked for anyway (the menu's scan entry): the user learns why before the
// scan fails, and the failed scan's close question follows.
TEST_F(NoScannerTest, AScanAskedForSaysNoScannerWasFound) {
  Mainform& w = loadWindow();
  w.editor().doc.ChartDirty = 0;
  prompter_->answer(MsgAnswer::Ok);
  prompter_->answer(MsgAnswer::Ok);
  prompter_->answer(MsgAnswer::Yes);
  ASSERT_TRUE(w.dispatchTool("mnuScan"));
  EXPECT_EQ(shownTexts(), (QStringList{NoScannerText, ScanFailedText,
                                       "Do you really want to exit from the Import Studio?"}));
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Information);
}

}  // namespace
}  // namespace wz::test
