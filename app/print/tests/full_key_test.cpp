/*
 * Checks drawFullKey, which lays out the key page: a chart-size line, the stitch table, an
 * optional bead table and the design comments. keyTexts records a chart page first and then the
 * key, so the key must start a new page with an empty header. It returns that page's texts in
 * order. The last test writes the pages to PDF and reads them back with pdftotext to see that the
 * rows come out as text.
 */
#include "full_key.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "page_output.h"
#include "poppler.h"
#include "recorded_texts.h"

namespace wz::print {
namespace {

using test::textsOf;

FullKey sampleKey() {
  FullKey key;
  key.width = 140;
  key.height = 105;
  key.holesPerInch = 14.0f;
  key.symbolFont = "Pellinor Software";
  // After name and comment come strands, full stitches, half stitches, knots and beads. Thread 7
  // has only 12 beads, so it belongs in the bead table alone.
  key.entries = {{3, 0x0000FF, 0x00FF00, 'A', "321", "Red", "", 2, 150, 20, 4, 0, 36},
                 {7, 0xFF0000, 0xFF0000, 'C', "00557", "Gold", "", 1, 0, 0, 0, 12, 0}};
  key.comments = "Work from the centre.";
  return key;
}

QStringList keyTexts(const FullKey& key) {
  PrintDocument doc;
  doc.startDoc();
  doc.text("chart page");
  drawFullKey(doc, key);
  doc.endDoc();
  EXPECT_EQ(doc.pageCount(), 2);
  EXPECT_TRUE(doc.recordedPage(1).header.isEmpty());
  return textsOf(doc.recordedPage(1));
}

TEST(FullKey, SizeLineThenStitchesBeadsAndComments) {
  const QStringList texts = keyTexts(sampleKey());
  ASSERT_FALSE(texts.isEmpty());
  // 140 and 105 stitches at 14 per inch give 10.0 by 7.5 inches, which times 2.54 is 25.4 by 19.1
  // cm.
  EXPECT_EQ(texts[0],
            "Chart size : 140 x 105 stitches, measuring 10.0 x 7.5 inches (25.4 x 19.1 cm.) at "
            "14.0 stitches per inch.");
  EXPECT_EQ(texts[1], "Stitches");
  const qsizetype beads = texts.indexOf("Beads"), comments = texts.indexOf("Comments");
  // The Beads heading must follow the Red row's inches figure, and Comments in turn must follow
  // the Gold bead row.
  EXPECT_GT(beads, texts.indexOf("101.8"));
  EXPECT_GT(comments, texts.indexOf("Gold"));
  EXPECT_EQ(texts.last(), "Work from the centre.");
  EXPECT_FALSE(texts.contains("3"));  // palette entries are not text
}

TEST(FullKey, LeavesOutBeadsWhenNotPrintedAndCommentsOfSpaces) {
  FullKey key = sampleKey();
  key.beads = false;
  // A comment of only spaces counts as none, so no Comments heading is printed.
  key.comments = "   ";
  const QStringList texts = keyTexts(key);
  EXPECT_FALSE(texts.contains("Beads"));
  // With beads off, the bead-only Gold entry disappears entirely, since it has no stitch row
  // either.
  EXPECT_FALSE(texts.contains("Gold"));
  EXPECT_FALSE(texts.contains("Comments"));
  EXPECT_TRUE(texts.contains("Red"));
}

TEST(FullKey, RowsReadAsTextInThePdf) {
  if (!test::haveTools({"pdftotext"})) GTEST_SKIP() << "poppler-utils are not installed";
  // The symbol font is registered so the symbol columns can be set in it.
  QFontDatabase::addApplicationFont(QStringLiteral(WZ_APPDIR "/PellinorSymbols.ttf"));
  PrintDocument doc;
  doc.startDoc();
  drawFullKey(doc, sampleKey());
  doc.endDoc();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("key.pdf");
  ASSERT_TRUE(writePdf(doc, pdf, 0, doc.pageCount() - 1));
  const QString text = test::runTool("pdftotext", {"-layout", "-f", "2", "-l", "2", pdf, "-"});
  EXPECT_TRUE(text.contains("Chart size : 140 x 105 stitches")) << text.toStdString();
  EXPECT_TRUE(
      text.contains(QRegularExpression("Number +Name +Comment +St +Knots +Full +Half "
                                       "+Inches")));
  EXPECT_TRUE(text.contains(QRegularExpression("321 +Red +2 +4 +150 +20 +101.8")));
  // A row's text is its symbols, number, name, comment and figures: no
  // swatch, bead mark or palette entry.
  const QString plain = test::runTool("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
  // The plain, non-layout text is searched for the two mark characters that the key tables use for
  // swatch and bead cells.
  EXPECT_FALSE(plain.contains(QChar(34)) || plain.contains(QChar(35))) << plain.toStdString();
  // The symbol appears twice, once for each symbol column, before the number.
  EXPECT_TRUE(text.contains(QRegularExpression("\\bA +A +321 +Red"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("00557 +Gold +12")));
}

}  // namespace
}  // namespace wz::print
