// French knots and beads: round marks on the half-cell raster, each in one
// thread colour; a bead is a knot with the bead flag set. The design, motifs
// and the paste brush each keep a FrenchKnots of their own.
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

struct Knot {
  QString Key;  // the caller's key; kept, never looked at
  float X, Y;
  int16_t ColorIndex;
  int16_t IsBead;  // -1 for a bead, 0 for a knot

  // Whether (x, y) lies strictly inside the circle of `radius` about the mark.
  bool HitTest(float x, float y, float radius) const;

  bool operator==(const Knot&) const = default;
};

class FrenchKnots : public StitchList<Knot> {
 public:
  // Bytes of one mark in a chart file.
  static constexpr int RecordBytes = 12;

  // Appends a mark at (x, y) moved to the nearest point of the half-cell
  // raster (halves upward) and returns it (valid until the list next changes
  // length). Any non-zero bIsBead makes a bead (-1). Refuses, with nullptr, a
  // colour outside 1..90 or a position that is not finite or lands outside
  // -32768..32767. Items are found by position only; sKey is not kept.
  Knot* Add(const QString& Key, float x, float y, int16_t iColorIndex, int16_t bIsBead,
            const QString& sKey = {});

  // Removes the last-added mark of kind bIsBead (0 or -1) that HitTest finds
  // at (x, y) with `radius`; false when none was found.
  bool DeleteAtCoords(float x, float y, int16_t bIsBead, float radius);

  // Knots and beads per colour 1..90 as CountUp left them; 0 for any other
  // colour. Setting a bead count sets the colour's knot count too, which is
  // how the key clears a colour; other colours are ignored.
  int32_t KnotCount(int l) const;
  int32_t BeadCount(int l) const;
  void setBeadCount(int l, int32_t value);

  // Draws every mark in order onto a surface showing cell (topleftx,
  // toplefty) at its top-left, `cellPixels` pixels to a cell: a knot as a
  // circle of `radius` cells, a bead twice as large with a white highlight.
  // Outlined in black and filled with the thread colour `look` gives, or all
  // in AltColour.
  void Draw(platform::SurfaceHandle surface, const ThreadLook& look, int cellPixels,
            int16_t topleftx, int16_t toplefty, float radius,
            std::optional<int32_t> AltColour = {}) const;
  // Draws every mark onto a page: a cell is `gridsize` twips and cell
  // (topleftx, toplefty) starts at (leftoffset, topoffset); a knot's radius is
  // `linewidth`. With bBeadsInColour a bead is a white circle twice as large
  // carrying its thread's chart symbol, unless drawcolor fills every mark;
  // thread colours and symbols as `look` gives them. Leaves pen and brush
  // black.
  void DrawOntoVSPrinter(PrintCanvas& ctrl, const ThreadLook& look, int16_t topleftx,
                         int16_t toplefty, double topoffset, double leftoffset, double linewidth,
                         double gridsize, bool bBeadsInColour,
                         std::optional<int32_t> drawcolor = {}) const;

  // Writes the list at fh's position; false when any write fails.
  bool SaveToDisk(QIODevice& fh) const;
  // Reads a list written by SaveToDisk that must end by position `limit`. On
  // success the items are the marks read, through Add (so snapped again), and
  // the snapshot is empty; on failure the collection is as it was and fh's
  // position is undefined.
  bool LoadFromDisk(QIODevice& fh, qint64 limit);

  // Moves every mark; the result is not snapped again.
  void Translate(int16_t HowFarX, int16_t HowFarY);
  // Recolours only the marks inside the closed rectangle x1..x2 by y1..y2.
  void Search_And_ReplaceArea(int16_t iOriginal, int16_t iNew, float x1, float x2, float y1,
                              float y2);
  // Removes the marks inside the closed rectangle from (x1, y1) to (x2, y2).
  void DeleteFromArea(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  // Widens the caller's box to take in every mark, each taken to the nearest
  // whole cell (halves to even); then lx and ty are raised to 0 if negative.
  void GetBounds(int16_t& lx, int16_t& ty, int16_t& rx, int16_t& by) const;
  // Fills the knot and bead counts with the marks inside the area.
  void CountUp(int16_t x1, int16_t x2, int16_t y1, int16_t y2);

  bool operator==(const FrenchKnots&) const = default;

 private:
  std::array<int32_t, ThreadSlots> m_knotCount{};
  std::array<int32_t, ThreadSlots> m_beadCount{};
};

}  // namespace wz
