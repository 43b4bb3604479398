#include "page_replay.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>

namespace wz::print {
namespace {

constexpr int32_t Red = 0x0000FF, Blue = 0xFF0000;

// A row of one-character texts in changing colours, with a line between
// them: what a page of colour symbols asks of the painter.
void record(PrintDocument& doc) {
  doc.startDoc();
  doc.setFontName(QStringLiteral("Pellinor Software"));
  doc.setFontSize(30);
  doc.setPenWidth(20);
  doc.setPenColour(Blue);
  const QString symbols = QStringLiteral("AB!AqB");
  for (int i = 0; i < symbols.size(); ++i) {
    doc.setTextColour(i % 3 ? Red : 0);
    doc.setCurrentPosition(1440 + i * 700, 1440);
    doc.text(symbols.mid(i, 1));
    if (i == 2) doc.line(1440, 2400, 6000, 2400);
  }
  doc.setCurrentPosition(1440, 3000);
  doc.text(QStringLiteral("Thread 310"));
  doc.endDoc();
}

QImage blank() {
  QImage image(600, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The painter laid out every text itself, with a pen set for each.
QImage drawnDirectly(const PrintDocument& doc) {
  QImage image = blank();
  QPainter p(&image);
  scaleToTwips(p, 144);
  p.setFont(fontOf({QStringLiteral("Pellinor Software"), 600, false}));
  int32_t textColour = 0;
  for (const PrintOp& op : doc.recordedPage(0).ops) {
    if (const auto* c = std::get_if<TextColourOp>(&op)) textColour = c->colour;
    if (const auto* t = std::get_if<TextOp>(&op)) {
      p.setPen(QColor(textColour & 0xFF, (textColour >> 8) & 0xFF, textColour >> 16));
      p.drawText(t->baseline, t->text);
    }
    if (const auto* l = std::get_if<LineOp>(&op)) {
      p.setPen(QPen(Qt::blue, 20, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      p.drawLine(l->from, l->to);
    }
  }
  return image;
}

TEST(PageReplay, TextsAndLinesLookAsThePainterDrawsThem) {
  QFontDatabase::addApplicationFont(QStringLiteral(WZ_APPDIR "/PellinorSymbols.ttf"));
  PrintDocument doc;
  record(doc);
  QImage replayed = blank();
  {
    QPainter p(&replayed);
    scaleToTwips(p, 144);
    replayPage(doc, 0, p);
  }
  const QImage expected = drawnDirectly(doc);
  // The footer and header are empty, so only the texts and the line show.
  EXPECT_NE(expected, blank());
  EXPECT_EQ(replayed, expected);
}

}  // namespace
}  // namespace wz::print
