// The shopping list after the key: how much of each thread the chart takes,
// in metres and in skeins. The key's estimate counts what lies on the cloth;
// this counts what a stitcher uses, with the thread lost at every start.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "key_tables.h"

namespace wz::print {

// Usable length of one skein of a maker's stranded cotton: six strands of
// the skein's length. The maker is the code that begins a thread number.
struct SkeinLength {
  const char* maker;
  double metres;
};

// Every constant of the model in one place.
struct ThreadModel {
  // Strand a stitch takes, in cell pitches (1 / hpi inch). A full cross:
  // the common rule of 2,500 crosses a skein at 14-count in two strands (its
  // geometric floor is 2√2 + 2 = 4.83 pitches); a half cell half of that.
  double fullPitches;
  double halfPitches;
  double backstitchFactor;  // strand per length of backstitch
  double knotCm;            // a French knot
  double beadCm;            // thread to sew on a bead
  double needlefulCm;       // one length in the needle
  double startLossCm;       // lost at each start and end of a needleful
  SkeinLength skeins[3];    // makers whose skein length is known
};

inline constexpr ThreadModel ShoppingModel{
    5.3, 2.65, 2.0, 1.5, 1.0, 45.0, 7.5, {{"DMC", 48.0}, {"ANC", 48.0}, {"MAD", 60.0}}};

struct ThreadNeed {
  double strandCm = 0;           // one strand's length over every stitch
  int starts = 0;                // needlefuls, each losing a start
  double metres = 0;             // all strands with the starts' waste
  std::optional<double> skeins;  // nothing when the maker's skein is unknown
  int toBuy = 0;                 // whole skeins
};

// What one key entry (its counts as printed) needs at `holesPerInch`.
ThreadNeed threadNeed(const KeyEntry& entry, double holesPerInch);

// Usable metres in a skein of the thread numbered `number`, if known.
std::optional<double> usableSkeinMetres(const QString& number);

// The list's heading in the key.
QString shoppingListTitle();

// One row for every entry with stitches, knots, beads or backstitch: number,
// name, strands, metres, skeins ("—" when unknown) and skeins to buy.
PrintTable shoppingTable(const std::vector<KeyEntry>& entries, double holesPerInch);

}  // namespace wz::print
