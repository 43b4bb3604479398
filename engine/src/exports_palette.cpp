// Exported palette functions: thin shims from the pointer convention to the core.
#include <cstring>

#include "palette_store.h"
#include "wze32/wze32.h"

using namespace wz::engine;

// Stored as given. Readers of the grid and palette trust it as the highest colour index.
void SetMaxPal(int16_t* n) { setMaxPal(*n); }
int16_t GetMaxPal() { return maxPal(); }

void SetPalColor(int16_t* i, int32_t* colour) { setColor(*i, *colour); }
int32_t GetPalColor(int16_t* i) { return color(*i); }
void SetPalSymbolColor(int16_t* i, int32_t* colour) { setSymbolColor(*i, *colour); }
int32_t GetPalSymbolColor(int16_t* i) { return symbolColor(*i); }
void SetPalSymbol(int16_t* i, int16_t* code) { setSymbol(*i, *code); }
int16_t GetPalSymbol(int16_t* i) { return symbol(*i); }

// n is both input and output: 5 comes back as 3 and 0 comes back as 1 before the record is
// written.
void SetPalStrands(int16_t* i, int16_t* n) {
  *n = clampStrands(*n);  // the caller sees the value actually stored
  setStrands(*i, *n);
}

int16_t GetPalStrands(int16_t* i) { return strands(*i); }

void SetPalName(int16_t* i, const char* text) { setText(*i, entry::Name, entry::NameBytes, text); }
// buffer must hold NameBytes bytes. Returns the number of characters copied.
int32_t GetPalName(int16_t* i, char* buffer) {
  return getText(*i, entry::Name, entry::NameBytes, buffer);
}
void SetPalNumber(int16_t* i, const char* text) {
  setText(*i, entry::Number, entry::NumberBytes, text);
}
int32_t GetPalNumber(int16_t* i, char* buffer) {
  return getText(*i, entry::Number, entry::NumberBytes, buffer);
}
void SetPalInfo(int16_t* i, const char* text) { setText(*i, entry::Info, entry::InfoBytes, text); }
int32_t GetPalInfo(int16_t* i, char* buffer) {
  return getText(*i, entry::Info, entry::InfoBytes, buffer);
}

void ClearInUse() { clearInUse(); }
// Marks the indices found in the grid within the design bounds. It never unmarks, so call
// ClearInUse first to drop stale flags.
void SetInUse() { markUsedFromGrid(); }
void SetInUseThis(int16_t* i) { setInUse(*i); }
int16_t GetInUse(int16_t* i) { return inUse(*i); }

void EraseOneColour(int16_t* c) { eraseOneColour(*c); }
// Erases colour c, renumbers the grids and shifts the later records down. EraseOneColour only
// changes grid cells.
void RemoveCurrentColour(int16_t* c) { removeColour(*c); }

// Returns the channel-by-channel distance of two packed colours and writes b's channel total to
// *sum.
int32_t GetDiff(int32_t* a, int32_t* b, int32_t* sum) { return colourDistance(*a, *b, sum); }
