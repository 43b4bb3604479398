#include "palette_entry.h"

#include <algorithm>

#include "design_engine.h"
#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "tool_state.h"

namespace wz::palette {

namespace {
constexpr int32_t White = 16777215;
}

int lastThread() { return std::clamp(eng::maxPal(), 0, PaletteRecords - 1); }

PaletteEntry readEntry(int index) {
  PaletteEntry e;
  e.Color = eng::GetPalColor(eng::v16(index));
  e.Symbol = eng::GetPalSymbol(eng::v16(index));
  e.SymbolColor = eng::GetPalSymbolColor(eng::v16(index));
  e.Strands = eng::GetPalStrands(eng::v16(index));
  e.Number = eng::palNumber(index);
  e.Name = eng::palName(index);
  e.Info = eng::palInfo(index);
  e.InUse = inUse(index);
  return e;
}

void writeEntry(int index, const PaletteEntry& e) {
  int16_t strands = e.Strands;
  eng::SetPalColor(eng::v16(index), eng::v32(e.Color));
  eng::SetPalSymbol(eng::v16(index), eng::v16(e.Symbol));
  eng::SetPalSymbolColor(eng::v16(index), eng::v32(e.SymbolColor));
  eng::SetPalStrands(eng::v16(index), &strands);
  eng::setPalNumber(index, e.Number);
  eng::setPalName(index, e.Name);
  eng::setPalInfo(index, e.Info);
}

bool inUse(int index) { return eng::GetInUse(eng::v16(index)) == 1; }

void setInUseMarks(const bool (&marked)[PaletteRecords]) {
  eng::ClearInUse();
  for (int i = 0; i < PaletteRecords; ++i)
    if (marked[i]) eng::SetInUseThis(eng::v16(i));
}

QString threadNumberAndName(int index) {
  return eng::palNumber(index) + QStringLiteral("  ") + eng::palName(index);
}

QString threadTooltip(int index) {
  return threadNumberAndName(index) + QStringLiteral("  ") + eng::palInfo(index);
}

void keepCurrentInPalette(editor::ToolState& tools) {
  tools.CurrentColour =
      static_cast<int16_t>(std::clamp<int>(tools.CurrentColour, 1, std::max(1, lastThread())));
}

void setAlternativesWhite() {
  for (int i = 1; i <= lastThread(); ++i) eng::SetPalSymbolColor(eng::v16(i), eng::v32(White));
}

void setAlternativesToColours() {
  for (int i = 1; i <= lastThread(); ++i)
    eng::SetPalSymbolColor(eng::v16(i), eng::v32(eng::palColor(i)));
}

}  // namespace wz::palette
