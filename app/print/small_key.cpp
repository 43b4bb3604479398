/*
 * Draws the key strip on a chart page. drawSmallKey frames a box down the left side of the page
 * and shares its height among the threads with smallKeyRow. keyRow then draws each thread's sample
 * and number in its row. The print style picks the sample: a colour swatch, a symbol, a symbol on
 * its colour, or a stitched cross.
 */
#include "small_key.h"

#include <algorithm>
#include <cmath>

#include "colour_symbol.h"
#include "platform/rgb.h"

namespace wz::print {

namespace {

void keyRow(PrintDocument& doc, const KeyEntry& e, double t, int f, int style,
            const QString& symbolFont) {
  const double left = doc.page().left;
  const double size = 20.0 * f;
  // Style 0 fills the swatch with the thread colour and style 3 with its symbol colour, both
  // framed in black.
  if (style == 0 || style == 3) {
    doc.setBrushColour(style == 0 ? e.colour : e.symbolColour);
    doc.setPenColour(platform::Black);
    doc.rectangle(left + 25, t + 25, left + size + 50, t + size + 50);
  }
  // Styles 1 to 3 print the symbol: in its symbol colour for style 2, otherwise in black over
  // whatever swatch was drawn.
  if (style >= 1 && style <= 3) {
    doc.setFontName(symbolFont);
    doc.setCurrentPosition(left + 50, t + 50);
    // Only the low 8 bits of the entry's symbol become the character.
    const QString symbol(QChar(static_cast<char16_t>(static_cast<uint8_t>(e.symbol))));
    if (style == 2) {
      colourSymbol(doc, symbol, e.symbolColour);
    } else {
      doc.setTextColour(platform::Black);
      doc.text(symbol);
    }
  }
  // Style 4 draws a cross 60 twips wide in the thread colour, then sets the pen back to width 1.
  if (style == 4) {
    doc.setPenColour(e.colour);
    doc.setPenWidth(60);
    doc.line(left + 50, t + 50, left + size + 50, t + size + 50);
    doc.line(left + 50, t + size + 50, left + size + 50, t + 50);
    doc.setPenWidth(1);
  }
  doc.setTextColour(platform::Black);
  doc.setFontName(QStringLiteral("Arial"));
  // The number goes just right of the sample, which is 20 × f twips square.
  doc.setCurrentPosition(left + size + 50, t + 20);
  doc.text(e.number);
}

}  // namespace

int32_t smallKeyRow(const PageGeometry& page, int n) {
  if (n <= 0) return 0;
  // Usable height less 100, shared and rounded: an A4 page with 1440 margins and 40 threads gives
  // (16838 − 2880 − 100) / 40 = 346.45, so 346.
  return static_cast<int32_t>(std::nearbyint((page.height - page.top - page.bottom - 100.0) / n));
}

void drawSmallKey(PrintDocument& doc, const std::vector<KeyEntry>& used, int printStyle,
                  const QString& symbolFont) {
  const PageGeometry g = doc.page();
  doc.setPenColour(platform::Black);
  doc.setPenWidth(1);
  doc.setPenStyle(0);
  doc.setTextColour(platform::Black);
  doc.setBrushColour(platform::White);
  doc.rectangle(g.left + 2, g.top, g.left + 1400, g.height - g.bottom, 100, 100);
  const int32_t r = smallKeyRow(g, static_cast<int>(used.size()));
  // A 346-twip row gives f = 17, capped at 10. Rows under 10 twips give f = 0, and then only the
  // frame is drawn.
  const int f = std::min(10, static_cast<int>(std::nearbyint(r / 20.0)));
  if (f > 0) {
    doc.setFontName(symbolFont);
    doc.setFontSize(f);
    for (size_t k = 0; k < used.size(); ++k)
      keyRow(doc, used[k], g.top + static_cast<double>(r) * k, f, printStyle, symbolFont);
  }
  // The pen, text and brush are left black for whatever the page draws next.
  doc.setPenColour(platform::Black);
  doc.setPenWidth(1);
  doc.setTextColour(platform::Black);
  doc.setBrushColour(platform::Black);
}

}  // namespace wz::print
