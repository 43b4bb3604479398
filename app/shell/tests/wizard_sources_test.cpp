// The wizard's scanner and other-program sources through the scripted
// seam: SANE's test device (configured in a folder of this run's own) and
// a small script standing in for the user's picture editor.
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "design_engine.h"
#include "engine_text.h"
#include "import_studio.h"
#include "ole_import.h"
#include "picture_io.h"
#include "sane_test_backend.h"
#include "scanner_source.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

const bool configured = useSaneTestBackend(
    "number_of_devices 1\nmode Color\ndepth 8\nresolution 25.0\n"
    "test-picture \"Color pattern\"\nbr_x 20.0\nbr_y 30.0\n");

const QByteArray DmcCatalogue =
    "\"DMC  BLANC\",\"White\",16777215\r\n"
    "\"DMC    310\",\"Black\",0\r\n"
    "\"DMC    321\",\"Red\",2431461\r\n"
    "\"DMC    797\",\"Royal Blue\",10376984\r\n"
    "\"STOP\",\"\",0\r\n";

// For the wizard alone: nothing is finished here.
struct NoDesign : ImportStudio::Design {
  std::vector<ThreadCandidate> candidates(int) override { return {}; }
  void replace(const ConvertedChart&, const std::vector<ThreadCandidate>&, bool, float) override {}
};

class ScanWizardTest : public ShellTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(configured);
    ShellTest::SetUp();
    writeFile("THREADS/DMC.Threads", DmcCatalogue);
    eng::setSetting("StitchesX", "30");
    eng::setSetting("StitchesY", "30");
    eng::setSetting("Threads", "5");
    eng::setSetting("Thread Index", "1");
  }
};

TEST_F(ScanWizardTest, AScanFinishedInTheWizardBecomesTheDesign) {
  Mainform& w = loadWindow();
  ASSERT_TRUE(scannerAvailable());
  emit w.findChild<QMenu*>("popImport")->aboutToShow();
  for (const char* name : {"mnuScan", "mnuSelectTwain"})
    EXPECT_TRUE(tool("popImport", name)->enabled()) << name;
  w.editor().doc.ChartDirty = 0;
  prompter_->act({WindowAction::Press, "btnFinish", {}});  // the wizard, once the scan is in
  prompter_->act({WindowAction::Pick, "cmbResolution", "75"});
  prompter_->act({WindowAction::Press, "btnScan", {}});  // the scan options
  ASSERT_TRUE(w.dispatchTool("mnuScan"));
  EXPECT_EQ(prompter_->dialogs(), (QStringList{"frmNewSize", "frmImportStudio", "frmScanOptions"}));
  EXPECT_TRUE(prompter_->shown().empty()) << shownTexts().join('|').toStdString();
  // 20 x 30 mm: taller than wide, kept in proportion.
  EXPECT_EQ(eng::boundsY(), 30);
  EXPECT_GT(eng::boundsX(), 10);
  EXPECT_LT(eng::boundsX(), 30);
  EXPECT_GE(eng::maxPal(), 3) << "the pattern's colours";
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
}

TEST_F(ScanWizardTest, SelectSourceKeepsTheDeviceChosen) {
  Mainform& w = loadWindow();
  prompter_->act({WindowAction::Pick, "lstSources", "0"});
  prompter_->act({WindowAction::Press, "btnSelect", {}});
  ASSERT_TRUE(w.dispatchTool("mnuSelectTwain"));
  EXPECT_TRUE(prompter_->dialogs().contains("frmSelectSource"));
  EXPECT_EQ(eng::pathSetting(ScanDeviceSetting), "test:0");
}

// The user's own Cancel of the scan shows nothing and keeps the wizard on
// its source tab.
TEST_F(ScanWizardTest, ACancelledScanLeavesTheWizardOnTheSourceTab) {
  loadWindow();
  NoDesign design;
  ImportStudio wizard(design, window_->commands().chooser);
  EXPECT_TRUE(wizard.btnScan->isEnabled());
  prompter_->act({WindowAction::Press, "btnCancel", {}});
  wizard.btnScan->click();
  EXPECT_TRUE(prompter_->shown().empty());
  EXPECT_EQ(wizard.SSTab1->currentIndex(), 0);
  EXPECT_FALSE(wizard.SSTab1->isTabEnabled(1));
  EXPECT_FALSE(wizard.btnFinish->isEnabled());
}

// The user returns once their program has saved: the viewer's window lines
// end with "Insert Object", so "Return" is pressed here when the script is
// done.
class ReturningPrompter : public ScriptedPrompter {
 public:
  explicit ReturningPrompter(QString doneFile) : m_doneFile(std::move(doneFile)) {}
  int showModal(QDialog& dialog) override {
    const int result = ScriptedPrompter::showModal(dialog);
    if (dialog.objectName() != "frmOLEImport") return result;
    for (int i = 0; i < 500 && !QFileInfo::exists(m_doneFile); ++i) QTest::qWait(20);
    dialog.findChild<QPushButton*>("btnImport")->click();
    return result;
  }

 private:
  QString m_doneFile;
};

class OtherProgramWizardTest : public ShellTest {};

TEST_F(OtherProgramWizardTest, ThePictureTheProgramSavesComesIntoTheWizard) {
  loadWindow();
  QImage saved(16, 12, QImage::Format_RGB32);
  saved.fill(qRgb(0, 0, 255));
  ASSERT_TRUE(writePicture(saved, appDir_ + "saved.png", false));
  const QString script = appDir_ + "editor.sh";
  writeFile("editor.sh", "#!/bin/sh\nsleep 0.3\ncp '" + appDir_.toUtf8() +
                             "saved.png' \"$1.part\"" + " && mv \"$1.part\" \"$1\"\ntouch '" +
                             appDir_.toUtf8() + "done'\n");
  QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
  eng::setPathSetting(ImageEditorSetting, script);
  auto returning = std::make_unique<ReturningPrompter>(appDir_ + "done");
  ReturningPrompter* p = returning.get();
  std::unique_ptr<Prompter> fixtures = setPrompter(std::move(returning));
  NoDesign design;
  {
    ImportStudio wizard(design, window_->commands().chooser);
    ASSERT_TRUE(wizard.btnole->isEnabled());
    p->act({WindowAction::Press, "btnInsert", {}});
    p->act({WindowAction::Press, "btnOK", {}});  // "Insert Object": the stored program, blank
    wizard.btnole->click();
    EXPECT_EQ(p->dialogs(), (QStringList{"frmOLEImport", "frmInsertObject"}));
    EXPECT_TRUE(p->shown().empty());
    EXPECT_EQ(wizard.pb1.Picture().size(), saved.size());
    EXPECT_EQ(wizard.pb1.Picture().pixel(5, 5), saved.pixel(5, 5));
    EXPECT_EQ(wizard.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(wizard.btnFinish->isEnabled());
  }
  setPrompter(std::move(fixtures));
}

}  // namespace
}  // namespace wz::test
