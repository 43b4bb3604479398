// maingrid: the design view. Keeps a persistent image that the engine draws
// into through a surface handle; painting only shows that image. Mouse
// presses and drags are reported in view cells.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace wz {

class DesignView : public QWidget {
  Q_OBJECT
 public:
  explicit DesignView(QWidget* parent = nullptr);
  ~DesignView() override;

  // The surface handle of the persistent image (a device context).
  int32_t surface() const { return m_surface; }
  QImage& image() { return m_image; }
  // Gives the image the view's size (keeping what it shows) and a new handle.
  void fitImage();

  int cellSize = 8;  // pixels per cell, for turning mouse positions into cells

 signals:
  // button: 1 left, 2 right; column and row in view cells.
  void cellPressed(int button, int column, int row);
  void cellDragged(int button, int column, int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void attach();
  QImage m_image;
  int32_t m_surface = 0;
};

}  // namespace wz
