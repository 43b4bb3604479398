// A motif: a rectangle of stitches with its knots, beads and backstitches
// and the palette it was drawn with, kept in a .MOTIF text file so that it
// can be pasted into another design with its threads matched.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "back_stitches.h"
#include "french_knots.h"

namespace wz::editor {
struct AreaBlock;
}

namespace wz::motifs {

struct PaletteMatch;

// The largest motif side: the paste brush holds 1000 columns and rows.
constexpr int MaxMotifSide = 1000;
// A palette holds at most 90 threads.
constexpr int MaxMotifThreads = 90;

// One used cell; colours are positions in the motif's Palette (1-based).
struct Mot_Stitch {
  QString Key;  // kept for the record, never looked at
  int16_t X = 0, Y = 0;
  uint8_t c1 = 0, c2 = 0, Dir = 0;

  bool operator==(const Mot_Stitch&) const = default;
};

struct Mot_Palette {
  QString Key;  // kept for the record, never looked at
  QString Number;
  QString Name;
  int32_t RGB = 0;
  bool InUse = false;

  bool operator==(const Mot_Palette&) const = default;
};

enum class MotifRead { Ok, WrongHeader, Damaged };

class Motif {
 public:
  int16_t Width = 0;
  int16_t Height = 0;
  std::vector<Mot_Stitch> Stitches;
  FrenchKnots Knots;
  BackStitches Backstitches;
  std::vector<Mot_Palette> Palette;

  // Writes the motif file, replacing any file of that name only once the
  // whole text is written (an earlier file stays as it was on failure).
  // Texts are Latin-1; a double quote in a name is written as ' and a line
  // break as a blank, since the format has no escape. False on any failure.
  bool Write_To_file(const QString& path) const;

  // Replaces the motif by the file's content. A file whose first field is not
  // the header gets the "does not recognise" message; every failure leaves the
  // motif as it was and returns false (the caller reports the failure).
  bool Read_From_File(const QString& path);

  // Fills the motif from the paste brush: its own w x h cells (only the
  // used ones, column by column), the knots and backstitches on or inside
  // its edge lines, and `palette` (entries 1..MaxPal, InUse ignored) marked
  // in use for the colours the brush itself holds. The palette is lengthened
  // to the highest colour the brush uses, so every colour names an entry.
  void create_Motif(const editor::AreaBlock& area, std::vector<Mot_Palette> palette);

  // The paste brush made from the motif, its colours passed through
  // `match.map` (motif positions to palette indices).
  editor::AreaBlock create_Brush(const PaletteMatch& match) const;

  bool operator==(const Motif&) const = default;
};

// The file's text for `m`.
QByteArray motifText(const Motif& m);

// Parses a motif file's bytes into `out`, checking every number: sides
// 1..MaxMotifSide, stitches inside the motif, directions 0..2, at most
// Width x Height stitches, knots and backstitches at finite positions on or
// inside the motif's edge lines, at most MaxMotifThreads palette entries,
// and every colour an entry the file marks in use. `out` is only written
// when the result is Ok.
MotifRead parseMotif(const QByteArray& bytes, Motif& out);

}  // namespace wz::motifs
