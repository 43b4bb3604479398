// The one list of every function that libwze32 exports.
//
// Each entry is WZ_FUNC(result, name, (parameters), (argument names)). The
// library declares its exports from it and the program builds its
// bind-by-name table from it, so the two cannot drift apart.
//
// Calling convention: every integer crosses as the address of the caller's
// 16-bit signed variable; colours and surface handles as the address of a
// 32-bit value; font sizes as the address of a double; text in as
// NUL-terminated 8-bit text; text out into the caller's buffer, with the used
// length returned. LineDDAProc alone takes its values directly (it is the
// line's per-point step).
//
// No include guard: this file is meant to be included once per expansion.

// Stitch grid, view origin, design bounds and the undo copy.
WZ_FUNC(int16_t, InitArray, (), ())
WZ_FUNC(void, SetOrigin, (int16_t * x, int16_t* y), (x, y))
WZ_FUNC(void, SetBounds, (int16_t * x, int16_t* y), (x, y))
WZ_FUNC(int16_t, GetBoundsX, (), ())
WZ_FUNC(int16_t, GetBoundsY, (), ())
WZ_FUNC(void, SetFull, (int16_t * x, int16_t* y, int16_t* colour), (x, y, colour))
WZ_FUNC(void, SetColor1, (int16_t * x, int16_t* y, int16_t* colour), (x, y, colour))
WZ_FUNC(void, SetColor2, (int16_t * x, int16_t* y, int16_t* colour), (x, y, colour))
WZ_FUNC(void, SetDirect, (int16_t * x, int16_t* y, int16_t* direction), (x, y, direction))
WZ_FUNC(int32_t, GetColor1, (int16_t * x, int16_t* y), (x, y))
WZ_FUNC(int32_t, GetColor2, (int16_t * x, int16_t* y), (x, y))
WZ_FUNC(int32_t, GetDirect, (int16_t * x, int16_t* y), (x, y))
WZ_FUNC(int16_t, GetAll,
        (int16_t * x, int16_t* y, int16_t* colour1, int16_t* colour2, int16_t* direction),
        (x, y, colour1, colour2, direction))
WZ_FUNC(int16_t, GetUsed, (int16_t * x, int16_t* y), (x, y))
WZ_FUNC(void, Copy_To_Buffer, (), ())
WZ_FUNC(void, Restore, (), ())
// One whole column of cells (Color1, Color2, Direction a cell, rows 0 to
// 999: 3,000 bytes) out of or into the grid, for undo levels beyond the
// undo copy. A column outside the grid reads as empty and is not written.
WZ_FUNC(void, GetColumn, (int16_t * x, char* cells), (x, cells))
WZ_FUNC(void, SetColumn, (int16_t * x, const char* cells), (x, cells))

// Palette.
WZ_FUNC(void, SetMaxPal, (int16_t * n), (n))
WZ_FUNC(int16_t, GetMaxPal, (), ())
WZ_FUNC(void, SetPalColor, (int16_t * i, int32_t* colour), (i, colour))
WZ_FUNC(int32_t, GetPalColor, (int16_t * i), (i))
WZ_FUNC(void, SetPalSymbolColor, (int16_t * i, int32_t* colour), (i, colour))
WZ_FUNC(int32_t, GetPalSymbolColor, (int16_t * i), (i))
WZ_FUNC(void, SetPalSymbol, (int16_t * i, int16_t* code), (i, code))
WZ_FUNC(int16_t, GetPalSymbol, (int16_t * i), (i))
WZ_FUNC(void, SetPalStrands, (int16_t * i, int16_t* n), (i, n))
WZ_FUNC(int16_t, GetPalStrands, (int16_t * i), (i))
WZ_FUNC(void, SetPalName, (int16_t * i, const char* text), (i, text))
WZ_FUNC(int32_t, GetPalName, (int16_t * i, char* buffer), (i, buffer))
WZ_FUNC(void, SetPalNumber, (int16_t * i, const char* text), (i, text))
WZ_FUNC(int32_t, GetPalNumber, (int16_t * i, char* buffer), (i, buffer))
WZ_FUNC(void, SetPalInfo, (int16_t * i, const char* text), (i, text))
WZ_FUNC(int32_t, GetPalInfo, (int16_t * i, char* buffer), (i, buffer))
WZ_FUNC(void, ClearInUse, (), ())
WZ_FUNC(void, SetInUse, (), ())
WZ_FUNC(void, SetInUseThis, (int16_t * i), (i))
WZ_FUNC(int16_t, GetInUse, (int16_t * i), (i))
WZ_FUNC(void, EraseOneColour, (int16_t * c), (c))
WZ_FUNC(void, RemoveCurrentColour, (int16_t * c), (c))
WZ_FUNC(int32_t, GetDiff, (int32_t * a, int32_t* b, int32_t* sum), (a, b, sum))

// Chart rendering onto surfaces (dc: a 32-bit surface handle).
WZ_FUNC(void, DrawBlocks,
        (int32_t * dc, int16_t* cols, int16_t* rows, int16_t* cellWidth, int16_t* cellHeight,
         int16_t* colourMode, int16_t* fillMode),
        (dc, cols, rows, cellWidth, cellHeight, colourMode, fillMode))
WZ_FUNC(void, DrawBlock,
        (int32_t * dc, int16_t* x, int16_t* y, int16_t* left, int16_t* top, int16_t* width,
         int16_t* height, int16_t* colourMode),
        (dc, x, y, left, top, width, height, colourMode))
WZ_FUNC(void, DrawSymbols,
        (int32_t * dc, int16_t* cols, int16_t* rows, int16_t* cellWidth, int16_t* cellHeight,
         int16_t* colourMode, double* size),
        (dc, cols, rows, cellWidth, cellHeight, colourMode, size))
WZ_FUNC(void, DrawSymbol,
        (int32_t * dc, int16_t* x, int16_t* y, int16_t* left, int16_t* top, int16_t* width,
         int16_t* height, int16_t* colourMode, int16_t* clear, double* size),
        (dc, x, y, left, top, width, height, colourMode, clear, size))
WZ_FUNC(void, DrawStitches,
        (int32_t * dc, int32_t* textureDc, int16_t* cols, int16_t* rows, int16_t* cellSize),
        (dc, textureDc, cols, rows, cellSize))
WZ_FUNC(void, DrawStitch,
        (int32_t * dc, int32_t* textureDc, int16_t* viewCol, int16_t* viewRow, int16_t* cellSize),
        (dc, textureDc, viewCol, viewRow, cellSize))
WZ_FUNC(void, Render, (int32_t * dc), (dc))

// Drawing primitives: full stitches written many cells at a time.
WZ_FUNC(void, DoLine, (int16_t * x1, int16_t* y1, int16_t* x2, int16_t* y2, int16_t* colour),
        (x1, y1, x2, y2, colour))
WZ_FUNC(void, LineDDAProc, (int32_t x, int32_t y, int32_t data), (x, y, data))
WZ_FUNC(void, Fill_Cht_Blk,
        (int16_t * x1, int16_t* x2, int16_t* y1, int16_t* y2, int16_t* colour, int16_t* filled),
        (x1, x2, y1, y2, colour, filled))
WZ_FUNC(void, AddCircle,
        (int16_t * x1, int16_t* y1, int16_t* x2, int16_t* y2, int16_t* colour, int16_t* filled),
        (x1, y1, x2, y2, colour, filled))
WZ_FUNC(void, FludFillPrepare,
        (int32_t * dc, int16_t* x, int16_t* y, int16_t* columns, int16_t* rows, int16_t* spare),
        (dc, x, y, columns, rows, spare))
WZ_FUNC(void, FludFillEnd,
        (int32_t * dc, int16_t* x, int16_t* y, int16_t* columns, int16_t* rows, int16_t* colour),
        (dc, x, y, columns, rows, colour))
WZ_FUNC(void, Translate,
        (int16_t * x1, int16_t* x2, int16_t* y1, int16_t* y2, int16_t* dx, int16_t* dy),
        (x1, x2, y1, y2, dx, dy))

// Chart data block.
WZ_FUNC(int32_t, SaveData, (const char* fileName), (fileName))
WZ_FUNC(int32_t, LoadData, (const char* fileName), (fileName))

// Settings store.
WZ_FUNC(void, GetWZSetting, (const char* name, char* buffer, int32_t* length),
        (name, buffer, length))
WZ_FUNC(void, SetWZSetting, (const char* name, const char* value), (name, value))

// File-name dialogs: `buffer` holds FileNameBufferSize bytes.
WZ_FUNC(int32_t, GetNewFileName,
        (int32_t * owner, char* buffer, const char* initialDir, int32_t* style,
         int32_t* savePreview),
        (owner, buffer, initialDir, style, savePreview))
WZ_FUNC(void, GetFileName, (char* buffer, const char* filter, int16_t* length, int16_t* save),
        (buffer, filter, length, save))

// The text editor window: typed text stitched in full stitches of `colour`
// (a palette index) from the design's top-left corner; 1 after OK, else 0.
WZ_FUNC(int16_t, GetRich, (int16_t * colour), (colour))
