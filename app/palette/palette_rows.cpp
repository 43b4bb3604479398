/*
 * Draws one thread's row of the palette panel and works out the geometry the panel takes from its
 * rows: where the strands text starts and how far the scroll bar reaches. drawPaletteRow fills the
 * band, draws the rounded swatch in the thread's colour, then the symbols and the texts through
 * textAt, which places text by its top-left. The caller builds the fonts and the strands column
 * once per redraw and passes them in a RowLook.
 */
#include "palette_rows.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "engine_text.h"
#include "platform/rgb.h"

namespace wz::palette {

namespace {

constexpr int SymbolPoints = 10, TextPoints = 10, TickCharacter = 55;
constexpr int SwatchLeft = 12, SwatchRight = 60, SwatchCorner = 5;
constexpr int SymbolX = 70, TickX = 1, AltSymbolX = 85, AltBoxLeft = 98, AltBoxRight = 114;
constexpr int AltBoxSymbolX = 100, TextDrop = 4;
// Blank between a number and the strands text; the longest number a
// catalogue stores, in the widest letter.
constexpr int NumberGap = 8, LongestNumber = 10;

// Text placed by the top-left of its line, as the panel's positions are given.
void textAt(QPainter& p, int x, int y, const QString& text, const QColor& colour) {
  p.setPen(colour);
  // QPainter places text by its baseline, so the font's ascent is added to turn a top-left
  // position into one.
  p.drawText(x, y + QFontMetrics(p.font()).ascent(), text);
}

// Only the low byte of the code is drawn, as one character of the symbol font: a code of 0x141
// draws character 0x41.
QString symbolText(int code) { return QString(QChar(static_cast<char16_t>(code & 0xFF))); }

void drawSymbols(QPainter& p, int top, const PaletteEntry& e, const QFont& font) {
  p.setFont(font);
  const QString symbol = symbolText(e.Symbol);
  const QColor alt = platform::toQColor(e.SymbolColor);
  textAt(p, SymbolX, top + TextDrop, symbol, Qt::black);
  // The tick is drawn only for threads marked in use.
  if (e.InUse) textAt(p, TickX, top + 1, symbolText(TickCharacter), Qt::black);
  textAt(p, AltSymbolX, top + TextDrop, symbol, alt);
  // The alternative-colour box is filled before the black symbol is drawn over it; both corner
  // points are inside, so it covers x 98..114.
  p.fillRect(QRect(QPoint(AltBoxLeft, top), QPoint(AltBoxRight, top + RowHeight - 2)), alt);
  textAt(p, AltBoxSymbolX, top + TextDrop, symbol, Qt::black);
}

void drawTexts(QPainter& p, int top, const PaletteEntry& e, const QFont& font, int strandsX) {
  p.setFont(font);
  textAt(p, NumberX, top, e.Number, Qt::black);
  textAt(p, strandsX, top, QString::number(e.Strands) + QStringLiteral(" strands.  ") + e.Info,
         Qt::black);
}

}  // namespace

QFont rowTextFont() { return QFont(QStringLiteral("Courier New"), TextPoints); }

QFont symbolFace(const QString& family) { return QFont(family, SymbolPoints); }

int strandsColumn(const QFont& font, const QStringList& numbers) {
  const QFontMetrics metrics(font);
  // Ten 'W's set a floor, so a palette of short numbers never pulls the column left of the room a
  // long catalogue number needs.
  int widest = metrics.horizontalAdvance(QString(LongestNumber, QLatin1Char('W')));
  for (const QString& number : numbers)
    widest = std::max(widest, metrics.horizontalAdvance(number));
  // With NumberX 120 and a gap of 8, a widest number of 80 pixels gives max(215, 208) = 215, and
  // one of 100 pixels gives 228.
  return std::max(StrandsX, NumberX + widest + NumberGap);
}

void drawPaletteRow(QPainter& p, int i, const PaletteEntry& e, const RowLook& look) {
  const int top = rowTop(i);
  p.fillRect(QRect(0, top, look.width, RowHeight), look.current ? look.highlight : look.background);
  // Antialiasing is turned off so the swatch's outline and fill fall on whole pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::black);
  p.setBrush(platform::toQColor(e.Color));
  // The outline's pixels run from the left edge to one short of the right.
  p.drawRoundedRect(QRect(SwatchLeft, top, SwatchRight - SwatchLeft - 1, RowHeight - 1),
                    SwatchCorner, SwatchCorner);
  // The brush is cleared so that nothing drawn after the swatch is filled in its colour.
  p.setBrush(Qt::NoBrush);
  drawSymbols(p, top, e, look.symbolFont);
  drawTexts(p, top, e, look.textFont, look.strandsX);
}

int paletteScrollMaximum(int maxPal, int visibleHeight) {
  // The count is the rows beyond what fits, plus one, never below 0. 90 threads in 400 pixels give
  // (1800 + 20 - 400) / 20 = 71. Three threads give a negative count, so 0.
  return std::max(0, (RowHeight * maxPal + RowHeight - visibleHeight) / RowHeight);
}

}  // namespace wz::palette
