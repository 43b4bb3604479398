// Drawn stitches on a cloth texture: a cross inset from the cell's edges for a
// full stitch; for each half of a split cell the dividing diagonal and one arm
// from the centre to its own corner.
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "chart_colours.h"
#include "engine_memory.h"
#include "grid_store.h"
#include "placed_stamp.h"
#include "renderers.h"
#include "stream_pixels.h"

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

// `corner` is the view's pixel at the top left of the blitter's surface.
void drawViewCell(platform::Blitter& b, const EngineMemory& m, int i, int j, int cellSize,
                  QPoint corner = {}) {
  const CellFields c = readCell(m, m.originX + i, m.originY + j);
  if (c.used()) b.stamp(stampFor(c, cellSize), QPoint(i * cellSize, j * cellSize) - corner);
}

// The view is drawn in blocks of this size (a quarter of a megabyte, which
// stays in cache while its stamps go on) and each finished block is then
// written to the view.
constexpr int BlockWidth = 512, BlockHeight = 128;

// The placed stamp of every cell value met in one drawing call, which the
// palette cannot change: a view repeats a few threads thousands of times, and
// working out each cell's look again cost more than stamping it. Copies of
// the stamps, so the shared cache may be emptied meanwhile.
class ViewStamps {
 public:
  explicit ViewStamps(int cellSize) : m_cellSize(cellSize) {}
  const PlacedStamp& operator[](const CellFields& c) {
    const uint32_t key = uint32_t(uint8_t(c.direction)) << 16 |
                         uint32_t(uint8_t(c.direction != 0 ? c.color2 : 0)) << 8 |
                         uint8_t(c.color1);
    if (key < 256) {  // a full stitch
      if (!m_full[key])
        m_full[key] = std::make_unique<PlacedStamp>(place(stampFor(c, m_cellSize), BlockWidth));
      return *m_full[key];
    }
    const auto it = m_split.find(key);
    if (it != m_split.end()) return it->second;
    return m_split.emplace(key, place(stampFor(c, m_cellSize), BlockWidth)).first->second;
  }

 private:
  int m_cellSize;
  std::unique_ptr<PlacedStamp> m_full[256];
  std::unordered_map<uint32_t, PlacedStamp> m_split;
};

// The cloth's texture over the whole view, one tile per 8 x 8 cells: every
// tile is the same picture, so one band of tiles across the view is made
// and its rows are copied into each block just before its stitches go on. A
// tile that is not a whole multiple of the texture is scaled once and then
// copied to every place in the band: scaling it anew at each place gave the
// same pixels many times over.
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

  // Fills `pixels` (rows BlockWidth apart) with what the view's `block`
  // shows once the cloth is laid: the cloth where it reaches, the view's own
  // pixels beyond it.
  void lay(QRgb* pixels, platform::Surface& dc, const QRect& block) const {
    platform::Surface* band = platform::surfaceFor(m_band);
    const int right = band ? std::clamp(m_across, block.left(), block.right() + 1) : block.left();
    const int down = band ? m_down : 0;
    for (int y = block.top(); y <= block.bottom(); ++y, pixels += BlockWidth) {
      const QRgb* view = dc.row(y);
      const int clothTo = y < down ? right : block.left();
      if (clothTo > block.left())
        std::copy(band->row(y % m_tile) + block.left(), band->row(y % m_tile) + clothTo, pixels);
      std::copy(view + clothTo, view + block.right() + 1, pixels + (clothTo - block.left()));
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
void stampBlock(QRgb* pixels, const QRect& block, const EngineMemory& m, ViewStamps& stamps,
                int cols, int rows, int cellSize) {
  // A stamp reaches past its cell by its pen's width and two pixels; pens
  // are at most three strands wide.
  const int reach = 3 * (cellSize / 7 + 1) + 2;
  // Cells outside the grid are empty: they are left out.
  const int firstCol = std::max({0, (block.left() - reach) / cellSize, -m.originX});
  const int lastCol =
      std::min({cols, (block.right() + 1 + reach) / cellSize, GridSide - 1 - m.originX});
  const int firstRow = std::max({0, (block.top() - reach) / cellSize, -m.originY});
  const int lastRow =
      std::min({rows, (block.bottom() + 1 + reach) / cellSize, GridSide - 1 - m.originY});
  if (firstRow > lastRow) return;
  for (int i = firstCol; i <= lastCol; ++i) {
    const uint8_t* cell = m.grid + std::size_t(m.originX + i) * ColumnBytes +
                          std::size_t(m.originY + firstRow) * CellBytes;
    const int x = i * cellSize - block.left();
    for (int j = firstRow; j <= lastRow; ++j, cell += CellBytes) {
      const CellFields c{int8_t(cell[0]), int8_t(cell[1]), int8_t(cell[2])};
      if (c.used())
        stampAt(pixels, BlockWidth, block.width(), block.height(), stamps[c], x,
                j * cellSize - block.top());
    }
  }
}

}  // namespace

void drawStitches(platform::Surface& dc, const platform::Surface& texture, int cols, int rows,
                  int cellSize) {
  if (cellSize <= 0 || dc.height() <= 0) return;
  const Cloth cloth(dc, texture, cols, rows, cellSize);
  const EngineMemory& m = memory();
  ViewStamps stamps(cellSize);
  // Each block is drawn in pixels of its own, which stay in cache, and then
  // streamed to the view, whose lines need not be read in first.
  std::vector<QRgb> pixels(std::size_t(BlockWidth) * BlockHeight);
  for (int top = 0; top < dc.height(); top += BlockHeight) {
    for (int left = 0; left < dc.width(); left += BlockWidth) {
      const QRect block = QRect(left, top, BlockWidth, BlockHeight).intersected(dc.image().rect());
      cloth.lay(pixels.data(), dc, block);
      stampBlock(pixels.data(), block, m, stamps, cols, rows, cellSize);
      for (int y = 0; y < block.height(); ++y)
        streamPixels(dc.row(block.top() + y) + left, pixels.data() + y * BlockWidth, block.width());
    }
  }
  finishStreaming();
  dc.markChanged(QRect(0, 0, dc.width(), dc.height()));
}

void drawStitch(platform::Surface& dc, const platform::Surface& texture, int viewCol, int viewRow,
                int cellSize) {
  const QRect piece((viewCol % 2) * TexturePixels, (viewRow % 2) * TexturePixels, TexturePixels,
                    TexturePixels);
  dc.stretchFrom(texture, piece, QRect(viewCol * cellSize, viewRow * cellSize, cellSize, cellSize),
                 platform::RasterOp::Copy);
  platform::Blitter blitter(dc);
  drawViewCell(blitter, memory(), viewCol, viewRow, cellSize);
}

}  // namespace wz::engine
