/*
 * Drives a PrintStudio window through its named child widgets and checks what its PrintControl
 * then holds: page count, current page, zoom, footer and the text operations recorded on the first
 * page. Each test builds a fresh one-thread StudioDesign from the fixture. SetUp empties every
 * stored print setting and the WZSTUDIO_PRINT_TO variable, so choices made in one test never reach
 * the next. Printing tests point that variable at a PDF in the fixture's folder and, when the
 * poppler tools exist, read its page count and text back. A second group checks setting positions,
 * the full key's counts and the document name without any window.
 */
#include "print_studio.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "app_fixture.h"
#include "engine_text.h"
#include "page_map.h"
#include "plain_design.h"
#include "poppler.h"
#include "print_control.h"
#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::PlainDesign;

// The stored settings emptied before each test. Style and size go by their settings entries, the
// rest by the check box names that the closing test reads back through eng::setting.
const QStringList SettingNames = {settings::PrintStyle.name,
                                  settings::PrintSize.name,
                                  "optHeader",
                                  "optPageBorder",
                                  "optKey",
                                  "optCentre",
                                  "optPrintGrid",
                                  "optPrintBack",
                                  "optPrintHalf",
                                  "optPrintfull",
                                  "optPrintFrench",
                                  "optFooter",
                                  "optFullKey"};

class PrintStudioTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    qunsetenv("WZSTUDIO_PRINT_TO");
    for (const QString& name : SettingNames) eng::setSetting(name, {});
  }
  void TearDown() override {
    qunsetenv("WZSTUDIO_PRINT_TO");
    AppTest::TearDown();
  }
  // A width of 0 or less leaves area at its default, which gives the empty design its "0 pages."
  // map. The single thread's full-cross count is width × height, so it covers every cell, and the
  // right footer carries the page number placeholder.
  StudioDesign design(int width, int height) const {
    StudioDesign d;
    if (width > 0) d.area = {0, 0, width - 1, height - 1};
    // source points at the fixture's own member, so a design must not be used after the fixture is
    // gone.
    d.source = &source_;
    KeyEntry thread{1, 0x0000FF, 0xFF0000, 'A', "310", "Black", {}, 2, width * height};
    d.entries = d.used = {thread};
    d.footers = {"Left", "Middle", "Page %d"};
    return d;
  }
  template <class W>
  static W* child(QWidget& w, const QString& name) {
    W* found = w.findChild<W*>(name);
    // EXPECT_NE records the missing name but lets the test run on, so a caller can still get null
    // back.
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  static void press(QWidget& w, const QString& name) { child<QPushButton>(w, name)->click(); }
  static QString mapText(PrintStudio& studio) {
    // Joining every text operation of page 0 with spaces lets contains() match a phrase even when
    // it was drawn as several operations.
    return test::textsOf(studio.control().recordedPage(0)).join(' ');
  }

  PlainDesign source_;
};

TEST_F(PrintStudioTest, OpensOnThePageMapWithTheDefaults) {
  PrintStudio studio(design(200, 100));
  EXPECT_EQ(studio.objectName(), "frmPrintStation");
  EXPECT_EQ(studio.windowTitle(), studioCaption());
  EXPECT_EQ(studio.control().pageCount(), 1);
  EXPECT_TRUE(mapText(studio).contains(pageMapWelcome()));
  EXPECT_TRUE(mapText(studio).contains("pages."));
  // With the stored settings emptied, the window shows style position 1, 8 squares per inch and 50
  // percent zoom.
  EXPECT_EQ(child<QComboBox>(studio, "cmbStyle")->currentIndex(), 1);
  EXPECT_EQ(child<QComboBox>(studio, "cmbSize")->currentText(), "8");
  EXPECT_EQ(child<QComboBox>(studio, "cmbprevzoom")->currentText(), "50");
  EXPECT_FALSE(child<QCheckBox>(studio, "optKey")->isChecked());
  EXPECT_EQ(child<QCheckBox>(studio, "optFullKey")->text(), "Separate Key at End");
  EXPECT_EQ(child<QPushButton>(studio, "btnPrintAll")->text(), "Print All");
  // isHidden rather than isVisible: the window is never shown here, and isVisible would be false
  // for every child of a hidden window.
  EXPECT_FALSE(child<QWidget>(studio, "picPrintOpts")->isHidden());
  EXPECT_TRUE(child<QWidget>(studio, "picPrevbuttons")->isHidden());
  EXPECT_EQ(studio.control().footer().right, "Page %d");
}

TEST_F(PrintStudioTest, AnOptionChangeRedrawsTheMapWithTheChangedText) {
  PrintStudio studio(design(200, 100));
  child<QCheckBox>(studio, "optKey")->setChecked(true);
  EXPECT_TRUE(mapText(studio).contains(pageMapChanged()));
}

TEST_F(PrintStudioTest, PreviewBuildsTheChartAndKeyAndBrowsesIt) {
  PrintStudio studio(design(200, 100));
  press(studio, "btnPreview");
  PrintControl& vp = studio.control();
  // 8 per inch on A4 holds 48 x 76 cells: 5 columns of 2 pages, then the key.
  EXPECT_EQ(vp.pageCount(), 11);
  EXPECT_TRUE(child<QWidget>(studio, "picPrintOpts")->isHidden());
  EXPECT_FALSE(child<QWidget>(studio, "picPrevbuttons")->isHidden());
  EXPECT_EQ(studio.windowTitle(), studioCaption());
  EXPECT_TRUE(studio.isEnabled());
  // Prev on the first page stays there. Ten Nexts from page 1 then land on 11, the last page.
  press(studio, "btnPrev");
  EXPECT_EQ(vp.currentPage(), 1);
  for (int i = 0; i < 10; ++i) press(studio, "btnNext");
  EXPECT_EQ(vp.currentPage(), 11);
  // Any change of an option goes back to the map.
  child<QComboBox>(studio, "cmbStyle")->setCurrentIndex(0);
  EXPECT_EQ(vp.pageCount(), 1);
  EXPECT_FALSE(child<QWidget>(studio, "picPrintOpts")->isHidden());
}

TEST_F(PrintStudioTest, ThePreviewZoomsWithCtrlWheelAndTurnsPagesAtAPagesEnd) {
  PrintStudio studio(design(200, 100));
  // Shown and sized so the scroll area gets a real viewport and a scroll range; the page-turning
  // checks below need bar->maximum() above 0.
  studio.resize(900, 700);
  studio.show();
  press(studio, "btnPreview");
  PrintControl& vp = studio.control();
  auto* page = child<QLabel>(studio, "lblPage");
  EXPECT_EQ(page->text(), "Page 1 of 11");
  QWidget* view = child<QScrollArea>(studio, "scrPage")->viewport();
  QScrollBar* bar = child<QScrollArea>(studio, "scrPage")->verticalScrollBar();
  const auto turn = [view](int delta, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    // The angle delta is {0, delta}, so 120 is one notch up and -120 one notch down.
    QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), {}, {0, delta},
                      Qt::NoButton, keys, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &wheel);
  };
  turn(120, Qt::ControlModifier);
  // One notch up from 50 gives 75. Two notches down from 75 give 33, passing through 50, and three
  // notches up from 33 give 50, 75 and then 100.
  EXPECT_EQ(vp.zoom(), 75);
  EXPECT_EQ(child<QComboBox>(studio, "cmbprevzoom")->currentText(), "75");
  turn(-120, Qt::ControlModifier);
  turn(-120, Qt::ControlModifier);
  EXPECT_EQ(vp.zoom(), 33);
  for (int i = 0; i < 3; ++i) turn(120, Qt::ControlModifier);
  EXPECT_EQ(vp.zoom(), 100);
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(bar->maximum() / 2);
  // Without Ctrl, a notch down in the middle of a page only scrolls. At the bottom it turns to the
  // next page and puts the bar back at the top. A notch up at the top of page 2 returns to page 1.
  turn(-120);
  EXPECT_EQ(vp.currentPage(), 1) << "mid-page the wheel scrolls";
  bar->setValue(bar->maximum());
  turn(-120);
  EXPECT_EQ(vp.currentPage(), 2);
  EXPECT_EQ(bar->value(), bar->minimum());
  EXPECT_EQ(page->text(), "Page 2 of 11");
  turn(120);
  EXPECT_EQ(vp.currentPage(), 1);
}

TEST_F(PrintStudioTest, PrintWritesEveryPageToThePdfAskedFor) {
  const QString pdf = dir_.filePath("studio.pdf");
  qputenv("WZSTUDIO_PRINT_TO", pdf.toUtf8());
  PrintStudio studio(design(100, 100));
  // With the separate key off, the 100 × 100 design must come out as six pages, the last one
  // footed "Page 6".
  child<QCheckBox>(studio, "optFullKey")->setChecked(false);
  press(studio, "btnPrintNow");
  ASSERT_TRUE(QFileInfo(pdf).size() > 0);
  EXPECT_TRUE(prompter_->shown().empty());
  // The file must exist whatever happens; only the page and text checks need the poppler tools.
  if (!test::haveTools({"pdfinfo", "pdftotext"})) GTEST_SKIP() << "poppler tools missing";
  EXPECT_EQ(test::pdfInfo(pdf, "Pages"), "6");
  const QString text = test::runTool("pdftotext", {pdf, "-"});
  EXPECT_TRUE(text.contains("Middle"));
  EXPECT_TRUE(text.contains("Page 6"));
}

// Run by cups_queue_test.sh, which starts a private scheduler whose default
// queue, named in WZ_TEST_CUPS_QUEUE, has Letter paper, and checks the PDF
// that comes out of it; skipped anywhere else.
using PrintThroughCupsTest = PrintStudioTest;

TEST_F(PrintThroughCupsTest, TheStudioPrintsToTheDefaultQueueOnItsOwnPaper) {
  const QString queue = qEnvironmentVariable("WZ_TEST_CUPS_QUEUE");
  if (queue.isEmpty()) GTEST_SKIP() << "needs a CUPS queue (app/print/tests/cups_queue_test.sh)";
  ASSERT_EQ(QPrinterInfo::defaultPrinterName(), queue);
  ASSERT_EQ(QPrinterInfo::printerInfo(queue).defaultPageSize().id(), QPageSize::Letter);
  PrintStudio studio(design(60, 60));
  child<QCheckBox>(studio, "optFullKey")->setChecked(false);
  // Letter is 8.5 × 11 inches. At 1440 units per inch, the page the studio takes from the queue is
  // 12240 × 15840.
  EXPECT_EQ(studio.control().page().width, 12240);
  EXPECT_EQ(studio.control().page().height, 15840);
  press(studio, "btnPrintNow");
  EXPECT_EQ(shownTexts(), QStringList());
  EXPECT_TRUE(prompter_->dialogs().empty());
}

TEST_F(PrintStudioTest, AnEmptyDesignHasNothingToPrint) {
  const QString pdf = dir_.filePath("empty.pdf");
  qputenv("WZSTUDIO_PRINT_TO", pdf.toUtf8());
  // design(0, 0) leaves the area unset. Preview and Print Now must each show nothingToPrint once,
  // stay on the map, and write no PDF.
  PrintStudio studio(design(0, 0));
  EXPECT_TRUE(mapText(studio).contains("0 pages."));
  for (const char* button : {"btnPreview", "btnPrintNow"}) {
    press(studio, button);
    EXPECT_EQ(studio.control().pageCount(), 1) << button;  // the map again
    EXPECT_FALSE(child<QWidget>(studio, "picPrintOpts")->isHidden());
  }
  EXPECT_EQ(shownTexts(), QStringList({nothingToPrint(), nothingToPrint()}));
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintStudioTest, FooterFieldsHoldFiftyCharactersAndStayApart) {
  PrintStudio studio(design(50, 50));
  auto* left = child<QLineEdit>(studio, "txtFooter(0)");
  // 60 characters are cut to FooterFieldLength. "A|B" then shows that a '|' stays in the left
  // field as typed and leaves the centre field alone.
  left->setText(QString(60, 'x'));
  EXPECT_EQ(left->text().size(), FooterFieldLength);
  left->setText("A|B");
  EXPECT_EQ(studio.control().footer().left, "A|B");
  EXPECT_EQ(studio.control().footer().centre, "Middle");
  EXPECT_EQ(studio.footers().left, "A|B");
  child<QCheckBox>(studio, "optFooter")->setChecked(false);
  // Turning optFooter off empties the footer that the control prints.
  EXPECT_TRUE(studio.control().footer().isEmpty());
}

TEST_F(PrintStudioTest, ChoicesAreStoredOnCloseAndReadOnOpen) {
  {
    PrintStudio studio(design(50, 50));
    child<QComboBox>(studio, "cmbStyle")->setCurrentIndex(3);
    child<QComboBox>(studio, "cmbSize")->setCurrentIndex(9);
    child<QCheckBox>(studio, "optKey")->setChecked(true);
    child<QCheckBox>(studio, "optHeader")->setChecked(false);
    press(studio, "btnClose");
  }
  // Choices are stored as list positions and booleans as "1" or "0". Size position 9 reads back as
  // 14 squares per inch.
  EXPECT_EQ(eng::setting(settings::PrintStyle.name), "3");
  EXPECT_EQ(eng::setting(settings::PrintSize.name), "9");
  EXPECT_EQ(eng::setting("optKey"), "1");
  EXPECT_EQ(eng::setting("optHeader"), "0");
  PrintStudio again(design(50, 50));
  EXPECT_EQ(again.settings().style, 3);
  EXPECT_EQ(again.settings().squaresPerInch(), 14);
  EXPECT_TRUE(again.settings().optKey);
  EXPECT_FALSE(again.settings().optHeader);
}

TEST(StudioSettingsTest, StoredPositionsOutsideTheirListCountAsMissing) {
  // The arguments are the text, the lowest and highest allowed position, and the fallback. Only a
  // plain number from 0 to 11 counts: " 7" with its space, "12", "-1", "x" and "99999" all give
  // the fallback 4, while "0" and "11" are kept.
  const std::pair<QString, int> cases[] = {{"", 4},    {" 7", 4},    {"7", 7},
                                           {"11", 11}, {"12", 4},    {"-1", 4},
                                           {"x", 4},   {"99999", 4}, {"0", 0}};
  for (const auto& [text, position] : cases)
    EXPECT_EQ(settings::positionOf(text, 0, int(SquaresPerInch.size()) - 1, 4), position)
        << text.toStdString();
}

TEST(StudioSettingsTest, TheStoredPositionsSpanTheLists) {
  // Each setting's highest position is its list's last index, so a stored position can never run
  // off the end.
  EXPECT_EQ(settings::PrintStyle.high, styleNames().size() - 1);
  EXPECT_EQ(settings::PrintSize.high, SquaresPerInch.size() - 1);
}

TEST(StudioDesignTest, TheKeyCountsWhatTheOptionsPrint) {
  StudioDesign d;
  d.area = {0, 0, 9, 9};
  d.entries = {KeyEntry{1, 0, 0, 'A', "1", "One", {}, 2, 5, 6, 7, 8, 9.5}};
  StudioSettings s;
  s.optPrintfull = s.optPrintHalf = s.optPrintBack = s.optPrintFrench = false;
  // With every stitch option off, the full key is still made. Its entry reports no stitch counts,
  // no backstitch length and no bead section; only optFullKey off removes the full key.
  const ChartPrint print = chartPrintFor(d, s);
  ASSERT_TRUE(print.fullKey);
  const KeyEntry& e = print.fullKey->entries.at(0);
  EXPECT_EQ(e.full + e.half + e.knots + e.beads, 0);
  EXPECT_EQ(e.backstitchInches, 0);
  EXPECT_FALSE(print.fullKey->beads);
  s.optFullKey = false;
  EXPECT_FALSE(chartPrintFor(d, s).fullKey);
}

TEST(StudioDesignTest, TheDocumentIsNamedForAnExistingChart) {
  // A path that does not exist, or no path at all, gives the Noname.Chart name. An existing file
  // keeps its own name, case included.
  EXPECT_EQ(printDocumentName(QStringLiteral("/no/such/Rose.CHART")), "Weftanza...Noname.Chart");
  EXPECT_EQ(printDocumentName(QString()), "Weftanza...Noname.Chart");
  EXPECT_EQ(printDocumentName(QStringLiteral(WZ_APPDIR "/WZSTUDIO.TXT")),
            "Weftanza...WZSTUDIO.TXT");
}

}  // namespace
}  // namespace wz::print
