// Text as stitches: the text printed white on black, one pixel a cell, on an
// off-screen image without font smoothing, so that the same text in the same
// font file gives the same cells on every run and every screen.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

namespace wz::motifs {

struct TextFont {
  QString family;
  int pointSize = 14;
  bool bold = false, italic = false, underline = false;
};

struct TextCells {
  int width = 0, height = 0;
  std::vector<uint8_t> on;  // row by row; 1 where the text has a stitch

  bool at(int column, int row) const { return on[size_t(row) * size_t(width) + size_t(column)]; }
};

// The font as text is rendered with: aliased, at the size in points on a
// 96-dots-per-inch page.
QFont renderFont(const TextFont& f);

// The cells of `text` printed at the top-left corner: as wide and high as
// the printed text, cut at maxWidth columns and maxHeight rows. Any pixel
// the text touches is a stitch.
TextCells renderTextCells(const QString& text, const TextFont& font, int maxWidth, int maxHeight);

}  // namespace wz::motifs
