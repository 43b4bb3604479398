#include "page_replay.h"

#include <QFontMetricsF>
#include <algorithm>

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

Qt::BrushStyle brushStyle(int style) {
  static constexpr Qt::BrushStyle styles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return styles[std::clamp(style, 0, 7)];
}

QRectF box(QPoint a, QPoint b) { return QRectF(QPointF(a), QPointF(b)).normalized(); }

class Replayer {
 public:
  explicit Replayer(QPainter& p) : m_p(p) {}

  void operator()(const PenOp& o) {
    QPen pen(platform::toQColor(o.colour), std::max(1, o.width), penStyle(o.style), Qt::FlatCap,
             Qt::MiterJoin);
    m_p.setPen(pen);
  }
  void operator()(const BrushOp& o) {
    m_p.setBrush(QBrush(platform::toQColor(o.colour), brushStyle(o.style)));
  }
  void operator()(const FontOp& o) { m_p.setFont(fontOf(o)); }
  void operator()(const TextColourOp& o) { m_textColour = platform::toQColor(o.colour); }
  void operator()(const LineOp& o) { m_p.drawLine(o.from, o.to); }
  void operator()(const RectOp& o) {
    if (o.rx > 0 || o.ry > 0)
      m_p.drawRoundedRect(box(o.corner1, o.corner2), o.rx / 2.0, o.ry / 2.0, Qt::AbsoluteSize);
    else
      m_p.drawRect(box(o.corner1, o.corner2));
  }
  void operator()(const CircleOp& o) { m_p.drawEllipse(QPointF(o.centre), o.radius, o.radius); }
  void operator()(const PolygonOp& o) { m_p.drawPolygon(o.points); }
  void operator()(const TextOp& o) {
    const QPen pen = m_p.pen();
    m_p.setPen(m_textColour);
    m_p.drawText(o.baseline, o.text);
    m_p.setPen(pen);
  }
  void operator()(const PictureOp& o) { m_p.drawImage(box(o.corner1, o.corner2), o.image); }

 private:
  QPainter& m_p;
  QColor m_textColour = Qt::black;
};

// One of the three parts, left, centre or right, on the line whose top is y.
void decorationLine(QPainter& p, const PageGeometry& g, const QString& text, int page, double top) {
  QStringList parts = QString(text).replace(QStringLiteral("%d"), QString::number(page)).split('|');
  const QFontMetricsF m(p.font());
  const double baseline = top + m.ascent();
  const double left = g.left, right = g.width - g.right;
  for (qsizetype i = 0; i < std::min<qsizetype>(parts.size(), 3); ++i) {
    const double w = m.horizontalAdvance(parts[i]);
    const double x = i == 0 ? left : i == 1 ? (left + right - w) / 2 : right - w;
    p.drawText(QPointF(x, baseline), parts[i]);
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
