// The rulers above and left of the design view: a tick per cell and the inch
// number at every whole inch of the cloth count.
#pragma once

#include <QImage>
#include <QWidget>
#include <climits>
#include <optional>
#include <vector>

namespace wz {

struct RulerMark {
  int position;  // pixels along the ruler
  int inch;      // the number printed there, or -1 for a plain tick
};

// Ticks every `zoom` pixels over `length`, up to the design's end line
// `designEnd`; cell n = scroll + position / zoom gets the inch number
// n / holes when n is a whole number of inches.
std::vector<RulerMark> rulerMarks(int length, int zoom, int scroll, float holesPerInch,
                                  int designEnd = INT_MAX);

class Ruler : public QWidget {
  Q_OBJECT
 public:
  Ruler(Qt::Orientation orientation, QWidget* parent);
  // Redraws the ruler; `offset` shifts the vertical ruler's ticks down so
  // that they line up with the view under the horizontal ruler.
  // Nothing is marked past `designEnd`, the design's size in cells.
  void draw(int zoom, int scroll, float holesPerInch, int designEnd, int offset = 0);
  const QImage& image() const { return m_image; }

 signals:
  void mouseMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // What the picture shows: a redraw with the same inputs keeps it.
  struct Drawn {
    int zoom, scroll, designEnd, offset;
    float holesPerInch;
    QSize size;
    QRgb background;
    QString font;
    bool operator==(const Drawn&) const = default;
  };
  Qt::Orientation m_orientation;
  QImage m_image;
  std::optional<Drawn> m_drawn;
};

}  // namespace wz
