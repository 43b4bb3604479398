// chart_gallery: shows one small design in every view style side by side, to
// look at the renderers as a user would (run under Xvfb and take a screenshot).
#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "platform/surface.h"
#include "wze32/wze32.h"

namespace {

// Design size in cells and the pixel size of one cell; each style picture is Cols*Cell by
// Rows*Cell, that is 320 by 224.
constexpr int Cols = 20, Rows = 14, Cell = 16;

// One string per row, each Cols characters long: '.' is an empty cell and a digit is the palette
// index setDesign stores as a full stitch.
const char* const Design[Rows] = {
    "....................", "...11.....11........", "..1111...1111.......", ".111111.111111......",
    ".11111111111111..3..", ".22111111111122.333.", "..221111111122...3..", "...2211111122.......",
    "....22111122...4444.", ".....221122....4554.", "......2222.....4554.", ".......22......4444.",
    "....................", "....................",
};

void setPalette() {
  const int32_t colours[] = {0xE8F0F4, 0x3C14C8, 0x1E0A78, 0x2CA040, 0x8C5A28, 0x40C0F0};
  // top matches the last index the loop below fills, 5.
  int16_t top = 5;
  SetMaxPal(&top);
  for (int16_t i = 0; i <= 5; ++i) {
    // alt XORs each channel with 0x30, e.g. 0x3C14C8 gives 0x0C24F8; index 0 never gets a symbol
    // colour.
    int32_t c = colours[i], alt = colours[i] ^ 0x303030;
    // Symbol codes step by three from 33, so index 5 gets 48.
    int16_t symbol = int16_t(33 + i * 3), strands = 2;
    SetPalColor(&i, &c);
    if (i > 0) SetPalSymbolColor(&i, &alt);
    SetPalSymbol(&i, &symbol);
    SetPalStrands(&i, &strands);
  }
}

void setDesign() {
  int16_t w = Cols, h = Rows, zero = 0;
  InitArray();
  SetBounds(&w, &h);
  SetOrigin(&zero, &zero);
  for (int16_t y = 0; y < Rows; ++y) {
    for (int16_t x = 0; x < Cols; ++x) {
      // Subtracting '0' turns a digit into its value; empty cells are skipped rather than written
      // as 0.
      int16_t c = Design[y][x] == '.' ? 0 : int16_t(Design[y][x] - '0');
      if (c) SetFull(&x, &y, &c);
    }
  }
  // A few half stitches along the edges.
  int16_t x = 7, y = 12, dir = 2, c1 = 2, c2 = 0;
  SetDirect(&x, &y, &dir);
  SetColor1(&x, &y, &c1);
  // The comma operator changes x and dir together while y stays 12, so the cell beside (7,12) is
  // set next.
  x = 8, dir = 1;
  SetDirect(&x, &y, &dir);
  SetColor1(&x, &y, &c2);
  SetColor2(&x, &y, &c1);
  x = 2, y = 5, dir = 1, c1 = 2, c2 = 1;
  SetDirect(&x, &y, &dir);
  SetColor2(&x, &y, &c2);
}

int32_t makeTexture() {
  const int32_t h = platform::createSurface(64, 64);
  platform::Surface& t = *platform::surfaceFor(h);
  t.fillRect(QRect(0, 0, 64, 64), platform::rgb(244, 240, 226));
  // A grid line every 8 pixels in both directions over the light ground.
  for (int i = 0; i < 64; i += 8) {
    t.fillRect(QRect(i, 0, 1, 64), platform::rgb(214, 208, 190));
    t.fillRect(QRect(0, i, 64, 1), platform::rgb(214, 208, 190));
  }
  return h;
}

QPixmap drawStyle(int style, int32_t texture) {
  int32_t dc = platform::createSurface(Cols * Cell, Rows * Cell);
  int16_t cols = Cols, rows = Rows, size = Cell, mode = 0, fill = 0;
  double points = 10.8;
  // Style 3 also starts with mode 0 blocks, then draws mode 1 blocks and symbols over them; style
  // 0 stops after this call.
  if (style == 0 || style == 3) {
    mode = 0;
    DrawBlocks(&dc, &cols, &rows, &size, &size, &mode, &fill);
  }
  if (style == 3) {
    mode = 1;  // symbols on colour: alternative colours as blocks, black symbols on top
    DrawBlocks(&dc, &cols, &rows, &size, &size, &mode, &fill);
    mode = 0;
    DrawSymbols(&dc, &cols, &rows, &size, &size, &mode, &points);
  }
  if (style == 1 || style == 2) {
    // Style 1 draws symbols in mode 0, style 2 in mode 1.
    mode = style == 2 ? 1 : 0;
    DrawSymbols(&dc, &cols, &rows, &size, &size, &mode, &points);
  }
  if (style == 4) DrawStitches(&dc, &texture, &cols, &rows, &size);
  // The pixmap is built before releaseSurface, the last point where surfaceFor(dc) is used.
  const QPixmap result = QPixmap::fromImage(platform::surfaceFor(dc)->image());
  platform::releaseSurface(dc);
  return result;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() +
                                    "/PellinorSymbols.ttf");
  // Palette, then design, are set once, so every style and the miniature draw the same data.
  setPalette();
  setDesign();
  const int32_t texture = makeTexture();
  QWidget window;
  window.setWindowTitle("Chart styles");
  auto* grid = new QGridLayout(&window);
  const char* const names[] = {"Colour blocks", "Black symbols", "Coloured symbols",
                               "Symbols on colour", "Stitches"};
  for (int style = 0; style < 5; ++style) {
    auto* picture = new QLabel;
    picture->setPixmap(drawStyle(style, texture));
    // Each style takes two grid rows, name above picture, three per row: style 4 goes to rows 2
    // and 3, column 1.
    grid->addWidget(new QLabel(names[style]), (style / 3) * 2, style % 3);
    grid->addWidget(picture, (style / 3) * 2 + 1, style % 3);
  }
  auto* miniature = new QLabel;
  // One pixel per cell plus an extra row and column, shown four times larger at 84 by 60.
  int32_t mini = platform::createSurface(Cols + 1, Rows + 1);
  Render(&mini);
  miniature->setPixmap(QPixmap::fromImage(platform::surfaceFor(mini)->image())
                           .scaled((Cols + 1) * 4, (Rows + 1) * 4));
  // The miniature fills the free slot after the five styles, column 2 of the second pair of rows.
  grid->addWidget(new QLabel("Miniature (x4)"), 2, 2);
  grid->addWidget(miniature, 3, 2);
  window.show();
  return QApplication::exec();
}
