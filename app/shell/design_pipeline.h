// How the design view is laid out and drawn: the layout of the view and its
// controls, the full redraw in every view style with grid lines and rulers,
// and the repaint of one cell while drawing.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

#include "design_engine.h"

class QWidget;

namespace platform {
class ActionBar;
}

namespace wz {

namespace editor {
class Editor;
}

struct AppState;
class DesignArea;
struct GridGeometry;

class DesignPipeline {
 public:
  DesignPipeline(AppState& state, editor::Editor& editor, DesignArea& area, QWidget* window);
  ~DesignPipeline();
  DesignPipeline(const DesignPipeline&) = delete;
  DesignPipeline& operator=(const DesignPipeline&) = delete;

  void LayoutDesignView();
  void RedrawDesign();
  void DrawGridLines();
  void DrawRulers();
  // The design's backstitches, knots and beads over the view's picture.
  void DrawOverlays();
  // Draws view cell (column, row) as the design holds it; `erased` after the
  // right button emptied it.
  void PaintCell(int column, int row, bool erased);
  // A knot or bead drawn at (x, y) view cells until the next redraw.
  void drawMarkPreview(double x, double y, bool bead);
  // change_cloth1: the stitched view's cloth texture for a colour and style.
  void changeCloth(int32_t colour, int style);
  // The whole design as the view would show it at `cellPixels` a cell: its
  // style, grid lines, backstitches, knots and beads. The view and the
  // engine's origin stay as they were.
  QImage wholeDesign(int cellPixels);
  // Scrolls to a design cell, keeping the scroll bars and the engine in step.
  void scrollTo(int column, int row);

  int32_t clothSurface() const { return m_cloth; }
  int redraws() const { return m_redraws; }
  // Cells painted one by one since the window was built.
  int cellPaints() const { return m_cellPaints; }
  // The symbol size in points for the current zoom: 0.6 points per pixel
  // of the view's image.
  double symbolSize() const;
  // Pixels of the view's image to a cell: the zoom in device pixels.
  int imageZoom() const;

 private:
  void setScrollBars(int hMaximum, int vMaximum);
  bool gridShown() const;
  GridGeometry gridGeometry() const;
  // The view's surface, size and style settings, for the engine's renderers.
  eng::RenderArea renderArea() const;

  AppState& m_state;
  editor::Editor& m_editor;
  DesignArea& m_area;
  QWidget* m_window;
  int32_t m_cloth = 0;
  int m_redraws = 0;
  int m_cellPaints = 0;
};

}  // namespace wz
