/*
 * Owns the stitched view's cloth texture and draws the design view: the layout that sizes the view
 * and its scroll ranges, the full redraw, the repaint of a single cell, and an off-screen picture
 * of the whole design. It shares the editor's view state (zoom, view size, scroll position) and
 * the grid's origin, which must follow the scroll position; layout, scrollTo and wholeDesign each
 * set the origin back to the scroll position. Grid lines are drawn only outside the stitched style
 * and when shown, both in the full redraw and after each cell repaint. Counters record full
 * redraws and single-cell paints.
 */
#include "design_pipeline.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

#include "app_state.h"
#include "cloth_weave.h"
#include "design_area.h"
#include "design_engine.h"
#include "design_view.h"
#include "editor.h"
#include "grid.h"
#include "grid_lines.h"
#include "palette.h"
#include "platform/surface.h"
#include "rulers.h"
#include "shell_services.h"
#include "view_layout.h"

namespace wz {

namespace {

// The cloth surface is this many pixels square; changeCloth copies exactly this many pixels from
// the texture.
constexpr int TexturePixels = 64;

// nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2, 3.5 gives 4.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

DesignPipeline::DesignPipeline(AppState& state, editor::Editor& editor, DesignArea& area,
                               QWidget* window)
    : m_state(state), m_editor(editor), m_area(area), m_window(window) {
  // The surface exists before changeCloth fills it with white cloth of style 0; the destructor
  // releases it.
  m_cloth = platform::createSurface(TexturePixels, TexturePixels);
  changeCloth(platform::White, 0);
}

DesignPipeline::~DesignPipeline() { platform::releaseSurface(m_cloth); }

eng::RenderArea DesignPipeline::renderArea() const {
  const editor::ViewState& v = m_editor.view;
  return {m_area.view->surface(), v.ViewCols, v.ViewRows, imageZoom(), m_cloth, symbolSize()};
}

// Zoom in device pixels: 10 pixels a cell at a pixel ratio of 2 gives 20, and a symbol size of 12.
int DesignPipeline::imageZoom() const {
  return m_editor.view.ZoomPixels * m_area.view->pixelRatio();
}

double DesignPipeline::symbolSize() const { return imageZoom() * 0.6; }

void DesignPipeline::setScrollBars(int hMaximum, int vMaximum) {
  // The blockers keep the scroll bars from emitting their change signals while the program sets
  // them, until the end of this function.
  const QSignalBlocker h(m_area.hScroll), v(m_area.vScroll);  // the program's own change
  m_area.hScroll->setMaximum(std::max(0, hMaximum));
  m_area.vScroll->setMaximum(std::max(0, vMaximum));
  m_area.hScroll->setValue(m_editor.view.ScrollCol);
  m_area.vScroll->setValue(m_editor.view.ScrollRow);
}

void DesignPipeline::LayoutDesignView() {
  const ViewLayoutInput in{m_area.width(),
                           m_area.height(),
                           m_area.splitter->x(),
                           m_area.splitter->width(),
                           30,
                           20,
                           m_area.vScroll->sizeHint().width(),
                           m_area.hScroll->sizeHint().height(),
                           17,
                           10,
                           m_editor.view.ZoomPixels,
                           design::grid().width(),
                           design::grid().height()};
  const ViewLayout layout = layoutDesignView(in);
  m_area.place(layout);
  // When the layout could not be placed, the view's size, scroll position and rulers keep their
  // old values.
  if (!layout.placed) return;
  m_editor.view.ViewCols = static_cast<int16_t>(layout.viewCols);
  m_editor.view.ViewRows = static_cast<int16_t>(layout.viewRows);
  m_area.view->cellSize = m_editor.view.ZoomPixels;
  DrawRulers();
  m_editor.view.GhostStale = true;
  // The scroll position is held within the new maxima, a negative maximum counting as 0: column
  // 150 with a maximum of 120 becomes 120.
  m_editor.view.ScrollCol =
      static_cast<int16_t>(std::min<int>(m_editor.view.ScrollCol, std::max(0, layout.hMaximum)));
  m_editor.view.ScrollRow =
      static_cast<int16_t>(std::min<int>(m_editor.view.ScrollRow, std::max(0, layout.vMaximum)));
  setScrollBars(layout.hMaximum, layout.vMaximum);
  design::grid().setOrigin(m_editor.view.ScrollCol, m_editor.view.ScrollRow);
  m_editor.view.KnotRadius = 0.2f;
}

void DesignPipeline::RedrawDesign() {
  // Before the window is ready nothing is drawn and the redraw is not counted.
  if (!m_state.WindowReady) return;
  ++m_redraws;
  // The redraw never yields to the event loop, so no input can come in
  // between: the window is not disabled for it, which would cost more than
  // the drawing at most zooms.
  resetProgress(m_area.strip);
  const bool grid = gridShown();
  // The grid is started on the surface before the engine renders and finished over its picture
  // afterwards, both under the same gridShown value taken once.
  if (grid)
    if (platform::Surface* s = platform::surfaceFor(m_area.view->surface()))
      startGridLines(*s, gridGeometry());
  eng::render(renderArea(), m_editor.view.style());
  if (grid)
    if (platform::Drawing d(m_area.view->surface()); d) finishGridLines(*d, gridGeometry());
  resetProgress(m_area.strip);
  DrawOverlays();
  m_area.view->update();
  // Set only here, after a full redraw has drawn the view.
  m_editor.view.CellPaintReady = true;
  DrawRulers();
}

bool DesignPipeline::gridShown() const {
  // The stitched style never shows grid lines, whatever bShowGrid says.
  return m_editor.view.style() != eng::ViewStyle::Stitched && m_editor.view.bShowGrid;
}

GridGeometry DesignPipeline::gridGeometry() const {
  const editor::ViewState& v = m_editor.view;
  return {imageZoom(),
          v.ViewCols,
          v.ViewRows,
          v.ScrollCol,
          v.ScrollRow,
          design::grid().width(),
          design::grid().height(),
          m_editor.doc.GridColour,
          !m_state.NoCentreLines};
}

void DesignPipeline::DrawGridLines() {
  if (!gridShown()) return;
  if (platform::Drawing d(m_area.view->surface()); d) drawGridLines(*d, gridGeometry());
}

void DesignPipeline::DrawRulers() {
  const editor::ViewState& v = m_editor.view;
  const float holes = m_editor.doc.HolesPerInch;
  m_area.hRuler->draw(v.ZoomPixels, v.ScrollCol, holes, design::grid().width());
  m_area.vRuler->draw(v.ZoomPixels, v.ScrollRow, holes, design::grid().height(),
                      roundHalfEven(m_area.hRuler->height() + 1));
}

// column and row are cells of the view; the design cell adds the scroll position to them.
void DesignPipeline::PaintCell(int column, int row, bool erased) {
  ++m_cellPaints;
  const editor::ViewState& v = m_editor.view;
  const eng::ViewStyle style = v.style();
  const int zoom = imageZoom();
  if (erased && (style == eng::ViewStyle::BlackSymbols || style == eng::ViewStyle::ColourSymbols)) {
    // Whitened short of the next cell, so the grid lines at its right and bottom stay.
    const int reach = static_cast<int>(zoom * 0.9);
    if (platform::Drawing d(m_area.view->surface()); d)
      d->fillRect(QRect(column * zoom, row * zoom, reach, reach), platform::White);
  }
  eng::renderCell(renderArea(), style, column + v.ScrollCol, row + v.ScrollRow, column, row);
  // The cell's picture covers its own grid lines; a grid that vanishes under
  // the pen until the next full redraw is a wrong picture, so they are drawn
  // again (backstitches and knots still wait for the next redraw).
  if (gridShown())
    if (platform::Drawing d(m_area.view->surface()); d)
      drawCellGridLines(*d, gridGeometry(), column, row);
  // Each drawing call above told the view which cell changed; nothing else
  // is repainted.
}

void DesignPipeline::DrawOverlays() {
  const editor::ViewState& v = m_editor.view;
  const int32_t view = m_area.view->surface();
  const int k = m_area.view->pixelRatio();
  m_editor.doc.DesignBackStitches.Draw(view, design::threadLook(), imageZoom(), v.ScrollCol,
                                       v.ScrollRow, float(v.backStitchPenPixels() * k));
  m_editor.doc.DesignFrenchKnots.Draw(view, design::threadLook(), imageZoom(), v.ScrollCol,
                                      v.ScrollRow, v.KnotRadius);
}

// Drawn as the collection draws a mark, so the preview matches the redraw.
void DesignPipeline::drawMarkPreview(double x, double y, bool bead) {
  const editor::ViewState& v = m_editor.view;
  FrenchKnots preview;
  // A bead is added with -1 as its last value, a knot with 0; drawn with scroll 0, 0 because x and
  // y are already view cells.
  preview.Add({}, float(x), float(y), m_editor.tools.CurrentColour, bead ? -1 : 0);
  preview.Draw(m_area.view->surface(), design::threadLook(), imageZoom(), 0, 0, v.KnotRadius);
}

void DesignPipeline::changeCloth(int32_t colour, int style) {
  // Styles outside 0..2 are clamped, so 5 draws as style 2 and -1 as style 0.
  const QImage texture =
      clothTexture(platform::toQColor(colour), static_cast<ClothWeave>(std::clamp(style, 0, 2)));
  if (platform::Surface* s = platform::surfaceFor(m_cloth)) {
    for (int y = 0; y < TexturePixels; ++y)
      for (int x = 0; x < TexturePixels; ++x)
        s->setPixel(x, y, platform::fromQRgb(texture.pixel(x, y)));
  }
}

QImage DesignPipeline::wholeDesign(int cellPixels) {
  const int cols = design::grid().width(), rows = design::grid().height();
  QImage picture(cols * cellPixels, rows * cellPixels, QImage::Format_RGB32);
  // A picture that cannot be allocated, such as one too large, comes back null without any
  // drawing.
  if (picture.isNull()) return picture;
  picture.fill(Qt::white);
  const int32_t surface = platform::attachSurface(&picture);
  // The renderers draw from the engine's origin: the design's corner here.
  design::grid().setOrigin(0, 0);
  eng::render({surface, cols, rows, cellPixels, m_cloth, cellPixels * 0.6}, m_editor.view.style());
  design::grid().setOrigin(m_editor.view.ScrollCol, m_editor.view.ScrollRow);
  if (gridShown())
    if (platform::Drawing d(surface); d) {
      GridGeometry g = gridGeometry();
      // The same grid settings, but for the whole design at this cell size from its corner.
      g.zoom = cellPixels, g.cols = cols, g.rows = rows, g.scrollCol = g.scrollRow = 0;
      drawGridLines(*d, g);
    }
  // Backstitches here use a fixed width of 3 instead of the view's pen width.
  m_editor.doc.DesignBackStitches.Draw(surface, design::threadLook(), cellPixels, 0, 0, 3);
  m_editor.doc.DesignFrenchKnots.Draw(surface, design::threadLook(), cellPixels, 0, 0,
                                      m_editor.view.KnotRadius);
  platform::releaseSurface(surface);
  return picture;
}

// Sets the scroll position as given, with no limit to the scroll bars' maxima, and moves the
// grid's origin with it.
void DesignPipeline::scrollTo(int column, int row) {
  m_editor.view.ScrollCol = static_cast<int16_t>(column);
  m_editor.view.ScrollRow = static_cast<int16_t>(row);
  const QSignalBlocker h(m_area.hScroll), v(m_area.vScroll);
  m_area.hScroll->setValue(column);
  m_area.vScroll->setValue(row);
  design::grid().setOrigin(column, row);
}

}  // namespace wz
