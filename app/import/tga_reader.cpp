/*
 * Decodes a TGA file held in memory into a QImage in checked stages. parseHeader validates the
 * header fields and checks that the ID and colour map lie inside the file. colourMap then reads
 * the map, and decodePixels copies or unpacks the pixel data into one flat buffer in file order.
 * readTga converts each pixel through pixelColour and places it at the corner the descriptor
 * names. Each stage fails with an error string, and the image is only allocated once the pixel
 * data is complete.
 */
#include "tga_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace wz {

namespace {

constexpr int HeaderSize = 18;
// sizeof counts the terminating zero byte, so all 18 bytes the footer ends with are compared; the
// 26 footer bytes are two 4-byte offsets followed by these 18.
constexpr char FooterSignature[] = "TRUEVISION-XFILE.";
constexpr int FooterSize = 26;

enum Kind { ColourMapped = 1, TrueColour = 2, Grey = 3 };

struct TgaHeader {
  int idLength, mapType, kind;
  bool runLength;
  int mapFirst, mapLength, mapEntryBits;
  int width, height, pixelBits, alphaBits;
  bool rightToLeft, topToBottom;

  int pixelBytes() const { return (pixelBits + 7) / 8; }
  int mapBytes() const { return mapType ? mapLength * ((mapEntryBits + 7) / 8) : 0; }
};

bool pixelDepthFits(const TgaHeader& h) {
  switch (h.kind) {
    case ColourMapped:
      return h.mapType == 1 && (h.pixelBits == 8 || h.pixelBits == 16);
    case TrueColour:
      return h.pixelBits == 15 || h.pixelBits == 16 || h.pixelBits == 24 || h.pixelBits == 32;
    case Grey:
      return h.pixelBits == 8 || h.pixelBits == 16;
  }
  return false;
}

bool mapFits(const TgaHeader& h) {
  if (h.mapType == 0) return true;
  return h.mapType == 1 && (h.mapEntryBits == 15 || h.mapEntryBits == 16 || h.mapEntryBits == 24 ||
                            h.mapEntryBits == 32);
}

std::optional<TgaHeader> parseHeader(const QByteArray& bytes, QString& error) {
  if (bytes.size() < HeaderSize) {
    error = QStringLiteral("the file is shorter than a TGA header");
    return std::nullopt;
  }
  // Byte 2 carries the kind in its low three bits and run-length coding as bit 3. Descriptor byte
  // 17 gives the alpha bits in its low four bits, right-to-left as 0x10 and top-to-bottom as 0x20.
  const int type = uchar(bytes[2]), descriptor = uchar(bytes[17]);
  TgaHeader h{uchar(bytes[0]),         uchar(bytes[1]),  type & 7,        type >= 8,
              le16(bytes, 3),          le16(bytes, 5),   uchar(bytes[7]), le16(bytes, 12),
              le16(bytes, 14),         uchar(bytes[16]), descriptor & 15, (descriptor & 0x10) != 0,
              (descriptor & 0x20) != 0};
  // Masking off bit 3 turns 9..11 into 1..3, while types 0, 4..8 and anything above 11 land
  // outside; nonzero top descriptor bits (interleaving) are refused.
  if ((type & ~8) < 1 || (type & ~8) > 3 || h.mapType > 1 || (descriptor & 0xC0)) {
    error = QStringLiteral("not a TGA picture type this reader knows");
  } else if (!pixelDepthFits(h) || !mapFits(h)) {
    error = QStringLiteral("the pixel or colour map depth does not fit the picture type");
  } else if (h.width == 0 || h.height == 0 || !withinAllocationLimit(h.width, h.height, 4)) {
    error = QStringLiteral("the picture's size is empty or too large");
  } else if (HeaderSize + h.idLength + h.mapBytes() > bytes.size()) {
    error = QStringLiteral("the file ends inside the colour map");
  } else {
    return h;
  }
  return std::nullopt;
}

QRgb fromBits16(int v, bool withAlpha) {
  const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
  const int a = withAlpha && !(v & 0x8000) ? 0 : 255;
  // Five bits widen to eight by repeating the top bits: 31 gives 255, and 25 gives 200 | 6 = 206.
  return qRgba(r << 3 | r >> 2, g << 3 | g >> 2, b << 3 | b >> 2, a);
}

// One colour of `bits` bits at p (blue, green, red, alpha order).
QRgb colourAt(const uchar* p, int bits, bool withAlpha) {
  switch (bits) {
    case 15:
    case 16:
      return fromBits16(p[0] | p[1] << 8, withAlpha && bits == 16);
    case 24:
      return qRgb(p[2], p[1], p[0]);
    default:
      return qRgba(p[2], p[1], p[0], withAlpha ? p[3] : 255);
  }
}

// The pixels' raw bytes in file order. Runs may cross lines, as older
// writers let them; a run past the picture's end or data ending early is
// damage.
std::optional<std::vector<uchar>> decodePixels(const QByteArray& bytes, const TgaHeader& h, int at,
                                               QString& error) {
  const int size = h.pixelBytes();
  const size_t total = size_t(h.width) * h.height * size;
  const size_t available = size_t(bytes.size() - at);
  // A run packet of 1 + size bytes gives at most 128 pixels.
  if (total > (h.runLength ? available / (1 + size) * 128 * size + 128 * size : available)) {
    error = QStringLiteral("the file is too short for the picture");
    return std::nullopt;
  }
  if (!h.runLength) return std::vector<uchar>(bytes.begin() + at, bytes.begin() + at + total);
  std::vector<uchar> out;
  out.reserve(total);
  while (out.size() < total) {
    if (at >= bytes.size()) {
      error = QStringLiteral("the file ends inside the picture");
      return std::nullopt;
    }
    const int packet = uchar(bytes[at++]);
    // The low seven bits count 1..128 pixels; the top bit marks one pixel repeated count times
    // rather than count literal pixels.
    const size_t count = size_t(packet & 0x7F) + 1;
    // Runs may cross rows but not the picture's end; total - out.size() cannot underflow, since
    // the loop stops at total.
    if (count * size > total - out.size()) {
      error = QStringLiteral("a run goes past the picture's end");
      return std::nullopt;
    }
    const size_t literal = packet & 0x80 ? size : count * size;
    if (literal > size_t(bytes.size() - at)) {
      error = QStringLiteral("the file ends inside a packet");
      return std::nullopt;
    }
    const auto* from = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    if (packet & 0x80)
      for (size_t i = 0; i < count; ++i) out.insert(out.end(), from, from + size);
    else
      out.insert(out.end(), from, from + literal);
    at += int(literal);
  }
  return out;
}

// Files without a map may still fill the map's fields; they mean nothing.
std::vector<QRgb> colourMap(const QByteArray& bytes, const TgaHeader& h) {
  std::vector<QRgb> map;
  if (h.mapType == 0) return map;
  const int entry = (h.mapEntryBits + 7) / 8;
  // The map starts after the header and the ID, and parseHeader has checked that every entry fits
  // in the file.
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + HeaderSize + h.idLength;
  for (int i = 0; i < h.mapLength; ++i)
    map.push_back(colourAt(p + i * entry, h.mapEntryBits, h.alphaBits > 0));
  return map;
}

std::optional<QRgb> pixelColour(const uchar* p, const TgaHeader& h, const std::vector<QRgb>& map) {
  const bool alpha = h.alphaBits > 0;
  if (h.kind == Grey) return qRgba(p[0], p[0], p[0], alpha && h.pixelBits == 16 ? p[1] : 255);
  if (h.kind == TrueColour) return colourAt(p, h.pixelBits, alpha);
  // Indices are 8 or 16 bits and count from mapFirst: with mapFirst 3, byte 3 names the first
  // entry, and anything below 3 or past the map fails.
  const int index = (h.pixelBits == 16 ? p[0] | p[1] << 8 : p[0]) - h.mapFirst;
  if (index < 0 || index >= int(map.size())) return std::nullopt;
  return map[index];
}

}  // namespace

bool hasTgaFooter(const QByteArray& bytes) {
  return bytes.size() >= HeaderSize + FooterSize &&
         bytes.endsWith(QByteArray(FooterSignature, sizeof FooterSignature));
}

DecodedPicture readTga(const QByteArray& bytes) {
  QString error;
  const std::optional<TgaHeader> h = parseHeader(bytes, error);
  if (!h) return DecodedPicture::failure(error);
  const std::vector<QRgb> map = colourMap(bytes, *h);
  const auto pixels = decodePixels(bytes, *h, HeaderSize + h->idLength + h->mapBytes(), error);
  if (!pixels) return DecodedPicture::failure(error);
  QImage image(h->width, h->height, h->alphaBits ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) return DecodedPicture::failure(QStringLiteral("out of memory"));
  const int size = h->pixelBytes();
  for (int row = 0; row < h->height; ++row) {
    // Rows run bottom-up unless the descriptor says top to bottom, so by default file row 0 lands
    // on the last scanline.
    const int y = h->topToBottom ? row : h->height - 1 - row;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int col = 0; col < h->width; ++col) {
      const int x = h->rightToLeft ? h->width - 1 - col : col;
      const auto c = pixelColour(pixels->data() + (size_t(row) * h->width + col) * size, *h, map);
      if (!c) return DecodedPicture::failure(QStringLiteral("a pixel names no colour of the map"));
      line[x] = *c;
    }
  }
  return {image, image.size(), QString()};
}

}  // namespace wz
