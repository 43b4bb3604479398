/*
 * Renders each character of a face and pixel size once, without smoothing, as runs of inked
 * pixels, and caches them for the process. glyphSet finds or creates the set for a face and size,
 * and its operator[] renders a code on first request. Sets live in a static map whose nodes never
 * move, so references to sets and glyphs stay valid.
 */
#include "glyph_cache.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>

namespace platform::detail {

namespace {

constexpr int DisplayDotsPerInch = 96;

Glyph render(const QString& face, int pixelSize, QChar c) {
  QFont font(face);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  Glyph glyph;
  glyph.advance = metrics.horizontalAdvance(c);
  glyph.height = metrics.height();
  glyph.margin = pixelSize;
  // Room for glyphs that reach outside their advance or cell.
  const int margin = pixelSize;
  QImage canvas(glyph.advance + 2 * margin, glyph.height + 2 * margin,
                QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter p(&canvas);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(margin, margin + metrics.ascent(), QString(c));
  }
  // Any pixel with nonzero alpha counts as inked; runs are shifted back by the margin, so ink
  // outside the cell gets negative coordinates or ones past the advance.
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width();) {
      if (qAlpha(line[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < canvas.width() && qAlpha(line[x]) != 0) ++x;
      glyph.runs.push_back({start - margin, y - margin, x - start});
    }
  }
  return glyph;
}

}  // namespace

// Rounds to the nearest pixel: 10 points gives (960 + 36) / 72 = 13.
int pixelSizeOf(int pointSize) { return (pointSize * DisplayDotsPerInch + 36) / 72; }

const Glyph& GlyphSet::operator[](unsigned char code) {
  auto& slot = m_glyphs[code];
  if (!slot)
    slot = std::make_unique<Glyph>(
        render(QString::fromStdString(m_face), m_pixelSize, QChar::fromLatin1(char(code))));
  return *slot;
}

GlyphSet& glyphSet(std::string_view face, int pixelSize) {
  // Drawing a view asks for one or two sets thousands of times in a row.
  static std::map<std::pair<std::string, int>, GlyphSet> sets;
  static std::pair<std::string, int> lastKey;
  static GlyphSet* last = nullptr;
  // This one-entry memory skips the map lookup and string copy when the same face and size repeat.
  if (last && lastKey.second == pixelSize && lastKey.first == face) return *last;
  lastKey = {std::string(face), pixelSize};
  last = &sets.try_emplace(lastKey, lastKey.first, pixelSize).first->second;
  return *last;
}

}  // namespace platform::detail
