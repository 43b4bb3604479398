#include "png16_decoder.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "decoded_picture.h"

namespace wz {

namespace {

constexpr uchar Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

constexpr quint32 chunkType(const char (&name)[5]) {
  return quint32(uchar(name[0])) << 24 | quint32(uchar(name[1])) << 16 |
         quint32(uchar(name[2])) << 8 | quint32(uchar(name[3]));
}
constexpr quint32 Ihdr = chunkType("IHDR"), Idat = chunkType("IDAT"), Iend = chunkType("IEND"),
                  Trns = chunkType("tRNS"), Exif = chunkType("eXIf");

// Chunks beside the pixels (text, times, colour notes) are skipped; one
// larger than this is left to libpng, which has limits of its own.
constexpr quint32 MaxSideChunk = 1 << 20;
// A chunk's data is read this much at a time.
constexpr quint32 PieceBytes = 1 << 16;

quint32 bigEndian32(const uchar* p) {
  return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

// A chunk whose loss libpng would shrug off and that changes no pixel:
// letters only in its name, the first one small.
bool skippable(quint32 type) {
  for (int shift = 0; shift < 32; shift += 8) {
    const uchar c = uchar(type >> shift);
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return (type & 0x20000000) != 0 && type != Trns && type != Exif;
}

// The file's chunks one after the other, each checked against its CRC.
class Chunks {
 public:
  explicit Chunks(QIODevice* device) : m_device(device) {}

  // The next chunk's length and type; false at the end of the bytes or
  // for a length no chunk may have.
  bool next(quint32& length, quint32& type) {
    uchar header[8];
    if (!exactly(header, 8)) return false;
    length = bigEndian32(header);
    type = bigEndian32(header + 4);
    m_crc = crc32(0, header + 4, 4);
    return length <= 0x7FFFFFFF;
  }
  // `n` bytes of the chunk's data.
  bool data(uchar* out, quint32 n) {
    if (!exactly(out, n)) return false;
    m_crc = crc32(m_crc, out, n);
    return true;
  }
  // The chunk's data passed over, then its CRC checked.
  bool skip(quint32 length) {
    std::vector<uchar> scratch(std::min(length, PieceBytes));
    for (quint32 left = length; left > 0;) {
      const quint32 n = std::min(left, PieceBytes);
      if (!data(scratch.data(), n)) return false;
      left -= n;
    }
    return checked();
  }
  // The CRC after the chunk's data matches it.
  bool checked() {
    uchar stored[4];
    return exactly(stored, 4) && bigEndian32(stored) == m_crc;
  }

 private:
  bool exactly(uchar* out, qint64 n) {
    return m_device->read(reinterpret_cast<char*>(out), n) == n;
  }

  QIODevice* m_device;
  uLong m_crc = 0;
};

struct Header {
  int width = 0, height = 0;
  int bytesPerPixel = 0;  // 6 for colour, 2 for grey
};

bool readHeader(Chunks& chunks, Header& header) {
  quint32 length = 0, type = 0;
  uchar ihdr[13];
  if (!chunks.next(length, type) || type != Ihdr || length != 13 || !chunks.data(ihdr, 13) ||
      !chunks.checked())
    return false;
  const quint32 width = bigEndian32(ihdr), height = bigEndian32(ihdr + 4);
  const int depth = ihdr[8], colourType = ihdr[9];
  if (depth != 16 || (colourType != 2 && colourType != 0) || ihdr[10] != 0 || ihdr[11] != 0 ||
      ihdr[12] != 0 || width < 1 || height < 1 || width > quint32(MaxPictureSide) ||
      height > quint32(MaxPictureSide) || !withinAllocationLimit(width, height, 4))
    return false;
  header = {int(width), int(height), colourType == 2 ? 6 : 2};
  return true;
}

// Each filter undone over a row of `n` bytes into `out` from the filtered
// bytes `in` and the row above, `up`; `out` and `up` have a pixel of zeros
// before their first at index -B, and all three may be read and `out`
// written up to 8 bytes past their end.
void none(uchar* out, const uchar* in, const uchar*, int n) { std::memcpy(out, in, size_t(n)); }
void upOnly(uchar* out, const uchar* in, const uchar* up, int n) {
  for (int i = 0; i < n; ++i) out[i] = uchar(in[i] + up[i]);
}

#if defined(__SSE2__)
// The filters that look at the pixel before are undone a pixel at a time,
// its bytes side by side in 16-bit lanes: each pixel waits for the one
// before, but not each byte for the byte before.
template <int B, typename Step>
void pixelByPixel(uchar* out, const uchar* in, const uchar* up, int n, Step step) {
  const __m128i zero = _mm_setzero_si128();
  auto load = [zero](const uchar* p) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  };
  __m128i a = zero, c = zero;
  for (int i = 0; i < n; i += B) {
    const __m128i b = load(up + i);
    a = _mm_and_si128(_mm_add_epi16(load(in + i), step(a, b, c)), _mm_set1_epi16(0xFF));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, a));
    c = b;
  }
}

__m128i absolute(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }
__m128i choose(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

template <int B>
void sub(uchar* out, const uchar* in, const uchar* up, int n) {
  pixelByPixel<B>(out, in, up, n, [](__m128i a, __m128i, __m128i) { return a; });
}
template <int B>
void average(uchar* out, const uchar* in, const uchar* up, int n) {
  pixelByPixel<B>(out, in, up, n, [](__m128i a, __m128i b, __m128i) {
    return _mm_srli_epi16(_mm_add_epi16(a, b), 1);
  });
}
// The nearest of a, b and c to a + b - c, ties to a, then b.
template <int B>
void paeth(uchar* out, const uchar* in, const uchar* up, int n) {
  pixelByPixel<B>(out, in, up, n, [](__m128i a, __m128i b, __m128i c) {
    const __m128i fromB = _mm_sub_epi16(b, c), fromA = _mm_sub_epi16(a, c);
    const __m128i pa = absolute(fromB), pb = absolute(fromA),
                  pc = absolute(_mm_add_epi16(fromA, fromB));
    const __m128i least = _mm_min_epi16(_mm_min_epi16(pa, pb), pc);
    return choose(_mm_cmpeq_epi16(pa, least), a, choose(_mm_cmpeq_epi16(pb, least), b, c));
  });
}
#else
template <int B>
void sub(uchar* out, const uchar* in, const uchar*, int n) {
  for (int i = 0; i < n; ++i) out[i] = uchar(in[i] + out[i - B]);
}
template <int B>
void average(uchar* out, const uchar* in, const uchar* up, int n) {
  for (int i = 0; i < n; ++i) out[i] = uchar(in[i] + ((out[i - B] + up[i]) >> 1));
}
template <int B>
void paeth(uchar* out, const uchar* in, const uchar* up, int n) {
  for (int i = 0; i < n; ++i) {
    const int a = out[i - B], b = up[i], c = up[i - B];
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    out[i] = uchar(in[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
  }
}
#endif

template <int B>
bool unfilter(uchar* out, const uchar* raw, const uchar* up, int n) {
  using Filter = void (*)(uchar*, const uchar*, const uchar*, int);
  static constexpr Filter filters[] = {none, sub<B>, upOnly, average<B>, paeth<B>};
  if (raw[0] > 4) return false;
  filters[raw[0]](out, raw + 1, up, n);
  return true;
}

// A 16-bit sample made 8 bits as libpng's png_set_scale_16 makes it:
// round(v / 257), which is never a half.
uint32_t eightBits(const uchar* sample) {
  return ((uint32_t(sample[0]) << 8 | sample[1]) + 128) / 257;
}

void toRgb32(const uchar* row, int width, int bytesPerPixel, QRgb* out) {
  if (bytesPerPixel == 6) {
    for (int x = 0; x < width; ++x, row += 6)
      out[x] = 0xFF000000u | eightBits(row) << 16 | eightBits(row + 2) << 8 | eightBits(row + 4);
  } else {
    for (int x = 0; x < width; ++x, row += 2) out[x] = 0xFF000000u | 0x010101u * eightBits(row);
  }
}

// The rows as they come out of the compressed stream: the filter byte and
// the row's bytes, undone against the row above and put in the picture.
class RowTaker {
  // Bytes past each row's end that the filters may read and write.
  static constexpr int Slack = 8;

 public:
  RowTaker(QImage& image, int bytesPerPixel)
      : m_image(image),
        m_pixel(bytesPerPixel),
        m_bytes(image.width() * bytesPerPixel),
        m_raw(size_t(m_bytes) + 1 + Slack),
        m_above(size_t(m_pixel + m_bytes + Slack), 0),
        m_row(size_t(m_pixel + m_bytes + Slack), 0) {}

  uchar* raw() { return m_raw.data(); }
  int rawBytes() const { return m_bytes + 1; }
  // The longest IDAT chunk libpng takes for the picture: its bytes and what
  // compressing them may add, at worst.
  qint64 longestChunk() const {
    const qint64 bytes = qint64(rawBytes()) * m_image.height();
    return bytes + 6 + 5 * (bytes / std::min(rawBytes(), 32566) + 1);
  }
  int taken() const { return m_taken; }
  bool done() const { return m_taken == m_image.height(); }

  // The row now in raw(); false for a filter that does not exist.
  bool take() {
    uchar* row = m_row.data() + m_pixel;
    const uchar* above = m_above.data() + m_pixel;
    const bool known = m_pixel == 6 ? unfilter<6>(row, m_raw.data(), above, m_bytes)
                                    : unfilter<2>(row, m_raw.data(), above, m_bytes);
    if (!known) return false;
    toRgb32(row, m_image.width(), m_pixel, reinterpret_cast<QRgb*>(m_image.scanLine(m_taken)));
    m_row.swap(m_above);
    ++m_taken;
    return true;
  }

 private:
  QImage& m_image;
  int m_pixel, m_bytes;
  std::vector<uchar> m_raw, m_above, m_row;
  int m_taken = 0;
};

class Inflater {
 public:
  Inflater() { m_ok = inflateInit(&m_stream) == Z_OK; }
  ~Inflater() {
    if (m_ok) inflateEnd(&m_stream);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  bool ok() const { return m_ok; }
  bool ended() const { return m_ended; }

  // Inflates `n` bytes into the rows; false when the stream is damaged or
  // holds more than the picture (or anything after its end).
  bool feed(const uchar* in, quint32 n, RowTaker& rows) {
    if (m_ended) return n == 0;
    m_stream.next_in = const_cast<uchar*>(in);
    m_stream.avail_in = n;
    while (m_stream.avail_in > 0 && !m_ended) {
      uchar spare;
      const bool full = rows.done();
      m_stream.next_out = full ? &spare : rows.raw() + m_filled;
      m_stream.avail_out = full ? 1u : uInt(rows.rawBytes() - m_filled);
      const int result = inflate(&m_stream, Z_NO_FLUSH);
      if (result != Z_OK && result != Z_STREAM_END) return false;
      m_ended = result == Z_STREAM_END;
      if (full) {
        if (m_stream.avail_out == 0) return false;
        continue;
      }
      m_filled = rows.rawBytes() - int(m_stream.avail_out);
      if (m_filled == rows.rawBytes()) {
        if (!rows.take()) return false;
        m_filled = 0;
      }
    }
    return m_stream.avail_in == 0;
  }
  // The stream ended exactly with the last row.
  bool finished(const RowTaker& rows) const { return m_ended && rows.done() && m_filled == 0; }

 private:
  z_stream m_stream{};
  bool m_ok = false, m_ended = false;
  int m_filled = 0;
};

// The picture's rows from its IDAT chunks, the first of `length` already
// begun; `type` is left holding the chunk after them.
bool readPixels(Chunks& chunks, quint32& length, quint32& type, RowTaker& rows) {
  Inflater inflater;
  if (!inflater.ok()) return false;
  std::vector<uchar> piece(PieceBytes);
  while (type == Idat) {
    if (length > rows.longestChunk()) return false;
    for (quint32 left = length; left > 0;) {
      const quint32 n = std::min(left, PieceBytes);
      if (!chunks.data(piece.data(), n) || !inflater.feed(piece.data(), n, rows)) return false;
      left -= n;
    }
    if (!chunks.checked() || !chunks.next(length, type)) return false;
  }
  return inflater.finished(rows);
}

QImage decode(QIODevice* device) {
  uchar signature[8];
  if (device->read(reinterpret_cast<char*>(signature), 8) != 8 ||
      std::memcmp(signature, Signature, 8) != 0)
    return {};
  Chunks chunks(device);
  Header header;
  if (!readHeader(chunks, header)) return {};
  quint32 length = 0, type = 0;
  if (!chunks.next(length, type)) return {};
  while (type != Idat) {
    if (!skippable(type) || length > MaxSideChunk || !chunks.skip(length) ||
        !chunks.next(length, type))
      return {};
  }
  QImage image(header.width, header.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  RowTaker rows(image, header.bytesPerPixel);
  if (!readPixels(chunks, length, type, rows)) return {};
  while (type != Iend) {
    if (!skippable(type) || length > MaxSideChunk || !chunks.skip(length) ||
        !chunks.next(length, type))
      return {};
  }
  if (length != 0 || !chunks.checked()) return {};
  return image;
}

}  // namespace

QImage decodePlainPng16(QIODevice* device) {
  const qint64 start = device->pos();
  QImage image = decode(device);
  if (image.isNull()) device->seek(start);
  return image;
}

}  // namespace wz
