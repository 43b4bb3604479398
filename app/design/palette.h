// The design's palette: the cloth (index 0) and the threads 1..count(), kept
// in the engine's palette store and read and written here as typed values.
// Indices outside 0..99 make writers do nothing and readers return zeros,
// as the store does; callers keep them within the palette in use.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "thread.h"

namespace wz {
class BackStitches;
class FrenchKnots;
class ThreadLook;
}  // namespace wz

namespace wz::design {

// The store's records, the cloth's included.
inline constexpr int PaletteRecords = 100;
// The most threads the program lets a palette hold.
inline constexpr int MaxThreads = 90;

class Palette {
 public:
  // MaxPal as stored; a damaged chart may leave it outside 1..MaxThreads.
  int count() const;
  void setCount(int n);
  // count() kept within the store's records: the threads a loop may visit.
  int lastThread() const;

  // Every field; reading repairs a strand count outside 1..3 to 2 in the
  // store, so use the field readers below where only they are wanted.
  Thread thread(int i) const;
  // Every field but the in-use mark, which only the marking sets.
  void setThread(int i, const Thread& t);
  // Puts `t` after the last thread: its index, or nothing (and no change)
  // when the palette already holds MaxThreads.
  std::optional<int> append(const Thread& t);
  // Appends a thread as one is added from a catalogue: its colour also the
  // alternative colour, 2 strands, no comment, and the first symbol no other
  // thread uses.
  std::optional<int> appendNew(const QString& number, const QString& name, int32_t colour);
  // Removes thread i from the palette and from the cells of the grid and its
  // undo copy (higher threads move down one place); never below one thread.
  // The caller removes the thread's backstitches and knots.
  void remove(int i);

  int32_t colour(int i) const;
  // For index 0 the alternative colour follows, as the cloth has no other.
  void setColour(int i, int32_t colour);
  int32_t symbolColour(int i) const;
  void setSymbolColour(int i, int32_t colour);
  int16_t symbol(int i) const;
  void setSymbol(int i, int16_t code);
  int16_t strands(int i) const;  // repairs as thread() does
  void setStrands(int i, int16_t strands);
  QString number(int i) const;
  void setNumber(int i, const QString& text);
  QString name(int i) const;
  void setName(int i, const QString& text);
  QString comment(int i) const;
  void setComment(int i, const QString& text);

  int32_t clothColour() const { return colour(0); }
  void setClothColour(int32_t colour) { setColour(0, colour); }

  // Marks the threads used by any cell of the design (and the cloth, once
  // any cell is visited), by a backstitch or by a knot or bead; a stitch
  // naming an index outside the store is skipped.
  void markUsedColours(const BackStitches& backStitches, const FrenchKnots& knots);
  void clearUsedMarks();
  void setUsed(int i);
  bool isUsed(int i) const;

  // The first symbol code from 33 to 123 that no thread but the last uses;
  // 0 when all are taken. Called with the newest thread already counted.
  int16_t nextUnusedSymbol() const;
};

// The design's one palette.
Palette& palette();

// The palette's threads as stitches are drawn in them: each thread's colour
// and chart symbol, read from the palette at each call, so it follows every
// change.
const ThreadLook& threadLook();

}  // namespace wz::design
