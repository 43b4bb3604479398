/*
 * Draws the tool pictures in code. A table built once maps each tool name to a painting function;
 * toolIcon wraps the matching function in a DeferredIcon engine, which paints onto a transparent
 * 24-pixel pixmap only when Qt first asks for pixels and keeps that result. Size queries are
 * answered from the fixed side without drawing, and names missing from the table give a null icon.
 * homeIcon is outside this path: it draws a 16-pixel pixmap at once.
 */
#include "tool_icons.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <functional>

namespace wz {

namespace {

// Every painter's coordinates assume this 24 by 24 grid.
constexpr int Side = 24;
const QColor Ink(40, 40, 40), Thread(200, 30, 60), Cloth(244, 240, 226), Second(40, 120, 200),
    Wood(170, 120, 60);

using Painter = std::function<void(QPainter&)>;

// The transparent fill lets each picture sit on any bar colour; antialiasing smooths the diagonals
// and circles.
QIcon paint(const Painter& draw) {
  QPixmap pixmap(Side, Side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return QIcon(pixmap);
}

// A tool's picture drawn the first time something shows it. Most pictures
// sit in menus not yet opened, and drawing all of them before the first
// window would slow every start-up.
class DeferredIcon : public QIconEngine {
 public:
  explicit DeferredIcon(Painter draw) : m_draw(std::move(draw)) {}

  // Each request goes to the one cached icon, centred in the asked rectangle.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return drawn().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // The device scale is passed through, so high-density screens get a pixmap at their own scale.
    return drawn().pixmap(size, scale, mode, state);
  }
  // Layouts ask for sizes long before anything is shown: no drawing for that.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min({size.width(), size.height(), Side});
    return {side, side};
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(Side, Side)}; }
  // Reports an icon before anything is drawn, so widgets keep a place for it.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("wz-deferred"); }
  // A clone copies the painting function, not the drawn icon, so it draws again on its own first
  // use.
  QIconEngine* clone() const override { return new DeferredIcon(m_draw); }

 private:
  // Draws on first need and keeps the icon; wz::paint is qualified because inside the class the
  // name paint would find the member instead.
  const QIcon& drawn() {
    if (m_icon.isNull()) m_icon = wz::paint(m_draw);
    return m_icon;
  }

  Painter m_draw;
  QIcon m_icon;
};

// A cloth square with an ink frame from 3 to 21, the base of the stitch pictures.
void cell(QPainter& p) {
  p.setPen(QPen(Ink, 1));
  p.setBrush(Cloth);
  p.drawRect(3, 3, 18, 18);
}

// A half-stitch tool: the cell with one triangle filled.
Painter half(QPolygon triangle) {
  return [triangle](QPainter& p) {
    cell(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Thread);
    p.drawPolygon(triangle);
  };
}

// Two strokes corner to corner between 6 and 18, with round ends.
void cross(QPainter& p, QColor colour, int width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(6, 6, 18, 18);
  p.drawLine(18, 6, 6, 18);
}

// Built on the first call and kept; each lookup after that reads the same table.
const QHash<QString, Painter>& painters() {
  static const QHash<QString, Painter> table = {
      {"btnFull",
       [](QPainter& p) {
         cell(p);
         cross(p, Thread, 3);
       }},
      {"btnHalf1", half(QPolygon({{4, 4}, {4, 20}, {20, 20}}))},
      {"btnHalfTR", half(QPolygon({{4, 4}, {20, 4}, {20, 20}}))},
      {"btnHalfLR", half(QPolygon({{20, 4}, {20, 20}, {4, 20}}))},
      {"btnHalfTL", half(QPolygon({{4, 4}, {20, 4}, {4, 20}}))},
      {"btnKnots",
       [](QPainter& p) {
         p.setPen(QPen(Ink, 2));
         p.setBrush(Thread);
         p.drawEllipse(6, 6, 12, 12);
       }},
      {"btnBeads",
       [](QPainter& p) {
         p.setPen(QPen(Ink, 1));
         p.setBrush(Second);
         p.drawEllipse(7, 4, 10, 16);
       }},
      {"btnBack",
       [](QPainter& p) {
         p.setPen(QPen(Thread, 3, Qt::SolidLine, Qt::RoundCap));
         p.drawPolyline(QPolygon({{3, 19}, {10, 8}, {15, 15}, {21, 4}}));
       }},
      {"btnAuto",
       [](QPainter& p) {
         p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(4, 20, 14, 10);
         p.setPen(QPen(QColor(230, 170, 0), 2));
         p.drawLine(17, 3, 17, 11);
         p.drawLine(13, 7, 21, 7);
       }},
      {"btnRect",
       [](QPainter& p) {
         p.setPen(QPen(Thread, 3));
         p.setBrush(Qt::NoBrush);
         p.drawRect(4, 6, 16, 12);
       }},
      {"btnCirc",
       [](QPainter& p) {
         p.setPen(QPen(Thread, 3));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(4, 4, 16, 16);
       }},
      {"btnLines",
       [](QPainter& p) {
         p.setPen(QPen(Thread, 3, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(4, 20, 20, 4);
       }},
      {"btnFill",
       [](QPainter& p) {
         p.setPen(QPen(Ink, 1));
         p.setBrush(Cloth);
         p.drawPolygon(QPolygon({{4, 10}, {12, 3}, {20, 11}, {12, 19}}));
         p.setPen(Qt::NoPen);
         p.setBrush(Second);
         p.drawEllipse(16, 14, 6, 8);
       }},
      {"mnuEyeDrop",
       [](QPainter& p) {
         p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(5, 19, 15, 9);
         p.setBrush(Ink);
         p.drawEllipse(15, 3, 6, 6);
       }},
      {"btnSelect",
       [](QPainter& p) {
         p.setPen(QPen(Ink, 1.5, Qt::DashLine));
         p.setBrush(Qt::NoBrush);
         p.drawRect(4, 5, 16, 14);
       }},
      {"btnPaste",
       [](QPainter& p) {
         p.setPen(QPen(Ink, 1));
         p.setBrush(QColor(210, 170, 110));
         p.drawRect(5, 4, 14, 17);
         p.setBrush(Cloth);
         p.drawRect(8, 8, 8, 10);
       }},
      {"btnText",
       [](QPainter& p) {
         QFont f;
         f.setBold(true);
         f.setPixelSize(18);
         p.setFont(f);
         p.setPen(Thread);
         p.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, "A");
       }},
      {"btnPrint",
       [](QPainter& p) {
         p.setPen(QPen(Ink, 1));
         p.setBrush(Cloth);
         p.drawRect(7, 3, 10, 8);
         p.setBrush(QColor(150, 150, 150));
         p.drawRect(3, 10, 18, 8);
         p.setBrush(Cloth);
         p.drawRect(7, 15, 10, 6);
       }},
      {"btnUndo",
       [](QPainter& p) {
         QPainterPath path;
         path.moveTo(18, 18);
         path.cubicTo(22, 8, 12, 4, 6, 10);
         p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap));
         p.setBrush(Qt::NoBrush);
         p.drawPath(path);
         p.setBrush(Ink);
         p.drawPolygon(QPolygon({{3, 6}, {9, 6}, {4, 13}}));
       }},
      {"btnColourBlock",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(Thread);
         p.drawRect(3, 3, 9, 9);
         p.drawRect(12, 12, 9, 9);
         p.setBrush(Second);
         p.drawRect(12, 3, 9, 9);
         p.drawRect(3, 12, 9, 9);
       }},
      {"btnBlackSymbols",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(Ink);
         p.drawPolygon(QPolygon({{4, 11}, {7, 4}, {10, 11}}));
         p.drawEllipse(13, 4, 7, 7);
         p.drawRect(4, 14, 6, 6);
         p.drawPolygon(QPolygon({{16, 13}, {20, 17}, {16, 21}, {12, 17}}));
       }},
      {"btnColourSymbols",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(Thread);
         p.drawPolygon(QPolygon({{4, 11}, {7, 4}, {10, 11}}));
         p.drawRect(4, 14, 6, 6);
         p.setBrush(Second);
         p.drawEllipse(13, 4, 7, 7);
         p.drawPolygon(QPolygon({{16, 13}, {20, 17}, {16, 21}, {12, 17}}));
       }},
      {"btnSymbolsOnColour",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(240, 150, 160));
         p.drawRect(3, 3, 18, 18);
         p.setBrush(Ink);
         p.drawPolygon(QPolygon({{6, 17}, {12, 6}, {18, 17}}));
       }},
      // Stitches as they look on the cloth: a small motif of crosses in an
      // embroidery hoop. A single red cross on its own read as "close".
      {"btnStitchedView",
       [](QPainter& p) {
         p.setPen(QPen(Wood, 2.5));
         p.setBrush(Cloth);
         p.drawEllipse(QRectF(2.5, 3.5, 19, 19));
         p.setPen(Qt::NoPen);
         p.setBrush(Wood);
         p.drawRect(10, 0, 4, 4);  // the hoop's clasp
         // A heart, five cells wide, of small crosses.
         const QPoint heart[] = {{1, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1},
                                 {4, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};
         for (QPoint c : heart) {
           // Crosses sit 2.6 apart from (5.5, 7.5): heart cell {4,1} starts at (15.9, 10.1) and
           // its strokes end at (18.1, 12.3), inside the hoop's 2.5 to 21.5.
           const QPointF at(5.5 + c.x() * 2.6, 7.5 + c.y() * 2.6);
           p.setPen(QPen(Thread, 1.2, Qt::SolidLine, Qt::RoundCap));
           p.drawLine(at, at + QPointF(2.2, 2.2));
           p.drawLine(at + QPointF(2.2, 0), at + QPointF(0, 2.2));
         }
       }},
  };
  return table;
}

}  // namespace

// Each call makes a new engine, so two icons for one name each draw once for themselves.
QIcon toolIcon(const QString& name) {
  const auto it = painters().find(name);
  return it == painters().end() ? QIcon() : QIcon(new DeferredIcon(it.value()));
}

// The design's top-left corner and an arrow going to it: an arrow alone
// pointing up sat beside the scroll bars and read as one of theirs.
QIcon homeIcon() {
  // Drawn at once at 16 pixels, unlike the deferred tool pictures.
  constexpr int HomeSide = 16;
  QPixmap pixmap(HomeSide, HomeSide);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(QPolygon({{2, 11}, {2, 2}, {11, 2}}));  // the corner
  p.setPen(QPen(Thread, 2, Qt::SolidLine, Qt::RoundCap));
  // The shaft runs from the lower right toward the corner, and the head filled below covers its
  // end between 5 and 11.
  p.drawLine(QPointF(14, 14), QPointF(7, 7));
  p.setPen(Qt::NoPen);
  p.setBrush(Thread);
  p.drawPolygon(QPolygonF({{5, 5}, {11, 6.5}, {6.5, 11}}));  // the arrow's head
  return QIcon(pixmap);
}

}  // namespace wz
