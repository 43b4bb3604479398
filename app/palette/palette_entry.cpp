/*
 * Thin functions over the global design palette. They copy threads to and from PaletteEntry, read
 * single fields as display text, and rewrite many threads at once. Each rewrite of many threads
 * holds a PaletteBurst for its whole loop.
 */
#include "palette_entry.h"

#include <algorithm>

#include "palette.h"
#include "palette_events.h"
#include "tool_state.h"

namespace wz::palette {

namespace {
constexpr int32_t White = 16777215;

design::Palette& threads() { return design::palette(); }
}  // namespace

int lastThread() { return threads().lastThread(); }

PaletteEntry readEntry(int index) {
  const design::Thread t = threads().thread(index);
  // Both brace lists follow the members' declared order, which differs between Thread and
  // PaletteEntry. Reordering either struct silently swaps fields.
  return {t.colour, t.symbol, t.symbolColour, t.strands, t.number, t.name, t.comment, t.inUse};
}

void writeEntry(int index, const PaletteEntry& e) {
  threads().setThread(
      index, {e.Number, e.Name, e.Color, e.Symbol, e.SymbolColor, e.Strands, e.Info, e.InUse});
}

bool inUse(int index) { return threads().isUsed(index); }

// Clears every mark first, so unmarked threads end up unused. Index 0 is included.
void setInUseMarks(const bool (&marked)[PaletteRecords]) {
  const design::PaletteBurst burst;
  threads().clearUsedMarks();
  for (int i = 0; i < PaletteRecords; ++i)
    if (marked[i]) threads().setUsed(i);
}

QString threadNumberAndName(int index) {
  return threads().number(index) + QStringLiteral("  ") + threads().name(index);
}

QString threadTooltip(int index) {
  // The number, name and comment, each separated by two spaces.
  return threadNumberAndName(index) + QStringLiteral("  ") + threads().comment(index);
}

void keepCurrentInPalette(editor::ToolState& tools) {
  // Holds the current colour within 1..lastThread(). For example, 40 with 12 threads becomes 12,
  // and with no threads it becomes 1.
  tools.CurrentColour =
      static_cast<int16_t>(std::clamp<int>(tools.CurrentColour, 1, std::max(1, lastThread())));
}

void setAlternativesWhite() {
  const design::PaletteBurst burst;
  for (int i = 1; i <= lastThread(); ++i) threads().setSymbolColour(i, White);
}

void setAlternativesToColours() {
  const design::PaletteBurst burst;
  for (int i = 1; i <= lastThread(); ++i) threads().setSymbolColour(i, threads().colour(i));
}

}  // namespace wz::palette
