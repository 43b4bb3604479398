// The studio's preview of a chart of many pages: it shows page 1 at once,
// draws a chart page only when it is first shown, and each page looks as it
// does when the whole document is recorded page after page before showing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <atomic>

#include "app_fixture.h"
#include "chart_document.h"
#include "engine_text.h"
#include "page_preview.h"
#include "platform/rgb.h"
#include "print_control.h"
#include "print_studio.h"
#include "recorded_texts.h"
#include "settings_names.h"
#include "studio_settings.h"

namespace wz::print {
namespace {

// Six threads in diagonal stripes with half stitches here and there, so that
// no two pages look alike; counts the cells read.
class StripedDesign : public ChartSource {
 public:
  StitchCellData cell(int x, int y) const override {
    ++reads;
    const int entry = 1 + (x + 2 * y) % 6;
    return {entry, (x * y) % 7 == 3 ? 1 + entry % 6 : 0, (x * y) % 7 == 3 ? 1 + y % 2 : 0};
  }
  int32_t colour(int entry) const override { return 0x204060 * entry & 0xFFFFFF; }
  int32_t symbolColour(int entry) const override { return 0x101010 * entry; }
  int symbol(int entry) const override { return 'A' + entry; }
  int strands(int) const override { return 2; }
  void drawBackstitches(PrintCanvas&, int16_t, int16_t, double, double, double,
                        double) const override {}
  void drawKnots(PrintCanvas&, int16_t, int16_t, double, double, double, double,
                 bool) const override {}
  mutable std::atomic<long> reads{0};
};

class PrintPreviewTest : public test::AppTest {
 protected:
  static void SetUpTestSuite() {
    QFontDatabase::addApplicationFont(QStringLiteral(WZ_APPDIR "/PellinorSymbols.ttf"));
  }
  void SetUp() override {
    AppTest::SetUp();
    for (const settings::Setting* s :
         {&settings::PrintStyle, &settings::PrintSize, &settings::OptFullKey, &settings::OptCentre,
          &settings::OptKey})
      eng::setSetting(s->name, {});
  }
  StudioDesign design() const {
    StudioDesign d;
    d.area = {0, 0, 199, 299};
    d.source = &source_;
    for (int i = 1; i <= 6; ++i)
      d.entries.push_back({i,
                           source_.colour(i),
                           source_.symbolColour(i),
                           'A' + i,
                           QString::number(300 + i),
                           QStringLiteral("Thread %1").arg(i),
                           {},
                           2,
                           200 * 300 / 6});
    d.used = d.entries;
    d.symbolFont = QStringLiteral("Pellinor Software");
    d.footers = {"Left", "", "Page %d"};
    return d;
  }
  // The document as it was recorded before pages were drawn when shown:
  // every chart page drawn in turn on one document, then the key.
  static void recordWhole(PrintDocument& doc, const ChartSource& source, const ChartPrint& print) {
    const auto sizes = get_sizes(doc.page(), print.squaresPerInch, print.options.keyOnEachPage);
    ASSERT_TRUE(sizes);
    const Pagination pages = paginate(print.area.width(), print.area.height(), *sizes);
    doc.setTextColour(platform::Black);
    doc.setPenColour(platform::Black);
    doc.setBrushColour(platform::White);
    doc.setPageBorder(print.border ? 4 : 0);
    for (std::size_t n = 0; n < pages.pages.size(); ++n) {
      n == 0 ? doc.startDoc() : doc.newPage();
      doc.setHeader(print.header ? pageHeader(pages.pages[n], pages.down) : PageText{});
      drawChartPage(doc, source, print.area, pages.pages[n], *sizes, print.options);
    }
    if (print.fullKey) drawFullKey(doc, *print.fullKey);
    doc.endDoc();
  }
  static QImage shown(PrintStudio& studio) {
    return studio.findChild<PagePreview*>(QStringLiteral("picPage"))->grab().toImage();
  }
  static QImage previewOf(const PrintDocument& doc, int page, int zoom) {
    PagePreview preview(doc);
    preview.showPage(page, zoom);
    return preview.grab().toImage();
  }
  static void press(PrintStudio& studio, const char* name) {
    studio.findChild<QPushButton*>(QString::fromLatin1(name))->click();
  }

  StripedDesign source_;
};

TEST_F(PrintPreviewTest, ShowsPageOneAtOnceAndDrawsEachPageAsTheWholeRecordingDid) {
  for (const int style : {1, 3, 4}) {
    SCOPED_TRACE(style);
    PrintStudio studio(design());
    studio.findChild<QComboBox*>(QStringLiteral("cmbStyle"))->setCurrentIndex(style);
    studio.findChild<QComboBox*>(QStringLiteral("cmbSize"))->setCurrentText(QStringLiteral("14"));
    source_.reads = 0;
    press(studio, "btnPreview");
    PrintControl& vp = studio.control();
    // 14 an inch on A4: 3 columns of 3 pages, then the key.
    ASSERT_EQ(vp.pageCount(), 10);
    auto* label = studio.findChild<QLabel*>(QStringLiteral("lblPage"));
    EXPECT_EQ(label->text(), "Page 1 of 10");
    EXPECT_EQ(source_.reads, 0) << "no page is drawn before it is shown";

    const QImage first = shown(studio);
    const long firstReads = source_.reads;

    PrintDocument whole;
    whole.setPageLayout(vp.pageLayout());
    whole.setFooter(vp.footer());
    const StripedDesign wholeSource;
    recordWhole(whole, wholeSource, chartPrintFor(design(), studio.settings()));
    ASSERT_EQ(whole.pageCount(), 10);
    EXPECT_GT(firstReads, 0);
    EXPECT_LT(firstReads * 5, wholeSource.reads) << "only page 1 of 9 is drawn";
    EXPECT_EQ(first, previewOf(whole, 1, vp.zoom()));
    for (const int page : {2, 3, 9, 10}) {
      while (vp.currentPage() < page) press(studio, "btnNext");
      EXPECT_EQ(label->text(), QStringLiteral("Page %1 of 10").arg(page));
      EXPECT_EQ(shown(studio), previewOf(whole, page, vp.zoom())) << "page " << page;
    }
    press(studio, "btnPrev");
    EXPECT_EQ(shown(studio), previewOf(whole, 9, vp.zoom())) << "back to page 9";
  }
}

// With no centre markers, a chart page's squares used to be edged with the
// pen of the last grid line of the page before it (2 or 20 twips).
TEST_F(PrintPreviewTest, EveryChartPageEdgesItsSquaresAlike) {
  PrintDocument doc;
  ChartPrint print;
  print.area = {0, 0, 199, 299};
  print.squaresPerInch = 14;
  print.options.style = 0;
  print.options.centre = false;
  ASSERT_TRUE(do_grid(doc, source_, print));
  for (int p = 0; p < 9; ++p) {
    int32_t width = -1;
    for (const PrintOp& op : doc.recordedPage(p).ops) {
      if (const auto* pen = std::get_if<PenOp>(&op)) width = pen->width;
      if (std::holds_alternative<RectOp>(op)) break;
    }
    EXPECT_EQ(width, 1) << "page " << p + 1;
  }
}

}  // namespace
}  // namespace wz::print
