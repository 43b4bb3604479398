#include "glyph_cache.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>
#include <tuple>

namespace platform::detail {

namespace {

using Key = std::tuple<QString, int, char16_t>;

Glyph render(const QString& face, int pixelSize, QChar c) {
  QFont font(face);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  Glyph glyph;
  glyph.advance = metrics.horizontalAdvance(c);
  glyph.height = metrics.height();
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

const Glyph& glyphFor(const QString& face, int pixelSize, QChar c) {
  static std::map<Key, Glyph> cache;
  const Key key{face, pixelSize, c.unicode()};
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, render(face, pixelSize, c)).first;
  return it->second;
}

}  // namespace platform::detail
