/*
 * Checks that a PdfStream, which writes each page as it is recorded, gives the same PDF as
 * recording a whole PrintDocument and writing it with writePdf. Both documents are filled by the
 * same record() call, so only the way they are written differs. Pages are compared as 60 dpi PNGs
 * rendered by pdftoppm, and text through pdftotext. The other tests check that a streamed page
 * holds no ops once written, and that a failing finish() leaves an existing file untouched.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryDir>

#include "chart_document.h"
#include "colour_symbol.h"
#include "page_output.h"
#include "poppler.h"

namespace wz::print {
namespace {

// Six threads, light and dark symbols side by side, so that a page holds
// plain symbols, ringed ones and many changes of colour.
class StripedDesign : public ChartSource {
 public:
  // The entry cycles 1 to 6 along a row and steps by two each row, e.g. cell (5,1) gives 1 + 7 % 6
  // = 2, so neighbouring rows differ.
  StitchCellData cell(int x, int y) const override { return {1 + (x + 2 * y) % 6, 0, 0}; }
  // Odd entries get colours scaled from 0x204060 and even ones the fixed 0xF0F0F0, so the two
  // kinds alternate along every row.
  int32_t colour(int entry) const override { return entry % 2 ? 0x204060 * entry : 0xF0F0F0; }
  int32_t symbolColour(int entry) const override { return entry % 2 ? 0xF0F0E0 : 0x101010 * entry; }
  int symbol(int entry) const override { return 'A' + entry; }
  int strands(int) const override { return 2; }
  void drawBackstitches(PrintCanvas&, int16_t, int16_t, double, double, double,
                        double) const override {}
  void drawKnots(PrintCanvas&, int16_t, int16_t, double, double, double, double,
                 bool) const override {}
};

// 100 x 50 cells at 14 to the inch: two pages across.
void record(PrintDocument& doc, int style) {
  // The stream and the plain document take the same calls through do_grid; a failing ASSERT_TRUE
  // here only returns from this helper, not from the calling test.
  ChartPrint print;
  print.area = {0, 0, 99, 49};
  print.squaresPerInch = 14;
  print.options.style = style;
  print.options.symbolFont = QStringLiteral("Pellinor Software");
  doc.setDocName(QStringLiteral("Striped"));
  // Split at the bars into a left part, an empty centre and a right part holding the page number.
  doc.setFooter(QStringLiteral("Weftanza||Page %d"));
  ASSERT_TRUE(do_grid(doc, StripedDesign(), print));
}

class PdfStreamTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    // Loads the symbol font named in record() once, before any test of the suite records.
    QFontDatabase::addApplicationFont(QStringLiteral(WZ_APPDIR "/PellinorSymbols.ttf"));
  }
  // Renders page n alone at 60 dpi; with -singlefile pdftoppm writes base.png with no page-number
  // suffix, so the path to read is known.
  static QImage page(const QString& pdf, int n) {
    const QString base = pdf + QStringLiteral("-page");
    const QString number = QString::number(n);
    test::runTool("pdftoppm",
                  {"-r", "60", "-f", number, "-l", number, "-singlefile", "-png", pdf, base});
    return QImage(base + QStringLiteral(".png"));
  }
  QTemporaryDir dir_;
};

TEST_P(PdfStreamTest, WritesThePagesAndTextOfTheWholeDocument) {
  if (!test::haveTools({"pdftoppm", "pdftotext"})) GTEST_SKIP() << "poppler-utils missing";
  PrintDocument whole;
  record(whole, GetParam());
  const QString wholePdf = dir_.filePath("whole.pdf"), streamed = dir_.filePath("streamed.pdf");
  // The reference PDF: the whole recorded document, written from its first page index to its last.
  ASSERT_TRUE(writePdf(whole, wholePdf, 0, whole.pageCount() - 1));
  PdfStream stream(streamed);
  record(stream, GetParam());
  ASSERT_TRUE(stream.finish());
  ASSERT_EQ(stream.pageCount(), 2);
  for (int n = 1; n <= stream.pageCount(); ++n) {
    const QImage expected = page(wholePdf, n);
    ASSERT_FALSE(expected.isNull());
    // Pixel-for-pixel comparison of the same page from both files.
    EXPECT_EQ(page(streamed, n), expected) << "page " << n;
  }
  EXPECT_EQ(test::runTool("pdftotext", {"-layout", streamed, "-"}),
            test::runTool("pdftotext", {"-layout", wholePdf, "-"}));
}

// Coloured squares with black symbols; colour symbols, ringed where light.
INSTANTIATE_TEST_SUITE_P(Styles, PdfStreamTest, ::testing::Values(3, 2));

TEST_F(PdfStreamTest, HoldsNoPageOnceItIsWritten) {
  PdfStream stream(dir_.filePath("out.pdf"));
  record(stream, 3);
  // Even before finish(), every page recorded so far has an empty op list.
  for (int i = 0; i < stream.pageCount(); ++i) EXPECT_TRUE(stream.recordedPage(i).ops.empty());
  EXPECT_TRUE(stream.finish());
  EXPECT_GT(QFile(dir_.filePath("out.pdf")).size(), 0);
}

// Three failing streams share one path: one with nothing recorded, one whose document is still
// open, and one whose folder does not exist; none may replace the old content.
TEST_F(PdfStreamTest, AFailureKeepsTheFileThatWasThere) {
  const QString path = dir_.filePath("out.pdf");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old document");
  old.close();
  PdfStream empty(path);  // nothing recorded
  EXPECT_FALSE(empty.finish());
  PdfStream unfinished(path);
  unfinished.startDoc();
  unfinished.text(QStringLiteral("x"));
  EXPECT_FALSE(unfinished.finish());  // the document is still open
  unfinished.endDoc();
  PdfStream nowhere(dir_.filePath("no/such/folder/out.pdf"));
  record(nowhere, 3);
  EXPECT_FALSE(nowhere.finish());
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old document");
}

}  // namespace
}  // namespace wz::print
