// Builders of PCX and TGA files for the picture readers' tests and the
// fuzzers' seeds: the header's fields laid out as the formats give them,
// and the two formats' run-length encodings (header-only).
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace wz::test {

inline void putLe16(QByteArray& b, int at, int v) {
  b[at] = char(v & 0xFF);
  b[at + 1] = char((v >> 8) & 0xFF);
}

struct PcxLayout {
  int version = 5, encoding = 1, bitsPerPixel = 8, planes = 1;
  int width = 1, height = 1, bytesPerLine = 0;  // 0: the least the width needs
  QList<QRgb> headerPalette;                    // up to 16 colours

  int lineBytes() const { return bytesPerLine ? bytesPerLine : (width * bitsPerPixel + 7) / 8; }
};

inline QByteArray pcxHeader(const PcxLayout& l) {
  QByteArray h(128, '\0');
  h[0] = 0x0A;
  h[1] = char(l.version);
  h[2] = char(l.encoding);
  h[3] = char(l.bitsPerPixel);
  putLe16(h, 8, l.width - 1);
  putLe16(h, 10, l.height - 1);
  putLe16(h, 12, 72);
  putLe16(h, 14, 72);
  for (int i = 0; i < int(l.headerPalette.size()) && i < 16; ++i) {
    h[16 + 3 * i] = char(qRed(l.headerPalette[i]));
    h[17 + 3 * i] = char(qGreen(l.headerPalette[i]));
    h[18 + 3 * i] = char(qBlue(l.headerPalette[i]));
  }
  h[65] = char(l.planes);
  putLe16(h, 66, l.lineBytes());
  putLe16(h, 68, 1);
  return h;
}

// PCX run-length encoding: runs of up to 63, and single bytes of 0xC0 and
// above as runs of one.
inline QByteArray pcxRle(const std::vector<uint8_t>& raw) {
  QByteArray out;
  for (size_t i = 0; i < raw.size();) {
    size_t n = 1;
    while (i + n < raw.size() && raw[i + n] == raw[i] && n < 63) ++n;
    if (n > 1 || raw[i] >= 0xC0) out.append(char(0xC0 | n));
    out.append(char(raw[i]));
    i += n;
  }
  return out;
}

inline QByteArray pcxEndPalette(const QList<QRgb>& colours) {
  QByteArray p(769, '\0');
  p[0] = 0x0C;
  for (int i = 0; i < int(colours.size()) && i < 256; ++i) {
    p[1 + 3 * i] = char(qRed(colours[i]));
    p[2 + 3 * i] = char(qGreen(colours[i]));
    p[3 + 3 * i] = char(qBlue(colours[i]));
  }
  return p;
}

struct TgaLayout {
  int type = 2;  // 1 colour-mapped, 2 true colour, 3 grey; +8 run-length
  int width = 1, height = 1, pixelBits = 24, alphaBits = 0;
  bool topToBottom = false, rightToLeft = false;
  QByteArray id;
  int mapFirst = 0, mapEntryBits = 24;
  QList<QRgb> map;  // a colour map when not empty
};

inline QByteArray tgaColour(QRgb c, int bits) {
  QByteArray b;
  if (bits == 16 || bits == 15) {
    const int v = (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3 |
                  (qAlpha(c) >= 128 ? 0x8000 : 0);
    b.append(char(v & 0xFF)).append(char(v >> 8));
    return b;
  }
  b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
  if (bits == 32) b.append(char(qAlpha(c)));
  return b;
}

inline QByteArray tgaHeader(const TgaLayout& l) {
  QByteArray h(18, '\0');
  h[0] = char(l.id.size());
  h[1] = char(l.map.isEmpty() ? 0 : 1);
  h[2] = char(l.type);
  putLe16(h, 3, l.mapFirst);
  putLe16(h, 5, int(l.map.size()));
  h[7] = char(l.map.isEmpty() ? 0 : l.mapEntryBits);
  putLe16(h, 12, l.width);
  putLe16(h, 14, l.height);
  h[16] = char(l.pixelBits);
  h[17] = char(l.alphaBits | (l.rightToLeft ? 0x10 : 0) | (l.topToBottom ? 0x20 : 0));
  QByteArray out = h + l.id;
  for (QRgb c : l.map) out += tgaColour(c, l.mapEntryBits);
  return out;
}

// TGA run-length packets over pixels of `size` bytes: repeated pixels as
// runs, the rest as literal packets, neither longer than 128.
inline QByteArray tgaRle(const QByteArray& pixels, int size) {
  QByteArray out;
  const int count = int(pixels.size()) / size;
  auto pixel = [&](int i) { return pixels.mid(i * size, size); };
  for (int i = 0; i < count;) {
    int n = 1;
    while (i + n < count && n < 128 && pixel(i + n) == pixel(i)) ++n;
    if (n > 1) {
      out.append(char(0x80 | (n - 1))).append(pixel(i));
      i += n;
      continue;
    }
    int literal = 1;
    while (i + literal < count && literal < 128 &&
           (i + literal + 1 >= count || pixel(i + literal) != pixel(i + literal + 1)))
      ++literal;
    out.append(char(literal - 1)).append(pixels.mid(i * size, literal * size));
    i += literal;
  }
  return out;
}

inline QByteArray tgaFooter() {
  return QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 17) + QByteArray(1, '\0');
}

}  // namespace wz::test
