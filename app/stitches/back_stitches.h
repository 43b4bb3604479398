// Backstitches: straight thread lines over the grid, each between two points
// in design cell units (whole numbers on grid lines) and in one thread colour.
// The design, motifs and the paste brush each keep a BackStitches of their own.
#pragma once

#include <QIODevice>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/surface.h"
#include "print_canvas.h"
#include "stitch_list.h"
#include "stitch_values.h"
#include "thread_look.h"

namespace wz {

struct BackStitch {
  QString Key;  // the caller's key; kept, never looked at
  float x1, y1, x2, y2;
  int16_t ColorIndex;

  // Whether a click at (x, y) picks this line: the point must lie in the
  // line's bounding box (no tolerance) and within 0.6 cells of the line's
  // height there. A vertical line is hit anywhere in its box.
  bool HitTest(float x, float y) const;
  // The distance in cells from (x, y) to the nearest point of the segment.
  double distanceTo(float x, float y) const;
  // Whether (x, y) is within `tolerance` cells of the segment.
  bool nearLine(float x, float y, float tolerance) const { return distanceTo(x, y) <= tolerance; }

  bool operator==(const BackStitch&) const = default;
};

class BackStitches : public StitchList<BackStitch> {
 public:
  // Bytes of one line in a chart file.
  static constexpr int RecordBytes = 18;

  // Appends a line and returns it (valid until the list next changes length).
  // Refuses, with nullptr, a line whose ends coincide, a colour outside
  // 1..90, or a coordinate that is not finite or outside -32768..32767.
  BackStitch* Add(const QString& Key, float x1, float y1, float x2, float y2, int16_t iColorIndex);

  // Inches of thread per colour 1..90 as CountUp left them; 0 for any other
  // colour, and writes to other colours are ignored.
  float Length_Used(int l) const;
  void setLength_Used(int l, float value);

  // Draws every line in order onto a surface showing cell (topleftx,
  // toplefty) at its top-left, `cellPixels` pixels to a cell, with a pen
  // `linewidth` pixels wide, in `drawcolor` or else its thread's colour as
  // `look` gives it.
  void Draw(platform::SurfaceHandle surface, const ThreadLook& look, int cellPixels,
            int16_t topleftx, int16_t toplefty, float linewidth,
            std::optional<int32_t> drawcolor = {}) const;
  // Draws every line onto a page: a cell is `gridsize` twips and cell
  // (topleftx, toplefty) starts at (leftoffset, topoffset); colours as Draw's.
  void DrawOntoVSPrinter(PrintCanvas& ctrl, const ThreadLook& look, int16_t topleftx,
                         int16_t toplefty, double topoffset, double leftoffset, double linewidth,
                         double gridsize, std::optional<int32_t> drawcolor = {}) const;

  // Writes the list at fh's position; false when any write fails.
  bool SaveToDisk(QIODevice& fh) const;
  // Reads a list written by SaveToDisk that must end by position `limit` (the
  // data that follows the lists in a chart). On success the items are the
  // lines read, through Add's checks, and the snapshot is empty; on failure
  // the collection is as it was and fh's position is undefined.
  bool LoadFromDisk(QIODevice& fh, qint64 limit);

  void Translate(int16_t HowFarX, int16_t HowFarY);
  // Recolours only the lines lying in the area (both ends inside the closed
  // rectangle x1..x2 by y1..y2).
  void Search_And_ReplaceArea(int16_t iOriginal, int16_t iNew, float x1, float x2, float y1,
                              float y2);
  // Removes the lines lying in the area from (x1, y1) to (x2, y2).
  void DeleteFromArea(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  // Widens the caller's box to take in every end, each taken to the nearest
  // whole cell (halves to even); nothing is clamped.
  void GetBounds(int16_t& lx, int16_t& ty, int16_t& rx, int16_t& by) const;
  // Fills Length_Used with the thread for the lines lying in the area: the
  // length in cells / hpi, plus 40 % for the thread at the back. A hole
  // count that is not positive leaves every length 0.
  void CountUp(float hpi, int16_t x1, int16_t x2, int16_t y1, int16_t y2);

  bool operator==(const BackStitches&) const = default;

 private:
  std::array<float, ThreadSlots> m_lengthUsed{};
};

}  // namespace wz
