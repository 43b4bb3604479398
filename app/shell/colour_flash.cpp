/*
 * Builds a picture of one thread's visible cells and XOR-paints it over the view on each timer
 * tick. start draws white cells on black, sized as the view's image, then starts the timer; tick
 * XORs it in and stops after Inversions ticks, an even count that leaves the view as it began.
 */
#include "colour_flash.h"

#include <QPainter>

#include "design_view.h"
#include "grid.h"
#include "shell_services.h"
#include "view_state.h"

namespace wz {

ColourFlash::ColourFlash(const editor::ViewState& state, DesignView& view, VantleBar* progress)
    : m_state(state), m_view(view), m_progress(progress) {
  m_timer.setInterval(IntervalMs);
  connect(&m_timer, &QTimer::timeout, this, &ColourFlash::tick);
}

void ColourFlash::start(int colour) {
  resetProgress(m_progress);
  // In device pixels: 8 pixels a cell at ratio 2 gives 16.
  const int zoom = m_state.ZoomPixels * m_view.pixelRatio();
  const int cols = m_state.ViewCols, rows = m_state.ViewRows;
  m_picture = QImage(m_view.image().size(), QImage::Format_RGB32);
  m_picture.fill(Qt::black);
  QPainter p(&m_picture);
  // The inclusive bounds also cover the partly shown column and row at the edges.
  for (int j = 0; j <= cols; ++j) {
    for (int i = 0; i <= rows; ++i) {
      const design::Cell c = design::grid().cell(m_state.ScrollCol + j, m_state.ScrollRow + i);
      if (c.Color1 == colour || c.Color2 == colour)
        p.fillRect(j * zoom, i * zoom, zoom, zoom, Qt::white);
    }
    if (j % 5 == 0) showProgress(m_progress, int16_t(cols), int16_t(j));
  }
  p.end();
  resetProgress(m_progress);
  m_counter = 0;
  m_timer.start();
}

void ColourFlash::tick() {
  if (m_counter < Inversions) ++m_counter;
  QPainter p(&m_view.image());
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.drawImage(0, 0, m_picture);
  p.end();
  m_view.update();
  if (m_counter > Inversions - 1) {
    m_counter = 0;
    m_timer.stop();
  }
}

}  // namespace wz
