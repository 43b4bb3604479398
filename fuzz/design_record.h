// Everything an undo snapshot or a chart file keeps of the design, read out
// of the engine and the editor so that two moments can be compared: the
// cells, the palette, the backstitches, the knots and beads, the grid
// colour and the size.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace wz::editor {
class Editor;
}

namespace wz::fuzz {

struct PaletteRecord {
  QString number, name, info;
  int32_t colour = 0, symbolColour = 0;
  int symbol = 0, strands = 0;
  bool operator==(const PaletteRecord&) const = default;
};

struct LineRecord {
  float x1, y1, x2, y2;
  int colour;
  bool operator==(const LineRecord&) const = default;
};

struct MarkRecord {
  float x, y;
  int colour, bead;
  bool operator==(const MarkRecord&) const = default;
};

struct DesignRecord {
  int boundsX = 0, boundsY = 0;
  // Color1, Color2 and Direction of every cell within `RecordedSide` of the
  // grid's corner, column by column: cells beyond the design are kept too,
  // since Undo after a crop must bring back what the crop cut off.
  std::vector<int16_t> cells;
  std::vector<PaletteRecord> palette;  // entries 0 (the cloth) to MaxPal
  std::vector<LineRecord> lines;
  std::vector<MarkRecord> marks;
  int32_t gridColour = 0;
  // The chart's texts and cloth count, which a chart file and a snapshot
  // keep too.
  QStringList texts;
  float holesPerInch = 0;
};

// The square of the grid that records read: room for the harness's small
// designs and what a stretch for knitting makes of them.
inline constexpr int RecordedSide = 64;

DesignRecord recordDesign(const editor::Editor& editor);

// The first difference between two records in words, or an empty text when
// they are the same.
QString firstDifference(const DesignRecord& expected, const DesignRecord& actual);

// The first thing in the design that breaks the limits every design keeps
// (threads 1 to 90, cells naming only threads of the palette, directions 0
// to 2, lines and marks in the palette's threads), or an empty text.
QString brokenLimit(const editor::Editor& editor);

}  // namespace wz::fuzz
