/*
 * Writes a recorded three-page document to PDF with writePdf and inspects the file with poppler
 * tools. pdfinfo gives page count, title and size, pdftotext gives text and layout, pdffonts lists
 * the embedded fonts, and a pdftoppm render gives pixel colours. record draws page 1 with filled
 * figures, a hatched rectangle, a picture and text under a cut, page 2 with a bordered table, and
 * page 3 with a wrapped paragraph. The fixture skips when the tools are missing and writes the
 * file afresh for each test; the failure tests need no tools.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "file_size_limit.h"
#include "page_output.h"
#include "poppler.h"
#include "print_document.h"

namespace wz::print {
namespace {

using test::pdfInfo;
using test::runTool;

constexpr int32_t Red = 0x0000FF, Blue = 0xFF0000, Green = 0x00FF00;

// Three pages: figures, a table that names threads, and wrapped text.
void record(PrintDocument& doc) {
  doc.setDocName("Weftanza...Sampler.Chart");
  // The footer's parts are left, middle and right, and %d becomes the page number, as the text
  // checks show. The bar inside the middle part stays literal.
  doc.setFooter(PageText{"Left foot", "Middle | foot", "Page %d"});
  doc.setPageBorder(4);
  doc.startDoc();
  // The header string splits at bars into left, middle and right, so this leaves the middle empty.
  doc.setHeader("Sampler||Top right");
  doc.setPenColour(Red);
  doc.setBrushColour(Red);
  doc.rectangle(2000, 2000, 4000, 4000);
  doc.setPenColour(Blue);
  doc.setBrushColour(Blue);
  doc.circle(6000, 3000, 500);
  doc.setBrushColour(0xA0A0A0);
  doc.setBrushStyle(7);
  // This rectangle is drawn in brush style 7, which the pixel check reads as lines with gaps
  // between.
  doc.rectangle(2000, 6000, 8000, 9000, 200, 200);
  // Style 0 is restored so the triangle fills solid.
  doc.setBrushStyle(0);
  doc.setPenColour(Green);
  doc.setBrushColour(Green);
  doc.polygon("2000 10000 4000 10000 2000 12000");
  QImage yellow(2, 2, QImage::Format_RGB32);
  yellow.fill(Qt::yellow);
  // The 2 by 2 image is stretched over the 2000-twip square.
  doc.picture(5000, 10000, 7000, 12000, yellow);
  doc.setFontName("Pellinor Software");
  doc.setFontSize(12);
  doc.setTextColour(0);
  doc.setCurrentPosition(2000, 13000);
  doc.text("ABC");
  // Everything until clearCut is clipped to this rectangle. The line shows only between x 2000 and
  // 4000, and XYZ, starting at 5000, falls wholly outside.
  doc.setCut(QRect(QPoint(2000, 14000), QPoint(4000, 15000)));
  doc.setPenColour(Red);
  doc.setPenWidth(200);
  doc.line(1000, 14500, 6000, 14500);
  doc.setCurrentPosition(5000, 14400);
  doc.text("XYZ");
  doc.clearCut();
  doc.newPage();
  // An empty header on the second page keeps Sampler off it.
  doc.setHeader("");
  doc.setFontName("Arial");
  doc.setFontSize(10);
  PrintTable t;
  t.columns = {{1100, false}, {1960, false}, {750, true}};
  t.header = {"Number", "Name", "Full"};
  // Each row pairs its cells with a data value.
  t.rows = {{{"310", "Black", "1520"}, 1}, {{"666", "Bright Red", "37"}, 2}};
  doc.setTableBorder(7);
  doc.addTable(t);
  doc.newPage();
  doc.setFontSize(11);
  // Thirty copies are long enough to wrap over several lines.
  doc.paragraph(QString("Stitch from the centre outwards. ").repeated(30));
  doc.endDoc();
}

class PdfOutput : public ::testing::Test {
 protected:
  // The font is registered once for the suite, before any document is recorded.
  static void SetUpTestSuite() {
    QFontDatabase::addApplicationFont(QStringLiteral(WZ_APPDIR "/PellinorSymbols.ttf"));
  }
  void SetUp() override {
    if (!test::haveTools({"pdfinfo", "pdftotext", "pdffonts", "pdftoppm"}))
      GTEST_SKIP() << "poppler-utils are not installed";
    pdf_ = dir_.filePath("out.pdf");
    record(doc_);
    // Page indexes are 0-based and the last one is inclusive.
    ASSERT_TRUE(writePdf(doc_, pdf_, 0, doc_.pageCount() - 1));
  }

  QTemporaryDir dir_;
  QString pdf_;
  PrintDocument doc_;
};

TEST_F(PdfOutput, HasThePagesTitleAndA4Size) {
  EXPECT_EQ(pdfInfo(pdf_, "Pages"), "3");
  EXPECT_EQ(pdfInfo(pdf_, "Title"), "Weftanza...Sampler.Chart");
  const auto size =
      QRegularExpression(R"(([\d.]+) x ([\d.]+) pts)").match(pdfInfo(pdf_, "Page size"));
  ASSERT_TRUE(size.hasMatch());
  // A4 is 595.3 by 841.9 points.
  EXPECT_NEAR(size.captured(1).toDouble(), 595.3, 0.5);
  EXPECT_NEAR(size.captured(2).toDouble(), 841.9, 0.5);
}

TEST_F(PdfOutput, HeadersFootersAndTableRowsAreText) {
  const QString page1 = runTool("pdftotext", {"-layout", "-f", "1", "-l", "1", pdf_, "-"});
  const QString page2 = runTool("pdftotext", {"-layout", "-f", "2", "-l", "2", pdf_, "-"});
  const QString page3 = runTool("pdftotext", {"-f", "3", "-l", "3", pdf_, "-"});
  EXPECT_TRUE(page1.contains(QRegularExpression("Sampler +Top right"))) << page1.toStdString();
  EXPECT_TRUE(page1.contains(QRegularExpression("Left foot +Middle \\| foot +Page 1")));
  EXPECT_TRUE(page1.contains("ABC"));   // chart symbols stay text
  // Cut text is left out of the PDF altogether, not merely hidden.
  EXPECT_FALSE(page1.contains("XYZ"));  // cut away: not even in the text layer
  EXPECT_FALSE(page2.contains("Sampler"));
  EXPECT_TRUE(page2.contains(QRegularExpression("Number +Name +Full"))) << page2.toStdString();
  EXPECT_TRUE(page2.contains(QRegularExpression("310 +Black +1520")));
  EXPECT_TRUE(page2.contains(QRegularExpression("666 +Bright Red +37")));
  EXPECT_TRUE(page2.contains("Page 2"));
  EXPECT_TRUE(page3.contains("Stitch from the centre outwards."));
  EXPECT_TRUE(page3.contains("Page 3"));
}

TEST_F(PdfOutput, EmbedsEveryFont) {
  const QString fonts = runTool("pdffonts", {pdf_});
  EXPECT_TRUE(fonts.contains("Pellinor")) << fonts.toStdString();
  const QStringList lines = runTool("pdffonts", {pdf_}).split('\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2) << "no fonts listed";
  for (const QString& line : lines.mid(2)) {
    const QStringList cols = line.split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(cols.size(), 7);
    // pdffonts prints a header and a rule first. The embedded column is counted from the end,
    // fifth from last, because a font type may contain spaces.
    EXPECT_EQ(cols[cols.size() - 5], "yes") << line.toStdString();
  }
}

TEST_F(PdfOutput, FiguresLandWhereTheyWereDrawn) {
  const QString base = dir_.filePath("page");
  runTool("pdftoppm", {"-r", "72", "-f", "1", "-l", "1", "-singlefile", "-png", pdf_, base});
  const QImage page(base + ".png");
  ASSERT_FALSE(page.isNull());
  ASSERT_EQ(page.width(), 595);
  // At 72 dpi a pixel is 20 twips, so twip positions are divided by 20; an A4 page is 595 pixels
  // wide.
  const auto at = [&page](int x, int y) { return page.pixelColor(x / 20, y / 20); };
  EXPECT_EQ(at(3000, 3000), QColor(Qt::red));
  EXPECT_EQ(at(6000, 3000), QColor(Qt::blue));
  // This point lies between the red square's right edge at 4000 and the circle's left edge at
  // 5500.
  EXPECT_EQ(at(4600, 3000), QColor(Qt::white));
  EXPECT_EQ(at(720, 720), QColor(Qt::white));     // outside the border
  EXPECT_EQ(at(2400, 10400), QColor(Qt::green));  // inside the triangle
  // 3600 + 11600 exceeds 14000, so this point lies outside the long side running from 4000,10000
  // to 2000,12000.
  EXPECT_EQ(at(3600, 11600), QColor(Qt::white));  // beyond its long side
  EXPECT_EQ(at(6000, 11000), QColor(Qt::yellow));
  EXPECT_EQ(at(3000, 14500), QColor(Qt::red));  // the line inside its cut
  EXPECT_EQ(at(1500, 14500), QColor(Qt::white));
  EXPECT_EQ(at(5000, 14500), QColor(Qt::white));
  int hatched = 0, clear = 0;  // the cross-hatched rectangle: lines and gaps
  // This takes 130 samples down x 5000, one pixel apart; more than ten of each kind shows both
  // lines and gaps.
  for (int y = 6200; y < 8800; y += 20) (at(5000, y) == QColor(Qt::white) ? clear : hatched)++;
  EXPECT_GT(hatched, 10);
  EXPECT_GT(clear, 10);
}

TEST(PdfOutputFailure, ReportsAFileThatCannotBeWritten) {
  PrintDocument doc;
  doc.startDoc();
  doc.text("x");
  doc.endDoc();
  QTemporaryDir dir;
  // A missing folder, a directory as the file name and a page range past the only page all fail;
  // only the last call writes.
  EXPECT_FALSE(writePdf(doc, dir.filePath("no/such/folder/out.pdf"), 0, 0));
  EXPECT_FALSE(writePdf(doc, dir.path(), 0, 0));
  EXPECT_FALSE(writePdf(doc, dir.filePath("out.pdf"), 0, 1));  // no second page
  EXPECT_TRUE(writePdf(doc, dir.filePath("out.pdf"), 0, 0));
}

// A full disk fails the last buffered write; the document on disk stays.
TEST(PdfOutputFailure, AWriteCutShortByAFullDiskFailsAndKeepsTheOldFile) {
  PrintDocument doc;
  doc.startDoc();
  doc.text("x");
  doc.endDoc();
  QTemporaryDir dir;
  QFile old(dir.filePath("out.pdf"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old document");
  old.close();
  {
    // Inside this block file writes are held to 16 bytes, far under a PDF, so the write fails; the
    // limit ends with the scope.
    wz::test::FileSizeLimit full(16);
    EXPECT_FALSE(writePdf(doc, dir.filePath("out.pdf"), 0, 0));
  }
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old document");
  // No leftover file remains beside out.pdf after the failed write.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.pdf"});
}

}  // namespace
}  // namespace wz::print
