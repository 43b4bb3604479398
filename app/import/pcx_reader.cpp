/*
 * Reads a PCX picture in three steps, each able to stop with a message: parseHeader checks the
 * header, decodeLines expands the data into one buffer of planes × bytesPerLine bytes per line,
 * and a builder turns that buffer into an RGB or indexed image. readPcx ties them together and
 * picks the palette: the file's end for 256 colours, black and white for monochrome, else the
 * header's, or the EGA colours for version 3. The end palette is found before decoding, because
 * its bytes are cut off the data the runs may read.
 */
#include "pcx_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace wz {

namespace {

constexpr int HeaderSize = 128;
constexpr int VgaPaletteSize = 769;  // 0x0C and 256 red, green, blue triples

struct PcxHeader {
  int version, encoding, bitsPerPixel, planes, bytesPerLine;
  int width, height;
};

// The sixteen colours of the EGA, for old files whose header holds no palette.
constexpr std::array<QRgb, 16> EgaColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// One plane of 1, 2, 4 or 8 bits, 1-bit pixels in 3 or 4 planes, or 8 bits in 3 or 4 planes for
// colour, of which rgbPicture reads only the first three.
bool supportedLayout(int bits, int planes) {
  return (bits == 1 && (planes == 1 || planes == 3 || planes == 4)) || (bits == 2 && planes == 1) ||
         (bits == 4 && planes == 1) || (bits == 8 && (planes == 1 || planes == 3 || planes == 4));
}

std::optional<PcxHeader> parseHeader(const QByteArray& bytes, QString& error) {
  if (bytes.size() < HeaderSize || !looksLikePcx(bytes)) {
    error = QStringLiteral("not a PCX file");
    return std::nullopt;
  }
  // Bytes 4 to 11 hold the window's corners, inclusive: xMin 0 and xMax 639 give a width of 640.
  const int xMin = le16(bytes, 4), yMin = le16(bytes, 6), xMax = le16(bytes, 8),
            yMax = le16(bytes, 10);
  // Version, encoding and bits per pixel at bytes 1 to 3, planes at 65 and bytes per line from 66.
  PcxHeader h{uchar(bytes[1]), uchar(bytes[2]), uchar(bytes[3]), uchar(bytes[65]),
              le16(bytes, 66), xMax - xMin + 1, yMax - yMin + 1};
  if (xMax < xMin || yMax < yMin) {
    error = QStringLiteral("the picture's corners are reversed");
  } else if (!supportedLayout(h.bitsPerPixel, h.planes)) {
    error = QStringLiteral("%1 bits in %2 planes is not a PCX layout")
                .arg(h.bitsPerPixel)
                .arg(h.planes);
  } else if (qint64(h.bytesPerLine) * 8 < qint64(h.width) * h.bitsPerPixel) {
    // Refused when a plane's line cannot hold the width's bits: 640 pixels at 1 bit need at least
    // 80 bytes per line; both sides are taken in 64 bits.
    error = QStringLiteral("the lines are shorter than the picture is wide");
  } else if (!withinAllocationLimit(h.width, h.height, 4) ||
             !withinAllocationLimit(h.bytesPerLine, h.height, h.planes)) {
    error = QStringLiteral("the picture is too large");
  } else {
    return h;
  }
  return std::nullopt;
}

// The encoded lines, one after the other, each planes × bytesPerLine long.
// Runs may carry over from one line to the next, as some writers let them;
// a run past the picture's end, or data ending early, is damage.
std::optional<std::vector<uchar>> decodeLines(const QByteArray& bytes, const PcxHeader& h,
                                              int dataEnd, QString& error) {
  const size_t total = size_t(h.planes) * h.bytesPerLine * h.height;
  // A run of two bytes gives at most 63; a file too short for the picture
  // even so is refused before anything is allocated for it.
  const size_t available = size_t(std::max(0, dataEnd - HeaderSize));
  // With runs, 10 bytes left allow at most 5 two-byte runs of 63, so 315 bytes, and more than 316
  // is refused; without runs each byte gives one.
  if (total > (h.encoding ? available * 63 / 2 + 1 : available)) {
    error = QStringLiteral("the file is too short for the picture");
    return std::nullopt;
  }
  std::vector<uchar> out;
  out.reserve(total);
  int at = HeaderSize;
  while (out.size() < total) {
    if (at >= dataEnd) {
      error = QStringLiteral("the file ends inside the picture");
      return std::nullopt;
    }
    const uchar b = uchar(bytes[at++]);
    // Without encoding every byte is data; with it, bytes whose two top bits are not both set are
    // data and the others start a run.
    if (h.encoding == 0 || b < 0xC0) {
      out.push_back(b);
      continue;
    }
    // The low six bits give 0 to 63; a count of 0 still takes the value byte and adds nothing.
    const size_t count = b & 0x3F;
    if (at >= dataEnd) {
      error = QStringLiteral("the file ends inside a run");
      return std::nullopt;
    }
    if (count > total - out.size()) {
      error = QStringLiteral("a run goes past the picture's end");
      return std::nullopt;
    }
    out.insert(out.end(), count, uchar(bytes[at++]));
  }
  return out;
}

QList<QRgb> headerPalette(const QByteArray& bytes, int colours, int version) {
  QList<QRgb> table;
  for (int i = 0; i < colours; ++i) {
    // These files hold no palette in the header, so 16-colour ones use the EGA table, whose
    // entries lack alpha, hence the added 0xFF000000.
    if (version == 3 && colours == 16) {
      table.push_back(0xFF000000 | EgaColours[i]);
      continue;
    }
    const int at = 16 + 3 * i;
    table.push_back(qRgb(uchar(bytes[at]), uchar(bytes[at + 1]), uchar(bytes[at + 2])));
  }
  return table;
}

// 256-colour files keep their palette after the picture, behind 0x0C; old
// files without one are shown in grey.
QList<QRgb> endPalette(const QByteArray& bytes, bool present) {
  QList<QRgb> table;
  // One past the 0x0C marker; when present is true, hasEndPalette has already checked that all 769
  // bytes are there.
  const int at = int(bytes.size()) - VgaPaletteSize + 1;
  for (int i = 0; i < 256; ++i)
    table.push_back(present ? qRgb(uchar(bytes[at + 3 * i]), uchar(bytes[at + 3 * i + 1]),
                                   uchar(bytes[at + 3 * i + 2]))
                            : qRgb(i, i, i));
  return table;
}

bool hasEndPalette(const QByteArray& bytes) {
  return bytes.size() >= HeaderSize + VgaPaletteSize &&
         uchar(bytes[bytes.size() - VgaPaletteSize]) == 0x0C;
}

// Palette pictures: the pixel's bits gathered from each plane, plane 0 the
// lowest bit.
QImage indexedPicture(const std::vector<uchar>& data, const PcxHeader& h, QList<QRgb> table) {
  QImage image(h.width, h.height, QImage::Format_Indexed8);
  if (image.isNull()) return image;
  image.setColorTable(table);
  const int perByte = 8 / h.bitsPerPixel, mask = (1 << h.bitsPerPixel) - 1;
  for (int y = 0; y < h.height; ++y) {
    const uchar* line = data.data() + size_t(y) * h.planes * h.bytesPerLine;
    uchar* out = image.scanLine(y);
    for (int x = 0; x < h.width; ++x) {
      int value = 0;
      for (int p = 0; p < h.planes; ++p) {
        // Bits are taken high first: with 2 bits per pixel, x = 5 reads byte 1 with a shift of 4,
        // so bits 5 and 4.
        const uchar byte = line[p * h.bytesPerLine + x / perByte];
        const int shift = 8 - h.bitsPerPixel * (x % perByte + 1);
        value |= ((byte >> shift) & mask) << (p * h.bitsPerPixel);
      }
      out[x] = uchar(std::min(value, int(table.size()) - 1));
    }
  }
  return image;
}

QImage rgbPicture(const std::vector<uchar>& data, const PcxHeader& h) {
  QImage image(h.width, h.height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  for (int y = 0; y < h.height; ++y) {
    const uchar* line = data.data() + size_t(y) * h.planes * h.bytesPerLine;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < h.width; ++x)
      out[x] = qRgb(line[x], line[h.bytesPerLine + x], line[2 * h.bytesPerLine + x]);
  }
  return image;
}

}  // namespace

bool looksLikePcx(const QByteArray& bytes) {
  if (bytes.size() < 4 || uchar(bytes[0]) != 0x0A) return false;
  const int version = uchar(bytes[1]), encoding = uchar(bytes[2]);
  return (version == 0 || (version >= 2 && version <= 5)) && encoding <= 1;
}

DecodedPicture readPcx(const QByteArray& bytes) {
  QString error;
  const std::optional<PcxHeader> h = parseHeader(bytes, error);
  if (!h) return DecodedPicture::failure(error);
  const bool vga = h->bitsPerPixel == 8 && h->planes == 1;
  const bool endPaletteThere = vga && hasEndPalette(bytes);
  // The palette's 769 bytes are cut off the data, so runs never read them as picture.
  const int dataEnd = int(bytes.size()) - (endPaletteThere ? VgaPaletteSize : 0);
  const std::optional<std::vector<uchar>> data = decodeLines(bytes, *h, dataEnd, error);
  if (!data) return DecodedPicture::failure(error);
  QImage image;
  // Three or four 8-bit planes are RGB; one 8-bit plane uses the end palette or grey; one 1-bit
  // plane is black and white; the rest take 2^(bits × planes) header colours, such as 16 for 4
  // bits in one plane.
  if (h->bitsPerPixel == 8 && h->planes >= 3)
    image = rgbPicture(*data, *h);
  else if (vga)
    image = indexedPicture(*data, *h, endPalette(bytes, endPaletteThere));
  else if (h->bitsPerPixel == 1 && h->planes == 1)
    image = indexedPicture(*data, *h, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
  else
    image = indexedPicture(*data, *h,
                           headerPalette(bytes, 1 << (h->bitsPerPixel * h->planes), h->version));
  if (image.isNull()) return DecodedPicture::failure(QStringLiteral("out of memory"));
  // Nothing is scaled here, so the original size is the image's own.
  return {image, image.size(), QString()};
}

}  // namespace wz
