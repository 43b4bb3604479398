/*
 * Works out whether a thread colour is light by converting it to CIE L*, then prints symbols to
 * match. A dark colour prints as plain text in that colour. A light one prints as a ring in its
 * colour with a black symbol on top. colourSymbol draws the symbol itself, while
 * prepareColourSymbolCell only sets the document's state for the table cell that will draw it.
 */
#include "colour_symbol.h"

#include <QCoreApplication>
#include <cmath>

#include "platform/rgb.h"

namespace wz::print {

namespace {

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

void ringPen(PrintDocument& doc, int32_t colour) {
  doc.setBrushStyle(1);
  doc.setPenStyle(0);
  doc.setPenColour(colour);
  doc.setPenWidth(LightRingWidth);
}

}  // namespace

QString lightColourNote() {
  return QCoreApplication::translate("wz::print", "(light colour: outlined)");
}

double lightness(int32_t colour) {
  const double y = 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
                   0.0722 * linear((colour >> 16) & 0xFF);
  // The cube root applies above the 216/24389 threshold and the linear segment below it. White (y
  // = 1) gives 116 − 16 = 100, and black (y = 0) gives f = 16/116, so 0.
  const double f = y > 216.0 / 24389 ? std::cbrt(y) : (24389.0 / 27 * y + 16) / 116;
  return 116 * f - 16;
}

bool isLightColour(int32_t colour) { return lightness(colour) > LightLightness; }

void colourSymbol(PrintDocument& doc, const QString& symbol, int32_t colour) {
  if (!isLightColour(colour)) {
    doc.setTextColour(colour);
    doc.text(symbol);
    return;
  }
  // The ring goes first: drawn over the symbol it would thin its strokes.
  const double x = doc.currentX(), y = doc.currentY();
  ringPen(doc, colour);
  doc.outlineText(symbol);
  doc.setPenWidth(1);
  doc.setBrushStyle(0);
  doc.setCurrentPosition(x, y);
  doc.setTextColour(platform::Black);
  doc.text(symbol);
}

void prepareColourSymbolCell(PrintDocument& doc, TableCellEvent& cell, int32_t colour) {
  if (!isLightColour(colour)) {
    doc.setTextColour(colour);
    return;
  }
  doc.setTextColour(platform::Black);
  ringPen(doc, colour);
  cell.look = TableCellEvent::Look::RingedText;
}

}  // namespace wz::print
