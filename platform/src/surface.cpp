#include "platform/surface.h"

#include <QPainter>
#include <QPolygon>
#include <cstring>
#include <vector>

#include "glyph_cache.h"
#include "platform/raster.h"

namespace platform {

namespace {

constexpr int DashOn = 18, DashOff = 6;  // pixels of a dashed line

// Row addresses for one drawing call: the image is made writable once, not
// once per row (scanLine checks for sharing at every call).
struct Rows {
  uchar* bits;
  qsizetype bytesPerLine;
  int height;
  QRgb* operator[](int y) const {
    return y >= 0 && y < height ? reinterpret_cast<QRgb*>(bits + y * bytesPerLine) : nullptr;
  }
};

Rows rowsOf(QImage& image) { return {image.bits(), image.bytesPerLine(), image.height()}; }

// A run of one colour. The plain loop writes a pixel at a time; a long run
// (a grid line across the view, a row of big cells) fills a short start and
// doubles it with memcpy, which writes whole vector widths.
void fillPixels(QRgb* p, int n, QRgb colour) {
  constexpr int Start = 16;
  if (n <= Start) {
    std::fill(p, p + n, colour);
    return;
  }
  std::fill(p, p + Start, colour);
  for (int done = Start; done < n;) {
    const int k = std::min(done, n - done);
    std::memcpy(p + done, p, std::size_t(k) * sizeof(QRgb));
    done += k;
  }
}

struct Span {
  int y, x0, x1;
};

// The pixels of a span whose row above or below does not cover them.
bool coveredBy(const std::vector<Span>& spans, int y, int x) {
  for (const Span& s : spans)
    if (s.y == y) return x >= s.x0 && x < s.x1;
  return false;
}

}  // namespace

Surface::Surface(QImage* image, bool owned, std::function<void(const QRect&)> changed)
    : m_image(image), m_owned(owned), m_changed(std::move(changed)) {}

Surface::~Surface() {
  m_painter.reset();
  if (m_owned) delete m_image;
}

QPainter& Surface::painter(QPainter::CompositionMode mode) {
  if (!m_painter) m_painter = std::make_unique<QPainter>(m_image);
  m_painter->setCompositionMode(mode);
  return *m_painter;
}

void Surface::touched(const QRect& r) {
  if (m_changed) m_dirty |= r.intersected(m_image->rect());
}

void Surface::flushChanges() {
  m_painter.reset();  // the painter lives for one drawing call at most
  if (m_changed && !m_dirty.isEmpty()) m_changed(m_dirty);
  m_dirty = QRect();
}

void Surface::fillRect(const QRect& r, Rgb colour) {
  const QRect clipped = r.intersected(m_image->rect());
  if (clipped.isEmpty()) return;
  const QRgb c = toQRgb(colour);
  const Rows lines = rowsOf(*m_image);
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    fillPixels(lines[y] + clipped.left(), clipped.width(), c);
  touched(clipped);
}

void Surface::setPixel(int x, int y, Rgb colour) {
  if (!m_image->rect().contains(x, y)) return;
  rowsOf(*m_image)[y][x] = toQRgb(colour);
  touched(QRect(x, y, 1, 1));
}

Rgb Surface::pixel(int x, int y) const {
  if (!m_image->rect().contains(x, y)) return InvalidColour;
  return fromQRgb(reinterpret_cast<const QRgb*>(m_image->constScanLine(y))[x]);
}

void Surface::polygon(std::span<const QPoint> corners, Rgb brush, Rgb pen) {
  if (corners.empty()) return;
  const QPolygon shape(QList<QPoint>(corners.begin(), corners.end()));
  QPainter& p = painter(QPainter::CompositionMode_SourceOver);
  p.setPen(QPen(toQColor(pen), 0));
  p.setBrush(toQColor(brush));
  p.drawPolygon(shape);
  touched(shape.boundingRect().adjusted(-1, -1, 1, 1));
}

void Surface::ellipse(int left, int top, int right, int bottom, Rgb pen, std::optional<Rgb> brush) {
  std::vector<Span> spans;
  ellipseSpans(left, top, right, bottom, [&spans](int y, int x0, int x1) {
    spans.push_back({y, x0, x1});
  });
  for (const Span& s : spans) {
    for (int x = s.x0; x < s.x1; ++x) {
      const bool edge = x == s.x0 || x == s.x1 - 1 || !coveredBy(spans, s.y - 1, x) ||
                        !coveredBy(spans, s.y + 1, x);
      if (edge)
        setPixel(x, s.y, pen);
      else if (brush)
        setPixel(x, s.y, *brush);
    }
  }
}

void Surface::line(QPoint from, QPoint to, const Pen& pen) {
  if (pen.width <= 1) {
    thinLine(from, to, pen);
    return;
  }
  QPainter& p = painter(QPainter::CompositionMode_SourceOver);
  p.setBrush(Qt::NoBrush);
  QPen wide(toQColor(pen.colour), pen.width, pen.dashed ? Qt::DashLine : Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin);
  p.setPen(wide);
  p.drawLine(from, to);
  touched(QRect(from, to).normalized().adjusted(-pen.width, -pen.width, pen.width, pen.width));
}

void Surface::text(QPoint topLeft, const std::string& text, const TextFont& font, Rgb colour) {
  if (text.empty() || font.pointSize <= 0) return;
  detail::GlyphSet& glyphs = detail::glyphSet(font.face, detail::pixelSizeOf(font.pointSize));
  const QRgb ink = toQRgb(colour);
  Blitter blitter(*this);
  for (char ch : text) {
    const detail::Glyph& g = glyphs[static_cast<unsigned char>(ch)];
    blitter.character(topLeft, g, ink);
    topLeft.rx() += g.advance;
  }
}

// Copies whole source pixels into blocks when the scale is a whole number
// both ways (the chart's cells); any other stretch goes through the painter.
bool Surface::stretchWhole(const Surface& source, const QRect& from, const QRect& to) {
  if (from.width() <= 0 || from.height() <= 0 || to.width() % from.width() != 0 ||
      to.height() % from.height() != 0 || !source.image().rect().contains(from) ||
      !m_image->rect().contains(to))
    return false;
  const int sx = to.width() / from.width(), sy = to.height() / from.height();
  const Rows lines = rowsOf(*m_image);
  for (int j = 0; j < from.height(); ++j) {
    const auto* src = reinterpret_cast<const QRgb*>(source.image().constScanLine(from.top() + j));
    QRgb* first = lines[to.top() + j * sy] + to.left();
    QRgb* out = first;
    for (int i = 0; i < from.width(); ++i, out += sx) fillPixels(out, sx, src[from.left() + i]);
    for (int k = 1; k < sy; ++k)
      std::copy(first, first + to.width(), lines[to.top() + j * sy + k] + to.left());
  }
  touched(to);
  return true;
}

// An unscaled copy, clipped to both pictures, row by row.
bool Surface::copyWhole(const Surface& source, const QRect& from, const QRect& to) {
  if (&source == this || from.size() != to.size() || !source.image().rect().contains(from))
    return false;
  const QRect target = to.intersected(m_image->rect());
  if (target.isEmpty()) return true;
  const QPoint shift = from.topLeft() - to.topLeft();
  const Rows lines = rowsOf(*m_image);
  for (int y = target.top(); y <= target.bottom(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(source.image().constScanLine(y + shift.y()));
    std::copy(src + target.left() + shift.x(), src + target.right() + 1 + shift.x(),
              lines[y] + target.left());
  }
  touched(target);
  return true;
}

void Surface::stretchFrom(const Surface& source, const QRect& from, const QRect& to, RasterOp op) {
  if (from.isEmpty() || to.isEmpty()) return;
  if (op == RasterOp::Copy && (copyWhole(source, from, to) || stretchWhole(source, from, to)))
    return;
  QPainter& p = painter(op == RasterOp::Copy ? QPainter::CompositionMode_Source
                                             : QPainter::RasterOp_SourceXorDestination);
  p.drawImage(to, source.image(), from);
  touched(to);
}

// One pixel wide, the last point left out. Grid lines are straight and many:
// those are filled as rectangles.
void Surface::thinLine(QPoint from, QPoint to, const Pen& pen) {
  if (!pen.dashed && (from.x() == to.x() || from.y() == to.y())) {
    if (from == to) return;
    const QPoint last = from.x() == to.x() ? QPoint(to.x(), to.y() + (to.y() > from.y() ? -1 : 1))
                                           : QPoint(to.x() + (to.x() > from.x() ? -1 : 1), to.y());
    fillRect(QRect(from, last).normalized(), pen.colour);
    return;
  }
  const QRgb ink = toQRgb(pen.colour);
  const Rows lines = rowsOf(*m_image);
  int step = 0;
  lineDDA(from.x(), from.y(), to.x(), to.y(), [&](int x, int y) {
    const bool inked = !pen.dashed || step++ % (DashOn + DashOff) < DashOn;
    QRgb* line = lines[y];
    if (inked && line && x >= 0 && x < width()) line[x] = ink;
  });
  touched(QRect(from, to).normalized());
}

QRgb* Surface::row(int y) { return rowsOf(*m_image)[y]; }

void Surface::stamp(const Stamp& stamp, QPoint at) { Blitter(*this).stamp(stamp, at); }

Blitter::Blitter(Surface& surface)
    : m_surface(surface),
      m_bits(surface.image().bits()),
      m_bytesPerLine(surface.image().bytesPerLine()),
      m_width(surface.width()),
      m_height(surface.height()) {}

Blitter::~Blitter() {
  if (m_right >= m_left && m_bottom >= m_top)
    m_surface.markChanged(QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom)));
}

const detail::Glyph* Blitter::glyph(const TextFont& font, unsigned char code) {
  if (font.pointSize <= 0) return nullptr;
  return &detail::glyphSet(font.face, detail::pixelSizeOf(font.pointSize))[code];
}

void Blitter::touch(int left, int top, int right, int bottom) {
  m_left = std::min(m_left, left), m_top = std::min(m_top, top);
  m_right = std::max(m_right, right), m_bottom = std::max(m_bottom, bottom);
}

void Blitter::character(QPoint topLeft, const detail::Glyph& g, QRgb ink) {
  const int x = topLeft.x(), y = topLeft.y();
  for (const detail::GlyphRun& run : g.runs) {
    QRgb* line = row(y + run.y);
    if (!line) continue;
    const int from = std::max(0, x + run.x), to = std::min(m_width, x + run.x + run.length);
    if (from < to) std::fill(line + from, line + to, ink);
  }
  // What the character may have reached, as one drawn through the painter.
  touch(x - g.margin, y - g.margin, x + g.advance + g.margin - 1, y + g.height + g.margin - 1);
}

void Blitter::stamp(const Stamp& stamp, QPoint at) {
  if (stamp.bounds.isEmpty()) return;  // no runs either
  const QRect b = stamp.bounds.translated(at);
  if (b.left() >= 0 && b.top() >= 0 && b.right() < m_width && b.bottom() < m_height) {
    // Wholly inside, as nearly every cell of a view is: nothing to clip.
    for (const StampRun& run : stamp.runs) {
      QRgb* first = row(at.y() + run.y) + at.x() + run.x;
      std::fill(first, first + run.length, run.colour);
    }
    touch(b.left(), b.top(), b.right(), b.bottom());
    return;
  }
  for (const StampRun& run : stamp.runs) {
    QRgb* line = row(at.y() + run.y);
    if (!line) continue;
    const int from = std::max(0, at.x() + run.x),
              to = std::min(m_width, at.x() + run.x + run.length);
    if (from < to) std::fill(line + from, line + to, run.colour);
  }
  touch(b.left(), b.top(), b.right(), b.bottom());
}

Stamp recordStamp(int width, int height, QPoint origin, const std::function<void(Surface&)>& draw) {
  QImage canvas(width, height, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    Surface scratch(&canvas, false, nullptr);
    draw(scratch);
  }
  Stamp stamp;
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < width;) {
      if (qAlpha(line[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && line[x] == line[start]) ++x;
      stamp.runs.push_back(
          {start - origin.x(), y - origin.y(), x - start, line[start] | 0xFF000000});
      stamp.bounds |= QRect(start - origin.x(), y - origin.y(), x - start, 1);
    }
  }
  return stamp;
}

bool Surface::floodFill(int x, int y, Rgb region, Rgb fill) {
  if (!floodFillSurface(*m_image, x, y, region, fill)) return false;
  touched(m_image->rect());
  return true;
}

}  // namespace platform
