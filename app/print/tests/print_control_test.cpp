/*
 * Tests PrintControl's zoom and page limits, its preview image, printing to a PDF named by the
 * WZSTUDIO_PRINT_TO environment variable, printing through a chosen printer or its output file,
 * and paper taken per printer. The AppTest fixture supplies dir_, prompter_ and shownTexts(),
 * through which dialogs are scripted and messages collected. Each test records its pages with
 * recordPages() before asking for an action. The variable is cleared before and after every test
 * so one test's output path cannot reach the next.
 */
#include "print_control.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "app_fixture.h"

namespace wz::print {
namespace {

class PrintControlTest : public test::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    qunsetenv("WZSTUDIO_PRINT_TO");
  }
  void TearDown() override {
    qunsetenv("WZSTUDIO_PRINT_TO");
    AppTest::TearDown();
  }
  // Records n pages, each a square filled with 0x0000FF, which the preview test finds drawn as
  // red, and a text naming its page; newPage() only goes between pages since startDoc() opens the
  // first.
  void recordPages(int n) {
    vp_.startDoc();
    for (int i = 0; i < n; ++i) {
      if (i > 0) vp_.newPage();
      vp_.setBrushColour(0x0000FF);
      vp_.setPenColour(0x0000FF);
      vp_.rectangle(1440, 1440, 4320, 4320);
      vp_.text(QStringLiteral("page %1").arg(i + 1));
    }
    vp_.endDoc();
  }
  static QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Counts page objects in the raw PDF bytes; the lookahead skips /Type /Pages, the page tree
  // node, and Latin-1 keeps every byte as one character so binary streams cannot break the search.
  static int pagesIn(const QString& path) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    const QString text = QString::fromLatin1(readAll(path));
    int n = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++n;
    return n;
  }

  PrintControl vp_;
};

TEST_F(PrintControlTest, ZoomStaysBetweenTenAndThreeHundred) {
  // Values below 10 rise to 10, values above 300 fall to 300, and values in range stay.
  const std::pair<int, int> cases[] = {{5, 10}, {10, 10}, {50, 50}, {300, 300}, {301, 300}};
  for (auto [asked, got] : cases) {
    vp_.setZoom(asked);
    EXPECT_EQ(vp_.zoom(), got) << asked;
  }
}

TEST_F(PrintControlTest, BrowsesOnlyPagesThatExist) {
  recordPages(3);
  EXPECT_EQ(vp_.currentPage(), 1);
  // Asking for 0 or 4 of three pages leaves the current page where it was (2) instead of moving to
  // the nearest end.
  const std::pair<int, int> cases[] = {{2, 2}, {0, 2}, {4, 2}, {3, 3}, {1, 1}};
  for (auto [asked, got] : cases) {
    vp_.setCurrentPage(asked);
    EXPECT_EQ(vp_.currentPage(), got) << asked;
  }
}

TEST_F(PrintControlTest, PreviewShowsThePageAtTheZoom) {
  recordPages(2);
  vp_.setZoom(50);
  auto* page = vp_.findChild<QWidget*>("picPage");
  ASSERT_NE(page, nullptr);
  const QImage shot = page->grab().toImage();
  // Twips to screen pixels at 50% zoom: at 96 dpi this is 0.5 * 96 / 1440 = 1/30, so A4's 11906
  // twips give about 397 pixels plus a 12-pixel frame on each side.
  const double scale = 0.5 * page->logicalDpiX() / 1440.0;
  EXPECT_NEAR(shot.width(), 11906 * scale + 24, 2);
  const auto at = [&](int x, int y) {
    return shot.pixelColor(12 + static_cast<int>(x * scale), 12 + static_cast<int>(y * scale));
  };
  // Inside the recorded square the preview is red; at x 6000, beyond it, the page is blank.
  EXPECT_EQ(at(2880, 2880), QColor(Qt::red));
  EXPECT_EQ(at(6000, 2880), QColor(Qt::white));
}

TEST_F(PrintControlTest, PrintingToAFileWritesThePagesAsked) {
  recordPages(3);
  const QString pdf = dir_.filePath("printed.pdf");
  // With the variable set, the job goes straight to this PDF with no dialog.
  qputenv("WZSTUDIO_PRINT_TO", pdf.toUtf8());
  EXPECT_TRUE(vp_.action(PrintControl::PrintAll));
  EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));
  EXPECT_EQ(pagesIn(pdf), 3);
  vp_.setCurrentPage(2);
  EXPECT_TRUE(vp_.action(PrintControl::PrintShownPage));
  // The second job overwrites the file, which then holds only the shown page 2.
  EXPECT_EQ(pagesIn(pdf), 1);
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(PrintControlTest, SaysSoWhenThePdfCannotBeWritten) {
  recordPages(1);
  // A path in a folder that does not exist, so writing must fail and report it with a critical
  // icon.
  qputenv("WZSTUDIO_PRINT_TO", dir_.filePath("missing/folder/out.pdf").toUtf8());
  EXPECT_FALSE(vp_.action(PrintControl::PrintAll));
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_TRUE(shownTexts()[0].startsWith("The PDF file could not be written:"));
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Critical);
}

TEST_F(PrintControlTest, SaysSoWhenThereIsNothingToPrint) {
  // No pages recorded: the action fails with a single message.
  EXPECT_FALSE(vp_.action(PrintControl::PrintAll));
  EXPECT_EQ(shownTexts(), QStringList({"There is nothing to print."}));
}

TEST_F(PrintControlTest, WithNoPrinterPrintingOffersThePrintDialogAndItsPdf) {
  // Only runs with no printer installed, where printing brings up the print dialog and its file
  // name becomes the PDF output.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a real printer is set up";
  recordPages(2);
  const QString pdf = dir_.filePath("chosen.pdf");
  // Scripts the next dialog to set its filename field to this path.
  prompter_->act({WindowAction::Set, "filename", pdf});
  EXPECT_TRUE(vp_.action(PrintControl::PrintAll));
  EXPECT_EQ(prompter_->dialogs(), QStringList({"dlgPrintSetup"}));
  EXPECT_EQ(pagesIn(pdf), 2);
  EXPECT_TRUE(shownTexts().isEmpty());
  // The choice stays for the next job: no dialog again.
  EXPECT_TRUE(vp_.action(PrintControl::PrintShownPage));
  // Still one dialog: the first job's choice is reused, and the file now holds only the shown
  // page.
  EXPECT_EQ(prompter_->dialogs().size(), 1);
  EXPECT_EQ(pagesIn(pdf), 1);
}

TEST_F(PrintControlTest, AFailedJobLeavesItsChoicesAndTheNextJobPrints) {
  recordPages(3);
  const QString unwritable = dir_.filePath("missing/folder/out.pdf");
  // A choice with no printer name and an output file in a missing folder.
  vp_.setPrinterChoice({{}, unwritable, 1, std::nullopt});
  EXPECT_FALSE(vp_.action(PrintControl::PrintAll));
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_TRUE(shownTexts()[0].startsWith("The document could not be printed on"))
      << shownTexts()[0].toStdString();
  // The failed job keeps the choice as it was.
  EXPECT_EQ(vp_.printerChoice().outputFile, unwritable);
  // Print Setup's PDF choice is taken by the very next job.
  const QString pdf = dir_.filePath("after.pdf");
  prompter_->act({WindowAction::Set, "filename", pdf});
  // Printer setup takes the scripted filename and replaces the stored output file.
  EXPECT_TRUE(vp_.action(PrintControl::PrinterSetup));
  EXPECT_EQ(vp_.printerChoice().outputFile, pdf);
  EXPECT_TRUE(vp_.action(PrintControl::PrintAll));
  EXPECT_EQ(pagesIn(pdf), 3);
  // Still only the one message from the failed job.
  EXPECT_EQ(shownTexts().size(), 1);
}

TEST_F(PrintControlTest, PagesAndJobsTakeThePrintersOwnPaperUntilOneIsPicked) {
  // Reports Letter for the queue named letterq and a default QPageSize for any other name.
  const auto letterQueue = [](const QString& name) {
    return name == "letterq" ? QPageSize(QPageSize::Letter) : QPageSize();
  };
  vp_.setPaperLookup(letterQueue);
  EXPECT_EQ(vp_.page().width, 11906) << "no such printer: A4";
  vp_.setPrinterChoice({"letterq", {}, 1, std::nullopt});
  // Letter is 8.5 x 11 inches, 12240 x 15840 twips, with the inch margin of 1440 kept.
  EXPECT_EQ(vp_.page().width, 12240);
  EXPECT_EQ(vp_.page().height, 15840);
  EXPECT_EQ(vp_.page().left, 1440);
  const auto printer = vp_.jobPrinter();
  EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::Letter);
  // The key CUPS receives as the media option.
  EXPECT_EQ(printer->pageLayout().pageSize().key(), "Letter");
  // A paper picked in page setup outlasts a change of printer.
  PrinterChoice picked = vp_.printerChoice();
  // A3 with zero margins, so the left margin falls from 1440 to 0.
  picked.paper = QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, {});
  vp_.setPrinterChoice(picked);
  EXPECT_EQ(vp_.jobPrinter()->pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_EQ(vp_.page().left, 0);
}

TEST_F(PrintControlTest, PageAndPrinterSetupGoThroughThePrompter) {
  EXPECT_TRUE(vp_.action(PrintControl::PageSetup));
  EXPECT_TRUE(vp_.action(PrintControl::PrinterSetup));
  EXPECT_EQ(prompter_->dialogs(), QStringList({"dlgPageSetup", "dlgPrintSetup"}));
  // Both scripted dialogs succeed without changes, leaving A4 with inch margins.
  EXPECT_EQ(vp_.page().width, 11906);
  EXPECT_EQ(vp_.page().left, 1440);
}

TEST_F(PrintControlTest, UnknownActionsDoNothing) {
  // 99 matches no action: false, and neither a dialog nor a message.
  EXPECT_FALSE(vp_.action(99));
  EXPECT_TRUE(prompter_->dialogs().isEmpty());
  EXPECT_TRUE(shownTexts().isEmpty());
}

}  // namespace
}  // namespace wz::print
