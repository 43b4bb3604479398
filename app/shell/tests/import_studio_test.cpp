// The import wizard through its commands and the scripted seam: a picture
// from a file becomes the design, Undo brings the old one back, the exit
// question, the save question, an empty colour source, stored values.
#include "import_studio.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QUrl>

#include "design_engine.h"
#include "engine_text.h"
#include "image_view.h"
#include "import_settings.h"
#include "shell_fixture.h"

namespace wz::test {
namespace {

// The colour value expected for thread 2 once the red half of the picture is matched to DMC 321.
constexpr int32_t Red321 = 2431461;

// Writes the settings the wizard reads. Only the stitch counts and the catalogue row vary; in
// these tests row 0 is the current palette and row 1 is DMC.
void storeSizes(int x, int y, int threadIndex) {
  eng::setSetting("StitchesX", QString::number(x));
  eng::setSetting("StitchesY", QString::number(y));
  eng::setSetting("HolesPerInch", "18");
  eng::setSetting("ImportMargin", "0");
  eng::setSetting("Threads", "5");
  eng::setSetting("Thread Index", QString::number(threadIndex));
}

class ImportStudioTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Puts a DMC catalogue on disk, so catalogue row 1 has threads to match against.
    writeFile("THREADS/DMC.Threads", SmallDmcCatalogue);
    // 20 x 10: the left half DMC 310, the right half DMC 321.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The right half gets a red that the catalogue matches to DMC 321, while the black left half
    // matches DMC 310.
    for (int y = 0; y < 10; ++y)
      for (int x = 10; x < 20; ++x) picture.setPixel(x, y, qRgb(229, 25, 37));
    picture.save(appDir_ + "photo.png");
    // The stitch counts equal the picture's size, so the tests expect each pixel to become one
    // stitch.
    storeSizes(20, 10, 1);
  }
  // A clean design of 60 x 40 with one stitch.
  Mainform& drawnWindow() {
    Mainform& w = loadWindow();
    eng::setBounds(60, 40);
    eng::setFull(3, 4, 2);
    // The cloth count is set to 11 so that the stored 18 can be seen to take its place after the
    // import.
    w.editor().doc.HolesPerInch = 11;
    // A clean design is marked so that the import raises no save question first.
    w.editor().doc.ChartDirty = 0;
    return w;
  }
  void importPhoto() {
    // The scripted answers are queued before the command runs: the chooser returns the photo, and
    // then Finish is pressed inside the wizard.
    prompter_->chooseNext(appDir_ + "photo.png");
    prompter_->act({WindowAction::Press, "btnFinish", {}});
    window_->dispatchTool("mnuLoadImage");
  }
};

TEST_F(ImportStudioTest, APictureFromAFileBecomesTheDesignWithItsThreadsAddedOnce) {
  Mainform& w = drawnWindow();
  importPhoto();
  ASSERT_TRUE(prompter_->dialogs().contains("frmImportStudio"));
  EXPECT_EQ(eng::boundsX(), 20);
  EXPECT_EQ(eng::boundsY(), 10);
  // Many pixels share each colour, but each thread is added once, leaving exactly two.
  ASSERT_EQ(eng::maxPal(), 2);
  EXPECT_EQ(eng::palNumber(1), "DMC    310");
  EXPECT_EQ(eng::palName(1), "Black");
  EXPECT_EQ(eng::palNumber(2), "DMC    321");
  EXPECT_EQ(eng::palColor(2), Red321);
  EXPECT_EQ(eng::GetPalStrands(eng::v16(2)), 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      ASSERT_EQ(eng::cell(x, y), (eng::Cell{int16_t(x < 10 ? 1 : 2), 0, 0}));
  // The design takes its cloth count from the stored HolesPerInch setting of 18.
  EXPECT_EQ(w.editor().doc.HolesPerInch, 18.0f);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
}

TEST_F(ImportStudioTest, UndoAfterTheImportBringsTheOldDesignBack) {
  Mainform& w = drawnWindow();
  importPhoto();
  ASSERT_EQ(eng::boundsX(), 20);
  w.dispatchTool("btnUndo");
  // Undo restores the 60 x 40 bounds and the single stitch of thread 2 at (3, 4).
  EXPECT_EQ(eng::boundsX(), 60);
  EXPECT_EQ(eng::boundsY(), 40);
  EXPECT_EQ(eng::cell(3, 4), (eng::Cell{2, 0, 0}));
}

// A catalogue without threads cannot be chosen; the current palette can,
// and Finish says when it is empty.
TEST_F(ImportStudioTest, AnEmptyColourSourceIsReportedAndTheDesignStays) {
  drawnWindow();
  eng::SetMaxPal(eng::v16(0));
  // Row 0 is the current palette, which the line before has just emptied.
  storeSizes(20, 10, 0);
  importPhoto();
  EXPECT_EQ(eng::boundsX(), 60);
  EXPECT_EQ(eng::cell(3, 4), (eng::Cell{2, 0, 0}));
  ASSERT_FALSE(shownTexts().isEmpty());
  EXPECT_TRUE(shownTexts().first().contains("\"The current palette ONLY\" is empty"));
}

TEST_F(ImportStudioTest, AStoredCatalogueWithoutThreadsGivesWayToDmc) {
  drawnWindow();
  storeSizes(20, 10, 3);  // Madeira: no catalogue file here
  importPhoto();
  EXPECT_EQ(eng::boundsX(), 20);
  // With Madeira unavailable, the palette is filled from the DMC catalogue.
  EXPECT_TRUE(eng::palNumber(1).startsWith("DMC")) << eng::palNumber(1).toStdString();
}

TEST_F(ImportStudioTest, AYesWhoseSaveIsCancelledKeepsTheDesignAndOpensNoWizard) {
  Mainform& w = drawnWindow();
  // A dirty design makes the command ask about saving before the wizard can open.
  w.editor().doc.ChartDirty = 1;
  prompter_->answer(MsgAnswer::Yes);
  // The Yes leads to the save-as chooser, and cancelling it abandons the whole command, so the
  // queued photo and Finish press are never used.
  prompter_->chooseNext(std::nullopt);  // the save-as chooser
  prompter_->chooseNext(appDir_ + "photo.png");
  prompter_->act({WindowAction::Press, "btnFinish", {}});
  w.dispatchTool("mnuLoadImage");
  EXPECT_FALSE(prompter_->dialogs().contains("frmImportStudio"));
  EXPECT_EQ(eng::boundsX(), 60);
  EXPECT_EQ(w.editor().doc.ChartDirty, 1);
}

TEST_F(ImportStudioTest, ACancelledChooserLeavesOnlyTheSourceTab) {
  drawnWindow();
  // The file chooser is cancelled, so no picture arrives and Finish stays disabled.
  prompter_->chooseNext(std::nullopt);
  // A Yes is queued so that any question raised on the way out is answered.
  prompter_->answer(MsgAnswer::Yes);
  prompter_->act({WindowAction::Press, "btnFinish", {}});  // disabled: nothing happens
  window_->dispatchTool("mnuLoadImage");
  EXPECT_EQ(eng::boundsX(), 60);
  EXPECT_EQ(eng::cell(3, 4), (eng::Cell{2, 0, 0}));
}

// The wizard shown: the window system's activation.
void activate(ImportStudio& wizard) {
  // The event is sent synchronously, so whatever the wizard does on activation has finished when
  // this returns.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&wizard, &activate);
}

// The wizard alone, with a design that records what Finish does.
struct RecordedDesign : ImportStudio::Design {
  // Every catalogue type yields the same single thread.
  std::vector<ThreadCandidate> candidates(int) override { return threads; }
  void replace(const ConvertedChart& c, const std::vector<ThreadCandidate>&, bool, float) override {
    // Stores the chart Finish produced, so a test can tell whether Finish reached the design at
    // all.
    chart = c;
  }
  std::vector<ThreadCandidate> threads = {{0, "DMC    310", "Black"}};
  // Stays empty until replace is called.
  std::optional<ConvertedChart> chart;
};

class WizardTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    loadWindow();
    // Stored counts of 20 x 10 and catalogue row 1, which the wizard reads when it is constructed.
    storeSizes(20, 10, 1);
  }
  RecordedDesign design_;
};

// The wizard keeps one size: a picture arriving (the view shown beside the
// tabs) or a change of tab moves no edge, and the user cannot resize it.
TEST_F(WizardTest, TheWizardKeepsOneSize) {
  ImportStudio wizard(design_, window_->commands().chooser);
  wizard.show();
  QApplication::processEvents();
  const QSize first = wizard.size();
  // Equal minimum and maximum sizes are what keep the user from resizing the wizard.
  EXPECT_EQ(wizard.minimumSize(), wizard.maximumSize());
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(wizard.takePicture(picture));
  for (int tab : {1, 2, 3, 0}) {
    wizard.SSTab1->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_EQ(wizard.size(), first) << "tab " << tab;
    // The picture view's rectangle, in the wizard's own coordinates.
    const QRect view(wizard.picView->mapTo(&wizard, QPoint()), wizard.picView->size());
    // Only the tabs after the source tab are checked for containing the view.
    if (tab > 0) {
      EXPECT_TRUE(wizard.rect().contains(view)) << "tab " << tab;
    }
  }
  // Closing asks the exit question, so a Yes is queued for it.
  prompter_->answer(MsgAnswer::Yes);
  wizard.reject();
}

TEST_F(WizardTest, CancelAsksTheExitQuestionAndNoKeepsTheWizardOpen) {
  ImportStudio wizard(design_, window_->commands().chooser);
  QSignalSpy finished(&wizard, &QDialog::finished);
  // The setting is emptied, so any value found in it afterwards was written by the wizard.
  eng::setSetting("StitchesX", "");
  prompter_->answer(MsgAnswer::No);
  wizard.btnCancel->click();
  EXPECT_EQ(finished.count(), 0);
  ASSERT_EQ(prompter_->shown().size(), 1u);
  EXPECT_EQ(prompter_->shown()[0].text, "Do you really want to exit from the Import Studio?");
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Question);
  // The 20 stored at SetUp returns: the Cancel path writes the wizard's values even though No kept
  // it open.
  EXPECT_EQ(eng::setting("StitchesX"), "20") << "written although the close was refused";
  prompter_->answer(MsgAnswer::Yes);
  wizard.btnCancel->click();
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(wizard.Result, 0);
}

// Appleton (5) and Paterna (6) without threads, as they ship.
struct DesignWithEmptyWools : RecordedDesign {
  std::vector<ThreadCandidate> candidates(int type) override {
    // An empty list is what marks a catalogue as unusable.
    if (type == 5 || type == 6) return {};
    return threads;
  }
};

TEST_F(WizardTest, CataloguesWithoutThreadsCannotBeChosen) {
  DesignWithEmptyWools design;
  // Row 6 is stored as the choice, though it has no threads.
  storeSizes(20, 10, 6);
  ImportStudio wizard(design, window_->commands().chooser);
  for (int row = 0; row < wizard.lstThreadType->count(); ++row)
    EXPECT_EQ(wizard.lstThreadType->item(row)->flags().testFlag(Qt::ItemIsEnabled),
              row != 5 && row != 6)
        << row;
  EXPECT_EQ(wizard.ThreadType(), 1) << "a stored Paterna gives way to DMC";
  // A row without threads is refused, so the choice stays at 1.
  wizard.setThreadType(5);
  EXPECT_EQ(wizard.ThreadType(), 1);
  wizard.setThreadType(7);
  EXPECT_EQ(wizard.ThreadType(), 7);
  EXPECT_EQ(wizard.lstThreadType->currentRow(), 7);
}

TEST_F(WizardTest, FinishWithoutAPictureDoesNothing) {
  ImportStudio wizard(design_, window_->commands().chooser);
  EXPECT_FALSE(wizard.btnFinish->isEnabled());
  // Called directly, without the button, Finish still converts nothing.
  wizard.finish();
  EXPECT_FALSE(design_.chart);
  EXPECT_EQ(wizard.Result, 0);
  // A null image is refused and enables none of the later tabs.
  EXPECT_FALSE(wizard.takePicture(QImage()));
  EXPECT_FALSE(wizard.SSTab1->isTabEnabled(1));
}

TEST_F(WizardTest, TheSourceRunsOnTheFirstActivationOnly) {
  ImportStudio wizard(design_, window_->commands().chooser);
  wizard.Action = ImportStudio::DiskSource;
  for (int i = 0; i < 3; ++i) activate(wizard);
  // Three activations open the file chooser only once.
  EXPECT_EQ(prompter_->choosers().size(), 1);
}

TEST_F(WizardTest, ACropIsClampedToThePictureAndATinyOneIsIgnored) {
  ImportStudio wizard(design_, window_->commands().chooser);
  ASSERT_TRUE(wizard.takePicture(QImage(QSize(100, 50), QImage::Format_RGB32)));
  ImageBuffer& view = wizard.picView->buffer();
  // The drag reproduces a crop: mouse down, the selection band set on the view's buffer, a move to
  // the end point, then mouse up.
  const auto drag = [&](QRect band, QPoint end) {
    wizard.cropMouseDown(band.left(), band.top());
    view.SelLeft = band.left(), view.SelTop = band.top();
    view.SelWidth = band.width(), view.SelHeight = band.height();
    wizard.cropMouseMove(end.x(), end.y());
    wizard.cropMouseUp();
  };
  drag(QRect(10, 10, 0, 0), QPoint(10, 10));
  EXPECT_EQ(wizard.pb1.Picture().size(), QSize(100, 50)) << "a click crops nothing";
  // The band starts at (60, 20) on a 100 x 50 picture, so it is cut to 100 - 60 = 40 wide and 50 -
  // 20 = 30 high.
  drag(QRect(60, 20, 80, 80), QPoint(140, 100));
  EXPECT_EQ(wizard.pb1.Picture().size(), QSize(40, 30)) << "held to the picture";
  // The end point (10, 10) lies above and left of the start (30, 20), so the crop from before
  // stays 40 x 30.
  drag(QRect(30, 20, 5, 5), QPoint(10, 10));
  EXPECT_EQ(wizard.pb1.Picture().size(), QSize(40, 30)) << "backwards crops nothing";
}

TEST_F(WizardTest, TheClipboardSourceTakesItsPictureOrSaysThereIsNone) {
  QGuiApplication::clipboard()->clear();
  {
    ImportStudio wizard(design_, window_->commands().chooser);
    wizard.Action = ImportStudio::ClipboardSource;
    activate(wizard);
    ASSERT_EQ(prompter_->shown().size(), 1u);
    EXPECT_EQ(prompter_->shown()[0].text, "There is no suitable image in the clipboard");
    EXPECT_EQ(wizard.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(wizard.SSTab1->isTabEnabled(1));
  }
  QGuiApplication::clipboard()->setImage(QImage(QSize(30, 12), QImage::Format_RGB32));
  ImportStudio wizard(design_, window_->commands().chooser);
  wizard.Action = ImportStudio::ClipboardSource;
  activate(wizard);
  EXPECT_EQ(wizard.pb1.Picture().size(), QSize(30, 12));
  EXPECT_EQ(wizard.lblOriginal->text(), "( Original Size: 30 x 12 )");
  EXPECT_EQ(wizard.SSTab1->currentIndex(), 1);
  EXPECT_TRUE(wizard.btnFinish->isEnabled());
  // The clipboard is cleared so that its picture does not reach later tests.
  QGuiApplication::clipboard()->clear();
}

TEST_F(WizardTest, AFileDroppedOnTheWizardIsLoaded) {
  QImage(QSize(24, 16), QImage::Format_RGB32).save(appDir_ + "dropped.png");
  ImportStudio wizard(design_, window_->commands().chooser);
  QMimeData data;
  // A local file URL is given, as a drop of a file would supply it.
  data.setUrls({QUrl::fromLocalFile(appDir_ + "dropped.png")});
  EXPECT_TRUE(wizard.loadDropped(data));
  EXPECT_EQ(wizard.pb0.Picture().size(), QSize(24, 16));
  EXPECT_TRUE(wizard.btnFinish->isEnabled());
}

// A match choice stored by an earlier version is left alone and changes
// nothing: the wizard offers no such choice.
TEST_F(WizardTest, AStoredThreadMatchIsIgnored) {
  eng::setSetting("ThreadMatch", "1");
  ImportStudio wizard(design_, window_->commands().chooser);
  // There is no perceptual checkbox, and no box offers thread matching, so the stored value has
  // nothing to act on.
  EXPECT_EQ(wizard.findChild<QCheckBox*>("chkPerceptual"), nullptr);
  for (QCheckBox* box : wizard.findChildren<QCheckBox*>())
    EXPECT_FALSE(box->text().contains("Match threads")) << box->text().toStdString();
  prompter_->answer(MsgAnswer::Yes);
  wizard.reject();
  // Closing the wizard writes settings, but this one is left at 1.
  EXPECT_EQ(eng::setting("ThreadMatch"), "1");
}

TEST_F(WizardTest, TheClothCountFieldShowsTheCountUsed) {
  ImportStudio wizard(design_, window_->commands().chooser);
  wizard.txtHPI->setText("2");
  emit wizard.txtHPI->editingFinished();
  // A count below 4 is raised to 4, and the field is rewritten to show the value used.
  EXPECT_EQ(wizard.txtHPI->text(), "4");
  EXPECT_EQ(wizard.hpi(), 4.0f);
}

TEST(ImportSettingsTest, StoredValuesAreClampedWhenRead) {
  struct Case {
    const char *hpi, *margin, *x, *y, *threads, *index;
    ImportSettings expected;
  };
  // An empty setting gives its default, while a bad number gives the low bound: "abc" gives 10,
  // not the default 140. Halves round to the even number, so 12.5 gives 12 and 13.5 gives 14.
  // Out-of-range values are held in range: 5000 gives 999 and 120 threads gives 90.
  const Case cases[] = {
      {"", "", "", "", "", "", {14, 0, 140, 140, 50, 1}},
      {"0", "9", "0", "5000", "2", "-3", {4, 5, 10, 999, 5, 0}},
      {"200", "-1", "abc", "12.5", "120", "12", {80, 0, 10, 12, 90, 9}},
      {"18", "3", "200", "13.5", "30", "4", {18, 3, 200, 14, 30, 4}},
  };
  for (const Case& c : cases) {
    // The raw strings are stored unchecked, so any clamping seen comes from the reading.
    writeImportSettings({c.hpi, c.margin, c.x, c.y, c.threads, c.index});
    const ImportSettings s = readImportSettings();
    EXPECT_EQ(s.hpi, c.expected.hpi) << c.hpi;
    EXPECT_EQ(s.margin, c.expected.margin) << c.margin;
    EXPECT_EQ(s.stitchesX, c.expected.stitchesX) << c.x;
    EXPECT_EQ(s.stitchesY, c.expected.stitchesY) << c.y;
    EXPECT_EQ(s.threads, c.expected.threads) << c.threads;
    EXPECT_EQ(s.threadIndex, c.expected.threadIndex) << c.index;
  }
}

}  // namespace
}  // namespace wz::test
