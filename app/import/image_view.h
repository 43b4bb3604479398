// The visible image buffer (`picView`): shows its buffer's picture fitted
// into the widget (keeping proportions, centred, never enlarged beyond
// fitting), and in rubber-band mode (MouseMode 6) lets the user drag a
// selection rectangle over it, drawn in ForeColor. Mouse positions are
// reported in the picture's own pixels, clamped to the picture.
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "image_buffer.h"

namespace wz {

class ImageView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int RubberBand = 6;

  explicit ImageView(QWidget* parent = nullptr);

  ImageBuffer& buffer() { return m_buffer; }
  const ImageBuffer& buffer() const { return m_buffer; }

  int MouseMode = 0;
  QColor ForeColor = QColor(192, 192, 192);

  // Where the picture is drawn in the widget; empty without a picture.
  QRect pictureRect() const;
  // A widget position as a picture pixel, clamped into the picture.
  QPoint picturePoint(QPoint widgetPosition) const;

  QSize sizeHint() const override { return {297, 265}; }

 signals:
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void dragTo(QPoint picturePosition);

  ImageBuffer m_buffer;
  std::optional<QPoint> m_dragStart;
};

}  // namespace wz
