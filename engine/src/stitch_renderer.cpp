// Drawn stitches on a cloth texture: a cross inset from the cell's edges for a
// full stitch; for each half of a split cell the dividing diagonal and one arm
// from the centre to its own corner.
#include <algorithm>
#include <map>

#include "chart_colours.h"
#include "engine_memory.h"
#include "grid_store.h"
#include "renderers.h"

namespace wz::engine {

namespace {

constexpr int TextureCells = 8;   // the 64 x 64 texture stands for 8 x 8 cells
constexpr int TexturePixels = 8;  // texture pixels per cell

platform::Pen threadPen(int index, int cellSize) {
  return {color(index), strands(index) * (cellSize / 7 + 1), false};
}

// Draws one used cell whose square starts at pixel (x0, y0).
void drawCellStitches(platform::Surface& dc, const CellFields& c, int x0, int y0, int cellSize) {
  const int k = static_cast<int>(cellSize * 0.85);
  const int xl = x0 + cellSize - k, xr = x0 + k, yt = y0 + cellSize - k, yb = y0 + k;
  const QPoint centre(x0 + cellSize / 2, y0 + cellSize / 2);
  switch (c.direction) {
    case 0: {
      const platform::Pen pen = threadPen(c.color1, cellSize);
      dc.line({xr, yb}, {xl, yt}, pen);
      dc.line({xr, yt}, {xl, yb}, pen);
      break;
    }
    case 1:
      if (c.color1 != 0) {
        const platform::Pen pen = threadPen(c.color1, cellSize);
        dc.line({xr, yb}, {xl, yt}, pen);
        dc.line(centre, {xl, yb}, pen);
      }
      if (c.color2 != 0) {
        const platform::Pen pen = threadPen(c.color2, cellSize);
        dc.line({xr, yb}, {xl, yt}, pen);
        dc.line(centre, {xr, yt}, pen);
      }
      break;
    case 2:
      if (c.color1 != 0) {
        const platform::Pen pen = threadPen(c.color1, cellSize);
        dc.line({xr, yt}, {xl, yb}, pen);
        dc.line(centre, {xl, yt}, pen);
      }
      if (c.color2 != 0) {
        const platform::Pen pen = threadPen(c.color2, cellSize);
        dc.line({xl, yb}, {xr, yt}, pen);
        dc.line(centre, {xr, yb}, pen);
      }
      break;
    default:
      break;
  }
}

// What decides how a cell's stitches look.
struct StitchLook {
  int cellSize, direction;
  int32_t colour1, colour2;
  int width1, width2;  // 0 where that half has no stitch
  auto operator<=>(const StitchLook&) const = default;
};

StitchLook lookOf(const CellFields& c, int cellSize) {
  auto width = [cellSize](int index) { return index != 0 ? threadPen(index, cellSize).width : 0; };
  const bool first = c.direction == 0 || c.color1 != 0;
  return {cellSize,
          c.direction,
          first ? color(c.color1) : 0,
          c.color2 != 0 ? color(c.color2) : 0,
          first ? std::max(1, width(c.color1)) : 0,
          c.direction != 0 ? width(c.color2) : 0};
}

// A view of stitches repeats a few looks thousands of times: each is drawn
// once and then stamped, which gives the same pixels as drawing it again.
const platform::Stamp& stampFor(const CellFields& c, int cellSize) {
  static std::map<StitchLook, platform::Stamp> stamps;
  const StitchLook look = lookOf(c, cellSize);
  if (const auto it = stamps.find(look); it != stamps.end()) return it->second;
  if (stamps.size() > 4096) stamps.clear();  // palettes change; keep the cache small
  const int margin = std::max(look.width1, look.width2) + 2;
  const int side = cellSize + 2 * margin;
  platform::Stamp stamp = platform::recordStamp(
      side, side, {margin, margin},
      [&](platform::Surface& scratch) { drawCellStitches(scratch, c, margin, margin, cellSize); });
  return stamps.emplace(look, std::move(stamp)).first->second;
}

// Within one drawing call the palette stays put, so a cell like the one
// before it (as most are, down a column of one thread) takes its stamp
// without working out its look again.
struct LastStamp {
  CellFields cell{};
  const platform::Stamp* stamp = nullptr;
};

// `corner` is the view's pixel at the top left of the blitter's surface.
void drawViewCell(platform::Blitter& b, const EngineMemory& m, int i, int j, int cellSize,
                  LastStamp& last, QPoint corner = {}) {
  const CellFields c = readCell(m, m.originX + i, m.originY + j);
  if (!c.used()) return;
  if (!last.stamp || c.color1 != last.cell.color1 || c.color2 != last.cell.color2 ||
      c.direction != last.cell.direction)
    last = {c, &stampFor(c, cellSize)};  // may empty the cache: `last` is then the new stamp
  b.stamp(*last.stamp, QPoint(i * cellSize, j * cellSize) - corner);
}

// The cloth's texture over the whole view, one tile per 8 x 8 cells: every
// tile is the same picture, so one band of tiles across the view is made
// and its rows are copied down the view, each band of the view's rows just
// before its stitches go on, while those rows are still in cache. A tile
// that is not a whole multiple of the texture is scaled once and then copied
// to every place in the band: scaling it anew at each place gave the same
// pixels many times over.
class Cloth {
 public:
  Cloth(const platform::Surface& dc, const platform::Surface& texture, int cols, int rows,
        int cellSize)
      : m_tile(TextureCells * cellSize),
        m_across(std::min(dc.width(), (cols / TextureCells + 1) * m_tile)),
        m_down(std::min(dc.height(), (rows / TextureCells + 1) * m_tile)) {
    if (m_tile <= 0 || m_across <= 0 || m_down <= 0) return;
    const QRect whole(0, 0, TextureCells * TexturePixels, TextureCells * TexturePixels);
    const bool scaled = m_tile % whole.width() != 0;
    const platform::SurfaceHandle once = scaled ? platform::createSurface(m_tile, m_tile) : 0;
    platform::Surface* scaledTile = platform::surfaceFor(once);
    if (scaledTile)
      scaledTile->stretchFrom(texture, whole, QRect(0, 0, m_tile, m_tile),
                              platform::RasterOp::Copy);
    const platform::Surface& source = scaledTile ? *scaledTile : texture;
    const QRect from = scaledTile ? QRect(0, 0, m_tile, m_tile) : whole;
    m_band = platform::createSurface(m_across, m_tile);
    if (platform::Surface* band = platform::surfaceFor(m_band))
      for (int a = 0; a * m_tile < m_across; ++a)
        band->stretchFrom(source, from, QRect(a * m_tile, 0, m_tile, m_tile),
                          platform::RasterOp::Copy);
    platform::releaseSurface(once);
  }
  ~Cloth() { platform::releaseSurface(m_band); }
  Cloth(const Cloth&) = delete;
  Cloth& operator=(const Cloth&) = delete;

  // Lays the cloth on the view's pixels in `block`.
  void lay(platform::Surface& dc, const QRect& block) const {
    platform::Surface* band = platform::surfaceFor(m_band);
    if (!band) return;
    const int right = std::min(block.right() + 1, m_across);
    if (right <= block.left()) return;
    for (int y = block.top(); y <= std::min(block.bottom(), m_down - 1); ++y) {
      const QRgb* from = band->row(y % m_tile);
      std::copy(from + block.left(), from + right, dc.row(y) + block.left());
    }
  }

 private:
  int m_tile, m_across, m_down;
  platform::SurfaceHandle m_band = 0;
};

// Stamps go down each column in turn, and where they overlap the later one
// wins. Down a whole column of a big view that touches thousands of image
// rows, too many to stay in cache before the next column comes back to them,
// so the view is drawn in blocks small enough for the cache whatever the
// view's size: each block takes, column by column, every cell whose stamp
// can reach into it, clipped to the block. Each pixel still gets the stamps
// that cover it in the same order.
void drawStitchBlock(platform::Surface& dc, const EngineMemory& m, const QRect& block, int cols,
                     int rows, int cellSize) {
  QImage& whole = dc.image();
  const qsizetype perLine = whole.bytesPerLine();
  QImage part(whole.bits() + block.top() * perLine + block.left() * qsizetype(sizeof(QRgb)),
              block.width(), block.height(), perLine, QImage::Format_RGB32);
  platform::Surface partSurface(&part, false, nullptr);
  // A stamp reaches past its cell by its pen's width and two pixels; pens
  // are at most three strands wide.
  const int reach = 3 * (cellSize / 7 + 1) + 2;
  const int firstCol = std::max(0, (block.left() - reach) / cellSize);
  const int lastCol = std::min(cols, (block.right() + 1 + reach) / cellSize);
  const int firstRow = std::max(0, (block.top() - reach) / cellSize);
  const int lastRow = std::min(rows, (block.bottom() + 1 + reach) / cellSize);
  platform::Blitter blitter(partSurface);
  LastStamp last;
  for (int i = firstCol; i <= lastCol; ++i) {
    for (int j = firstRow; j <= lastRow; ++j)
      drawViewCell(blitter, m, i, j, cellSize, last, block.topLeft());
  }
}

}  // namespace

void drawStitches(platform::Surface& dc, const platform::Surface& texture, int cols, int rows,
                  int cellSize) {
  if (cellSize <= 0 || dc.height() <= 0) return;
  const Cloth cloth(dc, texture, cols, rows, cellSize);
  const EngineMemory& m = memory();
  // 512 x 128 pixels: a quarter of a megabyte.
  constexpr int BlockWidth = 512, BlockHeight = 128;
  for (int top = 0; top < dc.height(); top += BlockHeight) {
    for (int left = 0; left < dc.width(); left += BlockWidth) {
      const QRect block = QRect(left, top, BlockWidth, BlockHeight).intersected(dc.image().rect());
      cloth.lay(dc, block);
      drawStitchBlock(dc, m, block, cols, rows, cellSize);
    }
  }
  dc.markChanged(QRect(0, 0, dc.width(), dc.height()));
}

void drawStitch(platform::Surface& dc, const platform::Surface& texture, int viewCol, int viewRow,
                int cellSize) {
  const QRect piece((viewCol % 2) * TexturePixels, (viewRow % 2) * TexturePixels, TexturePixels,
                    TexturePixels);
  dc.stretchFrom(texture, piece, QRect(viewCol * cellSize, viewRow * cellSize, cellSize, cellSize),
                 platform::RasterOp::Copy);
  platform::Blitter blitter(dc);
  LastStamp none;
  drawViewCell(blitter, memory(), viewCol, viewRow, cellSize, none);
}

}  // namespace wz::engine
