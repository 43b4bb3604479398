// The palette block: MaxPal and 100 packed 341-byte records (0 is the cloth).
// An index outside 0..99 makes writers do nothing and readers return 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace wz::engine {

// Field offsets inside one record; the layout is part of the chart file.
namespace entry {
constexpr int Color = 0;
constexpr int Symbol = 4;
constexpr int SymbolColor = 6;
constexpr int Strands = 10;
constexpr int Number = 14;
constexpr int Name = 34;
constexpr int Info = 84;
constexpr int InUse = 340;
constexpr int NumberBytes = 20;
constexpr int NameBytes = 50;
constexpr int InfoBytes = 256;
}  // namespace entry

int16_t maxPal();
void setMaxPal(int16_t n);

int32_t color(int i);
void setColor(int i, int32_t colour);  // index 0 also sets its SymbolColor
int32_t symbolColor(int i);
void setSymbolColor(int i, int32_t colour);
int16_t symbol(int i);
void setSymbol(int i, int16_t code);
int16_t clampStrands(int16_t n);
void setStrands(int i, int16_t n);  // n already clamped by the caller
int16_t strands(int i);             // repairs a value outside 1..3 to 2

// Text fields: `offset` and `bytes` name one of the three text fields.
void setText(int i, int offset, int bytes, std::string_view text);
// Copies the field, NUL-terminated, into out (which holds at least `bytes`);
// returns its length.
int32_t getText(int i, int offset, int bytes, char* out);

void clearInUse();
void markUsedFromGrid();
void setInUse(int i);
int16_t inUse(int i);

void eraseOneColour(int16_t c);
void removeColour(int16_t c);

int32_t colourDistance(int32_t a, int32_t b, int32_t* brightnessOfB);

}  // namespace wz::engine
