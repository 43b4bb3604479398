// The paste preview: a see-through picture of the area buffer that follows
// the mouse while the buffer is placed. The view draws it over its own
// picture, so a redraw never leaves it behind.
#pragma once

#include <QImage>
#include <cstdint>

#include "area_buffer.h"
#include "area_shapes.h"

namespace wz::editor {

struct ViewState;

// What the view draws over its picture: `image` stretched over w × h cells
// with its top-left on view cell (column, row).
struct GhostOverlay {
  QImage image;
  int column = 0, row = 0, w = 0, h = 0;
  bool shown = false;
};

// The largest side of a ghost picture in pixels: a large buffer at a high
// zoom is drawn from a smaller picture, stretched.
inline constexpr int MaxGhostPixels = 4096;

// The block's picture, `cellPixels` a cell (fewer when the picture would
// pass MaxGhostPixels): cells, backstitches and knots in their thread
// colours on a clear ground, all half see-through, and a dashed border.
QImage ghostImage(const AreaBlock& block, int cellPixels, float knotRadius);

class PastePreview {
 public:
  // PrepareGhost's picture: made again when the buffer, the zoom or the knot
  // size changed, or when the view marked it stale; not shown until moved.
  void prepare(const AreaBuffer& buffer, ViewState& view);
  // The same picture check, keeping the preview where it is (a buffer
  // changed or a zoom while placing).
  void update(const AreaBuffer& buffer, ViewState& view);
  // MoveGhost: the preview's top-left for the mouse on view cell (column,
  // row), the hotspot under the mouse; false when it is already there.
  bool moveTo(int column, int row);
  void hide() { m_overlay.shown = false; }

  const GhostOverlay& overlay() const { return m_overlay; }
  Hotspot hotspot() const { return m_hot; }

 private:
  GhostOverlay m_overlay;
  Hotspot m_hot;
  uint64_t m_revision = UINT64_MAX;
  int m_cellPixels = 0;
  float m_knotRadius = 0;
};

}  // namespace wz::editor
