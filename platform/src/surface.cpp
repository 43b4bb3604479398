#include "platform/surface.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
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

// Column inks laid on rows of a stretch: the inks inside the stretched
// columns go into a finished row with dashes and one without, made once per
// row of source pixels and copied down; the few outside are inked row by row.
class InkedRows {
 public:
  using Inks = std::vector<std::pair<int, QRgb>>;
  InkedRows() = default;
  InkedRows(const ColumnInks& inks, int left, int width)
      : m_left(left),
        m_width(width),
        m_on(inks.dashOn),
        m_period(inks.dashPeriod),
        m_bottom(inks.bottom) {
    split(inks.dashRows, m_dashIn, m_dashOut);
    split(inks.gapRows, m_gapIn, m_gapOut);
    m_dashOverGap = dashOverGap(m_dashIn, m_gapIn, m_dashExtra);
  }

  // Rows y0 .. y0 + count - 1 from `first`, the unfinished row at y0.
  void copyDown(QRgb* first, int y0, int count, const Rows& lines) {
    if (m_dashOverGap && y0 + count <= m_bottom) {
      // The usual case: the row is finished with the gap rows' inks where it
      // lies and copied from there; rows where dashes are inked then take
      // the few inks the dashes change.
      for (const auto& [x, ink] : m_gapIn) first[x - m_left] = ink;
      for (int y = y0 + 1; y < y0 + count; ++y)
        std::memcpy(lines[y] + m_left, first, std::size_t(m_width) * sizeof(QRgb));
      for (int y = y0; y < y0 + count; ++y) {
        QRgb* line = lines[y];
        const bool dashed = y % m_period < m_on;
        if (dashed)
          for (const auto& [x, ink] : m_dashExtra) line[x] = ink;
        for (const auto& [x, ink] : dashed ? m_dashOut : m_gapOut) line[x] = ink;
      }
      return;
    }
    m_plain.assign(first, first + m_width);
    finish(m_dash, m_dashIn);
    finish(m_gap, m_gapIn);
    for (int y = y0; y < y0 + count; ++y) {
      const bool inked = y < m_bottom, dashed = y % m_period < m_on;
      const std::vector<QRgb>& src = !inked ? m_plain : dashed ? m_dash : m_gap;
      QRgb* line = lines[y];
      std::memcpy(line + m_left, src.data(), std::size_t(m_width) * sizeof(QRgb));
      if (inked)
        for (const auto& [x, ink] : dashed ? m_dashOut : m_gapOut) line[x] = ink;
    }
  }

 private:
  // Whether every column the gap rows ink is inked in dash rows too (the
  // dashes only add or change inks), both in column order; `extra` gets the
  // dash rows' inks that differ from the gap rows'. One pass over both.
  static bool dashOverGap(const Inks& dash, const Inks& gap, Inks& extra) {
    std::size_t g = 0;
    for (std::size_t d = 0; d < dash.size(); ++d) {
      const auto& [x, ink] = dash[d];
      if (d > 0 && x <= dash[d - 1].first) return false;
      if (g < gap.size() && gap[g].first < x) return false;
      if (g < gap.size() && gap[g].first == x) {
        if (gap[g++].second == ink) continue;
      }
      extra.push_back(dash[d]);
    }
    return g == gap.size();
  }

  void split(const Inks& all, Inks& in, Inks& out) const {
    for (const auto& [x, ink] : all)
      (x >= m_left && x < m_left + m_width ? in : out).push_back({x, ink});
  }
  void finish(std::vector<QRgb>& row, const Inks& in) const {
    row = m_plain;
    for (const auto& [x, ink] : in) row[std::size_t(x - m_left)] = ink;
  }

  int m_left = 0, m_width = 0, m_on = 1, m_period = 1, m_bottom = 0;
  Inks m_dashIn, m_dashOut, m_gapIn, m_gapOut, m_dashExtra;
  bool m_dashOverGap = false;
  std::vector<QRgb> m_plain, m_dash, m_gap;
};

// One row of source pixels each made `N` pixels wide. Small cells, the most
// of them, are written with the width known to the compiler.
template <int N>
void stretchRow(QRgb* out, const QRgb* src, int count) {
  for (int i = 0; i < count; ++i, out += N) std::fill_n(out, N, src[i]);
}

using RowStretcher = void (*)(QRgb*, const QRgb*, int);

template <std::size_t... N>
constexpr std::array<RowStretcher, sizeof...(N)> rowStretchers(std::index_sequence<N...>) {
  return {&stretchRow<int(N)>...};
}

constexpr auto SmallStretchers = rowStretchers(std::make_index_sequence<17>());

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
  if (m_inks && !r.isEmpty()) {
    const int top = std::max(0, r.top()), bottom = std::min(m_inks->bottom, r.bottom() + 1);
    if (top < bottom) std::fill(m_inked.begin() + top, m_inked.begin() + bottom, 0);
  }
}

void Surface::inkRow(int y, QRgb* line) const {
  const auto& inks = y % m_inks->dashPeriod < m_inks->dashOn ? m_inks->dashRows : m_inks->gapRows;
  for (const auto& [x, ink] : inks) line[x] = ink;
}

void Surface::startColumnInks(ColumnInks inks) {
  inks.bottom = std::clamp(inks.bottom, 0, height());
  m_inked.assign(std::size_t(inks.bottom), 0);
  m_inks = std::move(inks);
}

void Surface::finishColumnInks() {
  if (!m_inks) return;
  const Rows lines = rowsOf(*m_image);
  int left = INT_MAX, right = INT_MIN;
  for (const auto* inks : {&m_inks->dashRows, &m_inks->gapRows})
    for (const auto& ink : *inks)
      left = std::min(left, ink.first), right = std::max(right, ink.first);
  for (int y = 0; y < m_inks->bottom; ++y)
    if (!m_inked[std::size_t(y)]) inkRow(y, lines[y]);
  const int bottom = m_inks->bottom;
  m_inks.reset();
  m_inked.clear();
  if (left <= right && bottom > 0) touched(QRect(QPoint(left, 0), QPoint(right, bottom - 1)));
}

void Surface::inkRows(int top, int bottom) {
  if (!m_inks) return;
  const Rows lines = rowsOf(*m_image);
  for (int y = std::max(0, top); y < std::min(bottom, m_inks->bottom); ++y) {
    if (m_inked[std::size_t(y)]) continue;
    inkRow(y, lines[y]);
    m_inked[std::size_t(y)] = 1;
  }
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
  InkedRows inked;
  if (m_inks) inked = InkedRows(*m_inks, to.left(), to.width());
  for (int j = 0; j < from.height(); ++j) {
    const auto* src = reinterpret_cast<const QRgb*>(source.image().constScanLine(from.top() + j));
    QRgb* first = lines[to.top() + j * sy] + to.left();
    QRgb* out = first;
    if (sx < int(SmallStretchers.size()))
      SmallStretchers[std::size_t(sx)](out, src + from.left(), from.width());
    else
      for (int i = 0; i < from.width(); ++i, out += sx) fillPixels(out, sx, src[from.left() + i]);
    if (m_inks && to.top() + j * sy < m_inks->bottom) {
      inked.copyDown(first, to.top() + j * sy, sy, lines);
      continue;
    }
    for (int k = 1; k < sy; ++k)
      std::copy(first, first + to.width(), lines[to.top() + j * sy + k] + to.left());
  }
  touched(to);
  if (m_inks) {
    const int bottom = std::min(m_inks->bottom, to.bottom() + 1);
    for (int y = to.top(); y < bottom; ++y) m_inked[std::size_t(y)] = 1;
  }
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

Stamp Blitter::stampOf(const detail::Glyph& g, QRgb ink) {
  Stamp stamp;
  for (const detail::GlyphRun& run : g.runs) {
    stamp.runs.push_back({run.x, run.y, run.length, ink});
    stamp.bounds |= QRect(run.x, run.y, run.length, 1);
  }
  return stamp;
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
