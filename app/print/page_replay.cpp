#include "page_replay.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "platform/rgb.h"

namespace wz::print {

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

Qt::PenStyle penStyle(int style) {
  static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                            Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
  return styles[std::clamp(style, 0, 5)];
}

QRectF box(QPoint a, QPoint b) { return QRectF(QPointF(a), QPointF(b)).normalized(); }

class Replayer {
 public:
  explicit Replayer(QPainter& p) : m_p(p), m_pen(p.pen()) {
    if (p.hasClipping()) m_baseClip = p.clipPath();
  }

  // A pen of width 0 or 1 is the device's thinnest line, as on screen, so
  // that frames and rules drawn with it stay visible at any zoom.
  void operator()(const PenOp& o) {
    m_pen = QPen(platform::toQColor(o.colour), o.width <= 1 ? 0 : o.width, penStyle(o.style),
                 Qt::FlatCap, Qt::MiterJoin);
    m_p.setPen(m_pen);
    m_textPen = false;
  }
  void operator()(const BrushOp& o) { m_brush = o; }
  void operator()(const FontOp& o) {
    m_p.setFont(fontOf(o));
    m_runs.clear();
  }
  void operator()(const TextColourOp& o) {
    m_textColour = platform::toQColor(o.colour);
    m_textPen = false;
  }
  void operator()(const LineOp& o) {
    figurePen();
    m_p.drawLine(o.from, o.to);
  }
  void operator()(const RectOp& o) {
    if (o.rx == 0 && o.ry == 0 && solidBlock(box(o.corner1, o.corner2))) return;
    QPainterPath path;
    if (o.rx > 0 || o.ry > 0)
      path.addRoundedRect(box(o.corner1, o.corner2), o.rx / 2.0, o.ry / 2.0, Qt::AbsoluteSize);
    else
      path.addRect(box(o.corner1, o.corner2));
    figure(path);
  }
  void operator()(const CircleOp& o) {
    QPainterPath path;
    path.addEllipse(QPointF(o.centre), o.radius, o.radius);
    figure(path);
  }
  void operator()(const PolygonOp& o) {
    QPainterPath path;
    path.addPolygon(QPolygonF(o.points));
    path.closeSubpath();
    figure(path);
  }
  void operator()(const PathOp& o) { figure(o.path); }
  // The pen changes only when the colour does, not twice a symbol.
  void operator()(const TextOp& o) {
    if (!m_textPen) m_p.setPen(m_textColour);
    m_textPen = true;
    if (o.text.size() != 1) {
      m_p.drawText(o.baseline, o.text);
      return;
    }
    const Glyphs& glyphs = glyphsOf(o.text[0]);
    for (const QGlyphRun& run : glyphs.runs) m_p.drawGlyphRun(o.baseline - glyphs.origin, run);
  }
  void operator()(const PictureOp& o) { m_p.drawImage(box(o.corner1, o.corner2), o.image); }
  void operator()(const ClipOp& o) {
    if (o.on) m_p.setClipRect(o.area);
    if (o.on && m_baseClip) m_p.setClipPath(*m_baseClip, Qt::IntersectClip);
    if (!o.on && m_baseClip) m_p.setClipPath(*m_baseClip);
    if (!o.on && !m_baseClip) m_p.setClipping(false);
  }

 private:
  // Solid fills are the device's own; hatches are drawn as lines, so that
  // they come out alike on screen, paper and PDF at any scale.
  // A square filled and outlined in one colour, as every coloured cell of a
  // chart is, is one filled rectangle: a third of the work for a PDF.
  bool solidBlock(const QRectF& r) {
    const QPen& pen = m_pen;
    const QColor colour = platform::toQColor(m_brush.colour);
    if (m_brush.style != 0) return false;
    if (pen.style() == Qt::NoPen) {
      m_p.fillRect(r, colour);
      return true;
    }
    if (pen.style() != Qt::SolidLine || pen.color() != colour) return false;
    const double half = pen.widthF() / 2;
    m_p.fillRect(r.adjusted(-half, -half, half, half), colour);
    return true;
  }

  void figure(const QPainterPath& path) {
    const QColor colour = platform::toQColor(m_brush.colour);
    if (m_brush.style == 0) m_p.fillPath(path, colour);
    if (m_brush.style >= 2) hatch(path, colour);
    m_p.strokePath(path, m_pen);
  }

  // Lines take the painter's pen, which a text may have left in its colour.
  void figurePen() {
    if (m_textPen) m_p.setPen(m_pen);
    m_textPen = false;
  }

  // A one-character text as drawText() lays it out, laid out once a font;
  // `origin` is the baseline's place in the runs.
  struct Glyphs {
    QList<QGlyphRun> runs;
    QPointF origin;
  };
  const Glyphs& glyphsOf(QChar c) {
    const auto known = m_runs.constFind(c);
    if (known != m_runs.cend()) return *known;
    QTextLayout layout(QString(c), m_p.font(), m_p.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return *m_runs.insert(c, {layout.glyphRuns(), QPointF(0, line.ascent())});
  }

  void hatch(const QPainterPath& path, const QColor& colour) {
    constexpr double Step = 120;  // twips between hatch lines
    const int style = m_brush.style;
    const QRectF r = path.boundingRect();
    m_p.save();
    m_p.setClipPath(path, Qt::IntersectClip);
    m_p.setPen(QPen(colour, 10));
    const double span = r.width() + r.height();
    for (double d = 0; d <= span; d += Step) {
      if (style == 2 || style == 6)
        m_p.drawLine(QPointF(r.left(), r.top() + d), QPointF(r.right(), r.top() + d));
      if (style == 3 || style == 6)
        m_p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d, r.bottom()));
      if (style == 4 || style == 7)
        m_p.drawLine(QPointF(r.left() - r.height() + d, r.bottom()),
                     QPointF(r.left() - r.height() + d + span, r.bottom() - span));
      if (style == 5 || style == 7)
        m_p.drawLine(QPointF(r.left() + d - r.height(), r.top()),
                     QPointF(r.left() + d - r.height() + span, r.top() + span));
    }
    m_p.restore();
  }

  QPainter& m_p;
  std::optional<QPainterPath> m_baseClip;  // the caller's own, kept under every cut
  BrushOp m_brush{0xFFFFFF, 0};
  QColor m_textColour = Qt::black;
  QPen m_pen;                   // the figures' pen, as the last pen operation set it
  bool m_textPen = false;       // the painter holds the text's colour, not m_pen
  QHash<QChar, Glyphs> m_runs;  // for the current font
};

// The three parts on the line whose top is y.
void decorationLine(QPainter& p, const PageGeometry& g, const PageText& text, int page,
                    double top) {
  const QFontMetricsF m(p.font());
  const double baseline = top + m.ascent();
  const double left = g.left, right = g.width - g.right;
  const QString number = QString::number(page);
  const QString parts[] = {text.left, text.centre, text.right};
  for (int i = 0; i < 3; ++i) {
    const QString part = QString(parts[i]).replace(QStringLiteral("%d"), number);
    const double w = m.horizontalAdvance(part);
    const double x = i == 0 ? left : i == 1 ? (left + right - w) / 2 : right - w;
    p.drawText(QPointF(x, baseline), part);
  }
}

void decorate(const PrintDocument& doc, const RecordedPage& page, int number, QPainter& p) {
  const PageGeometry g = doc.page();
  p.setFont(fontOf({DecorationFont, DecorationSize, false}));
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  const QFontMetricsF m(p.font());
  if (!page.header.isEmpty()) decorationLine(p, g, page.header, number, (g.top - m.height()) / 2);
  if (!page.footer.isEmpty())
    decorationLine(p, g, page.footer, number, g.height - (g.bottom + m.height()) / 2);
  if (page.border == 0) return;
  // The frame stands a little outside the printable area, so that it does
  // not cover what is drawn on the margin's edge.
  const double gap = std::min({100.0, g.left / 2.0, g.top / 2.0, g.right / 2.0, g.bottom / 2.0});
  p.setPen(QPen(Qt::black, 15));
  p.drawRect(QRectF(QPointF(g.left - gap, g.top - gap),
                    QPointF(g.width - g.right + gap, g.height - g.bottom + gap)));
}

}  // namespace

void scaleToTwips(QPainter& p, double dpi) { p.scale(dpi / 1440.0, dpi / 1440.0); }

void replayPage(const PrintDocument& doc, int index, QPainter& p) {
  if (index < 0 || index >= doc.pageCount()) return;
  const RecordedPage& page = doc.recordedPage(index);
  p.save();
  Replayer r(p);
  for (const PrintOp& op : page.ops) std::visit(r, op);
  p.restore();
  p.save();
  decorate(doc, page, index + 1, p);
  p.restore();
}

}  // namespace wz::print
