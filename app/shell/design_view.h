// maingrid: the design view. Keeps a persistent image that the engine draws
// into through a surface handle; painting only shows that image.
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

  // Whole cells that fit the view at `zoom` pixels per cell.
  int viewCols(int zoom) const { return zoom > 0 ? width() / zoom : 0; }
  int viewRows(int zoom) const { return zoom > 0 ? height() / zoom : 0; }

  // Redraws the whole view as colour blocks at `zoom` pixels per cell.
  void redrawBlocks(int zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void attach();
  QImage m_image;
  int32_t m_surface = 0;
};

}  // namespace wz
