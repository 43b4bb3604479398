// Exported grid functions: thin shims from the pointer convention to the core.
#include "engine_memory.h"
#include "grid_store.h"
#include "wze32/wze32.h"

using namespace wz::engine;

// Always reports 1 once the grid is zeroed.
int16_t InitArray() {
  clearGrid();
  return 1;
}

void SetOrigin(int16_t* x, int16_t* y) { setOrigin(*x, *y); }
void SetBounds(int16_t* x, int16_t* y) { setBounds(*x, *y); }
// Returns the value SetBounds last stored, with no clamping.
int16_t GetBoundsX() { return memory().boundsX; }
int16_t GetBoundsY() { return memory().boundsY; }

void SetFull(int16_t* x, int16_t* y, int16_t* colour) { setFull(*x, *y, *colour); }
void SetColor1(int16_t* x, int16_t* y, int16_t* colour) { setColor1(*x, *y, *colour); }
void SetColor2(int16_t* x, int16_t* y, int16_t* colour) { setColor2(*x, *y, *colour); }
void SetDirect(int16_t* x, int16_t* y, int16_t* direction) { setDirection(*x, *y, *direction); }

// The byte is read as signed, so a stored byte above 127 comes back negative.
int32_t GetColor1(int16_t* x, int16_t* y) { return readCell(*x, *y).color1; }
int32_t GetColor2(int16_t* x, int16_t* y) { return readCell(*x, *y).color2; }
int32_t GetDirect(int16_t* x, int16_t* y) { return readCell(*x, *y).direction; }

int16_t GetAll(int16_t* x, int16_t* y, int16_t* colour1, int16_t* colour2, int16_t* direction) {
  const CellFields cell = readCell(*x, *y);
  *colour1 = cell.color1;
  *colour2 = cell.color2;
  *direction = cell.direction;
  // A cell counts as used when color1 + color2 is above 0. This return value is the same test
  // GetUsed applies.
  return cell.used() ? 1 : 0;
}

int16_t GetUsed(int16_t* x, int16_t* y) { return readCell(*x, *y).used() ? 1 : 0; }

// cells must hold ColumnBytes bytes. A column outside the grid reads as all zeros.
void GetColumn(int16_t* x, char* cells) { readColumn(*x, cells); }
void SetColumn(int16_t* x, const char* cells) { writeColumn(*x, cells); }

// Saves the palette block as well as the grid, so Restore also undoes palette edits.
void Copy_To_Buffer() { copyToUndo(); }
void Restore() { restoreFromUndo(); }
