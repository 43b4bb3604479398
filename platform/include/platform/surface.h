// Drawing surfaces behind 32-bit handles, standing in for device contexts.
//
// A surface is an image: either one the platform owns (an off-screen
// picture), or a widget's persistent image that the widget shows and that the
// platform draws into. Drawing is aliased and colours read back exactly.
// Every call on a handle that names no surface does nothing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rgb.h"

namespace platform {

namespace detail {
struct Glyph;
}

using SurfaceHandle = int32_t;  // 0 names no surface

struct Pen {
  Rgb colour = Black;
  int width = 1;
  bool dashed = false;
};

// The face is only looked at during the call; drawing thousands of symbols
// then copies no names.
struct TextFont {
  std::string_view face;
  int pointSize = 10;  // at 96 pixels per inch, as the display has
};

enum class RasterOp { Copy, Invert };  // Invert: destination XOR source

// Lines lying over whatever is drawn under them, one colour per column (a
// view's vertical grid lines). Row y takes `dashRows` when y % dashPeriod <
// dashOn, else `gapRows`; rows from `bottom` down take none.
struct ColumnInks {
  std::vector<std::pair<int, QRgb>> dashRows, gapRows;  // columns inside the picture
  int dashOn = 1, dashPeriod = 1;
  int bottom = 0;
};

class Surface {
 public:
  int width() const { return m_image->width(); }
  int height() const { return m_image->height(); }
  QImage& image() { return *m_image; }
  const QImage& image() const { return *m_image; }

  void fillRect(const QRect& r, Rgb colour);
  void setPixel(int x, int y, Rgb colour);
  Rgb pixel(int x, int y) const;  // InvalidColour outside
  // Filled polygon: interior in `brush`, outline in `pen`.
  void polygon(std::span<const QPoint> corners, Rgb brush, Rgb pen);
  // The ellipse in the box [left, right) x [top, bottom): a one-pixel outline
  // in `pen`, the inside in `brush` when given.
  void ellipse(int left, int top, int right, int bottom, Rgb pen, std::optional<Rgb> brush);
  // A width-1 line leaves out its last point; wider lines have round ends.
  void line(QPoint from, QPoint to, const Pen& pen);
  // Text with a transparent background; `topLeft` is the character cell's.
  void text(QPoint topLeft, const std::string& text, const TextFont& font, Rgb colour);
  void stretchFrom(const Surface& source, const QRect& from, const QRect& to, RasterOp op);
  bool floodFill(int x, int y, Rgb region, Rgb fill);

  // Fast access for writers of many pixels: the pixels of row y (nullptr
  // outside), in Qt's 0xffRRGGBB form. Call markChanged for what was written.
  QRgb* row(int y);
  void markChanged(const QRect& r) { touched(r); }
  // Draws a recorded stamp with its top-left at `at`.
  void stamp(const struct Stamp& stamp, QPoint at);

  // Column inks laid while a picture is drawn: a whole-number stretch inks
  // them into each row it writes while the row is still in cache, instead of
  // a second walk over the finished picture. finishColumnInks inks every row
  // above the inks' bottom that anything else drew on since, or that nothing
  // drew, so the picture ends as if they were drawn last.
  void startColumnInks(ColumnInks inks);
  void finishColumnInks();
  // Inks rows top..bottom - 1 now, those drawn on since they were last
  // inked, for a writer that goes down the picture and is done with them
  // while they are still in cache; drawing on them again later is told
  // through markChanged as ever, and finishColumnInks inks them again.
  void inkRows(int top, int bottom);

  // Called by the registry.
  Surface(QImage* image, bool owned, std::function<void(const QRect&)> changed);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Tells the widget behind the surface which part changed since last time.
  void flushChanges();

 private:
  void touched(const QRect& r);
  bool stretchWhole(const Surface& source, const QRect& from, const QRect& to);
  bool copyWhole(const Surface& source, const QRect& from, const QRect& to);
  void thinLine(QPoint from, QPoint to, const Pen& pen);
  void inkRow(int y, QRgb* line) const;
  // One painter per drawing call: making one per line or blit is costly.
  QPainter& painter(QPainter::CompositionMode mode);

  QImage* m_image;
  bool m_owned;
  std::function<void(const QRect&)> m_changed;
  QRect m_dirty;
  std::unique_ptr<QPainter> m_painter;
  std::optional<ColumnInks> m_inks;
  std::vector<char> m_inked;  // per row above the inks' bottom: inked and not drawn over since
};

// Pixels recorded once and drawn many times: what drawing on a transparent
// picture inked, as runs of one colour relative to `origin`.
struct StampRun {
  int x, y, length;
  QRgb colour;
};
struct Stamp {
  std::vector<StampRun> runs;
  QRect bounds;  // of all runs
};

// Records what `draw` inks on a transparent w x h picture, relative to `origin`.
Stamp recordStamp(int width, int height, QPoint origin, const std::function<void(Surface&)>& draw);

// Draws many small pieces (characters, stamps) onto one surface with the
// same pixels as the surface's own text and stamp calls, but without their
// cost per call: the rows are found once and the changed area is told to the
// surface once, when the blitter goes. Charts draw a hundred thousand cells
// this way. Nothing else may draw on the surface while a blitter lives.
class Blitter {
 public:
  explicit Blitter(Surface& surface);
  ~Blitter();
  Blitter(const Blitter&) = delete;
  Blitter& operator=(const Blitter&) = delete;

  // The glyph of `code` in `font`, drawn at its first use and kept for the
  // process; nullptr for a font of no size (which draws nothing).
  static const detail::Glyph* glyph(const TextFont& font, unsigned char code);
  // As Surface::text with the one character whose glyph this is.
  void character(QPoint topLeft, const detail::Glyph& glyph, QRgb ink);
  // The pixels character() inks, relative to the character cell's top-left,
  // for callers that place them themselves.
  static Stamp stampOf(const detail::Glyph& glyph, QRgb ink);
  // As Surface::stamp.
  void stamp(const Stamp& stamp, QPoint at);

 private:
  void touch(int left, int top, int right, int bottom);
  QRgb* row(int y) const {
    return y >= 0 && y < m_height ? reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine) : nullptr;
  }

  Surface& m_surface;
  uchar* m_bits;
  qsizetype m_bytesPerLine;
  int m_width, m_height;
  // Changed, inclusive; empty until the first piece.
  int m_left = INT_MAX, m_top = INT_MAX, m_right = INT_MIN, m_bottom = INT_MIN;
};

// An off-screen picture of w x h pixels, white.
SurfaceHandle createSurface(int width, int height);
// Lets the platform draw into `image`, which the caller keeps alive until
// releaseSurface; `changed` (optional) hears which part was drawn.
SurfaceHandle attachSurface(QImage* image, std::function<void(const QRect&)> changed = {});
void releaseSurface(SurfaceHandle handle);
// The surface a handle names, or nullptr.
Surface* surfaceFor(SurfaceHandle handle);

// Draws on a handle for one call and tells the surface's owner what changed
// when done; does nothing when the handle names no surface.
class Drawing {
 public:
  explicit Drawing(SurfaceHandle handle) : m_surface(surfaceFor(handle)) {}
  ~Drawing() {
    if (m_surface) m_surface->flushChanges();
  }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  explicit operator bool() const { return m_surface != nullptr; }
  Surface* operator->() const { return m_surface; }
  Surface& operator*() const { return *m_surface; }

 private:
  Surface* m_surface;
};

}  // namespace platform
