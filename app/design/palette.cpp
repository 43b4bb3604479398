/*
 * Maps the typed palette onto the engine's palette store: readers return the store's value, and
 * writers store and then announce through paletteEvents(). Writes of several fields (setThread,
 * append, appendNew, markUsedColours) open a PaletteBurst, so subscribers see their many
 * announcements as one paletteChanged. threadLook() gives drawing code colours and symbols read
 * from the palette at every call.
 */
#include "palette.h"

#include <QSet>
#include <algorithm>

#include "back_stitches.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "french_knots.h"
#include "palette_events.h"
#include "thread_look.h"

namespace wz::design {

namespace {

using eng::v16;
using eng::v32;

// The symbol codes nextUnusedSymbol scans, 91 in all, and the strand count given to each appended
// catalogue thread.
constexpr int FirstSymbol = 33, LastSymbol = 123;
constexpr int16_t NewThreadStrands = 2;

void announce() { paletteEvents().announce(); }

class PaletteLook : public ThreadLook {
 public:
  int32_t colour(int index) const override { return palette().colour(index); }
  int16_t symbol(int index) const override { return palette().symbol(index); }
};

}  // namespace

Palette& palette() {
  static Palette thePalette;
  return thePalette;
}

const ThreadLook& threadLook() {
  static const PaletteLook theLook;
  return theLook;
}

int Palette::count() const { return eng::GetMaxPal(); }

void Palette::setCount(int n) {
  eng::SetMaxPal(v16(n));
  announce();
}

// A damaged count of 120 gives 99, and a negative one gives 0, so a loop up to this index stays
// inside the store.
int Palette::lastThread() const { return std::clamp(count(), 0, PaletteRecords - 1); }

Thread Palette::thread(int i) const {
  Thread t;
  t.number = number(i);
  t.name = name(i);
  t.colour = colour(i);
  t.symbol = symbol(i);
  t.symbolColour = symbolColour(i);
  t.strands = strands(i);
  t.comment = comment(i);
  t.inUse = isUsed(i);
  return t;
}

void Palette::setThread(int i, const Thread& t) {
  // The burst folds the seven field writes into one announcement; the in-use mark is left as it
  // was.
  const PaletteBurst burst;
  setColour(i, t.colour);
  setSymbol(i, t.symbol);
  setSymbolColour(i, t.symbolColour);
  setStrands(i, t.strands);
  setNumber(i, t.number);
  setName(i, t.name);
  setComment(i, t.comment);
}

std::optional<int> Palette::append(const Thread& t) {
  // Checked before the burst opens, so a full palette returns nothing and announces nothing.
  if (count() >= MaxThreads) return std::nullopt;
  const PaletteBurst burst;
  // With count 5 the new thread goes to index 6. The count is raised before the fields are
  // written, so the index already lies inside the palette.
  const int j = count() + 1;
  setCount(j);
  setThread(j, t);
  return j;
}

std::optional<int> Palette::appendNew(const QString& number, const QString& name, int32_t colour) {
  if (count() >= MaxThreads) return std::nullopt;
  const PaletteBurst burst;
  const int j = count() + 1;
  setCount(j);
  // Fields in Thread's order: the catalogue colour is also the symbol colour, and the comment is
  // empty. The symbol is chosen after setCount, so the new empty slot is the last thread and the
  // scan leaves it out.
  setThread(j, Thread{number, name, colour, nextUnusedSymbol(), colour, NewThreadStrands, {}});
  return j;
}

void Palette::remove(int i) {
  eng::RemoveCurrentColour(v16(i));
  announce();
}

int32_t Palette::colour(int i) const { return eng::GetPalColor(v16(i)); }
void Palette::setColour(int i, int32_t colour) {
  eng::SetPalColor(v16(i), v32(colour));
  announce();
}
int32_t Palette::symbolColour(int i) const { return eng::GetPalSymbolColor(v16(i)); }
void Palette::setSymbolColour(int i, int32_t colour) {
  eng::SetPalSymbolColor(v16(i), v32(colour));
  announce();
}
int16_t Palette::symbol(int i) const { return eng::GetPalSymbol(v16(i)); }
void Palette::setSymbol(int i, int16_t code) {
  eng::SetPalSymbol(v16(i), v16(code));
  announce();
}
int16_t Palette::strands(int i) const { return eng::GetPalStrands(v16(i)); }
void Palette::setStrands(int i, int16_t strands) {
  eng::SetPalStrands(v16(i), v16(strands));
  announce();
}
QString Palette::number(int i) const { return eng::palNumber(i); }
void Palette::setNumber(int i, const QString& text) {
  eng::setPalNumber(i, text);
  announce();
}
QString Palette::name(int i) const { return eng::palName(i); }
void Palette::setName(int i, const QString& text) {
  eng::setPalName(i, text);
  announce();
}
QString Palette::comment(int i) const { return eng::palInfo(i); }
void Palette::setComment(int i, const QString& text) {
  eng::setPalInfo(i, text);
  announce();
}

void Palette::markUsedColours(const BackStitches& backStitches, const FrenchKnots& knots) {
  // Order: old marks cleared, the engine marks what the cells use, then backstitch and knot
  // colours are added. The burst gives one announcement.
  const PaletteBurst burst;
  clearUsedMarks();
  eng::SetInUse();
  // Only indices the store has: a damaged chart may name others.
  const auto mark = [this](int colour) {
    if (colour >= 0 && colour < PaletteRecords) setUsed(colour);
  };
  for (const BackStitch& b : backStitches.items()) mark(b.ColorIndex);
  for (const Knot& k : knots.items()) mark(k.ColorIndex);
}

void Palette::clearUsedMarks() {
  eng::ClearInUse();
  announce();
}

void Palette::setUsed(int i) {
  eng::SetInUseThis(v16(i));
  announce();
}
// Only a stored 1 counts as in use.
bool Palette::isUsed(int i) const { return eng::GetInUse(v16(i)) == 1; }

// Example: count 5 with threads 1..4 using 33, 34 and 36 gives 35. The loop stops at count()-1, so
// the newest thread's own symbol is not counted.
int16_t Palette::nextUnusedSymbol() const {
  QSet<int> used;
  for (int i = 1; i <= count() - 1; ++i) used.insert(symbol(i));
  for (int code = FirstSymbol; code <= LastSymbol; ++code)
    if (!used.contains(code)) return static_cast<int16_t>(code);
  return 0;
}

}  // namespace wz::design
