// maingrid: the design view. Keeps a persistent image that the engine draws
// into through a surface handle; painting shows that image and, over it, the
// paste preview and the rubber band of a drag. Mouse events are reported in fractional view cells.
#pragma once

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "editor_host.h"
#include "tool.h"

namespace wz {

class DesignView : public QWidget {
  Q_OBJECT
 public:
  explicit DesignView(QWidget* parent = nullptr);
  ~DesignView() override;

  // The surface handle of the persistent image (a device context).
  int32_t surface() const { return m_surface; }
  // The image holds the view in device pixels: pixelRatio() of them to a
  // view pixel each way, so that a screen of twice the density shows the
  // chart drawn at its own resolution rather than enlarged. Its cells are
  // the zoom times that ratio wide.
  QImage& image() { return m_image; }
  // Whole device pixels to a view pixel (the screen's ratio rounded, at
  // least 1).
  int pixelRatio() const;
  // Gives the image the view's size (keeping what it shows) and a new handle.
  void fitImage();

  void setRubberBand(const editor::RubberBand& band);
  const editor::RubberBand& rubberBand() const { return m_rubber; }
  // The paste preview over the image; only the cells it left and entered
  // are painted again.
  void setGhost(const editor::GhostOverlay& ghost);
  const editor::GhostOverlay& ghost() const { return m_ghost; }

  // The cursor `make` gives, made now if the view shows, else when it is
  // first shown: reading a cursor file loads an image plug-in, which has no
  // place before the program's first window.
  void setCursorWhenShown(std::function<QCursor()> make);

  int cellSize = 8;  // pixels per cell, for turning mouse positions into cells

 signals:
  void cellPressed(const editor::CellEvent& e);
  void cellMoved(const editor::CellEvent& e);
  void cellReleased(const editor::CellEvent& e);
  void focusLost();
  // The wheel turned over the view: its angle (eighths of a degree) and the
  // fractional view cell under the mouse.
  void wheelTurned(QPoint angleDelta, Qt::KeyboardModifiers modifiers, QPointF cellAt);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void attach();
  editor::CellEvent cellEvent(const QMouseEvent& event, int button) const;
  void paintRubberBand(class QPainter& p) const;
  QRect ghostRect() const;
  QImage m_image;
  int32_t m_surface = 0;
  editor::RubberBand m_rubber;
  editor::GhostOverlay m_ghost;
  std::function<QCursor()> m_pendingCursor;
};

}  // namespace wz
