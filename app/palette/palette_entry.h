// One palette entry as a value, read from and written to the engine whole,
// so that sorts can move every field of a thread together.
#pragma once

#include <QString>
#include <cstdint>

namespace wz::editor {
struct ToolState;
}

namespace wz::palette {

struct PaletteEntry {
  int32_t Color = 0;
  int16_t Symbol = 0;
  int32_t SymbolColor = 0;
  int16_t Strands = 2;
  QString Number, Name, Info;
  bool InUse = false;
  bool operator==(const PaletteEntry&) const = default;
};

// The engine keeps indices 0..99.
constexpr int PaletteRecords = 100;

// MaxPal held to the records the engine has: a damaged chart may claim more.
int lastThread();

PaletteEntry readEntry(int index);
// Every field but the in-use mark, which the engine sets only all at once.
void writeEntry(int index, const PaletteEntry& entry);

bool inUse(int index);
// ClearInUse, then the marks of `marked` (indices 0..99) set again.
void setInUseMarks(const bool (&marked)[PaletteRecords]);

// The status band's and the tooltip's texts of thread i.
QString threadNumberAndName(int index);
QString threadTooltip(int index);

// CurrentColour back inside 1..MaxPal (a palette may shrink under it).
void keepCurrentInPalette(editor::ToolState& tools);

// The alternative colour of every thread 1..MaxPal: white, or its own colour.
void setAlternativesWhite();
void setAlternativesToColours();

}  // namespace wz::palette
