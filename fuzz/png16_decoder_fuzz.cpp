// libFuzzer harness for our 16-bit PNG decoder, beside Qt's reading of the
// same bytes. An input is taken two ways: as a file whose chunks are each
// given their right CRC, so that changed bytes reach the chunk walk and the
// compressed stream instead of stopping at the checksum; and, when it
// begins with "rows", as the picture's filtered rows themselves, made into
// a sound file around them, so that any filter bytes and pixels reach the
// filters (the compressed stream's own checksum would stop them first).
//
// Beyond not crashing: a picture the decoder declines leaves the bytes
// where they began; one it takes is one Qt reads too, pixel for pixel.
#include <zlib.h>

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

#include "png16_decoder.h"

namespace {

quint32 bigEndian32(const QByteArray& bytes, qsizetype at) {
  return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 |
         quint32(uchar(bytes[at + 2])) << 8 | uchar(bytes[at + 3]);
}

// Every whole chunk after the signature given its right CRC.
void rightCrcs(QByteArray& bytes) {
  for (qsizetype at = 8; at + 12 <= bytes.size();) {
    const quint32 length = bigEndian32(bytes, at);
    if (length > quint32(bytes.size() - at - 12)) return;
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(bytes.constData() + at + 4), uInt(length + 4));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = char(crc >> (24 - 8 * i));
    at += 12 + qsizetype(length);
  }
}

void appendChunk(QByteArray& file, const char* type, const QByteArray& data) {
  QByteArray chunk(type, 4);
  chunk += data;
  for (int i = 0; i < 4; ++i) file += char(quint32(data.size()) >> (24 - 8 * i));
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()));
  file += chunk;
  for (int i = 0; i < 4; ++i) file += char(crc >> (24 - 8 * i));
}

// After "rows": a byte for the width (1 to 64), one for the height (1 to
// 64), one whose low bit asks for grey, one for the largest IDAT chunk (1
// to 256 bytes), then the filtered rows, repeated or cut to the size the
// picture needs.
QByteArray fileAroundRows(const QByteArray& input) {
  if (input.size() < 9) return {};
  const int width = uchar(input[4]) % 64 + 1, height = uchar(input[5]) % 64 + 1;
  const bool grey = input[6] & 1;
  const int idatBytes = uchar(input[7]) + 1;
  const QByteArray given = input.mid(8);
  const qsizetype rowBytes = qsizetype(width) * (grey ? 2 : 6) + 1;
  QByteArray rows;
  while (rows.size() < rowBytes * height) rows += given;
  rows.truncate(rowBytes * height);
  uLongf packedSize = compressBound(uLong(rows.size()));
  QByteArray packed(qsizetype(packedSize), '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
               reinterpret_cast<const Bytef*>(rows.constData()), uLong(rows.size())) != Z_OK)
    return {};
  packed.truncate(qsizetype(packedSize));
  QByteArray file("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  for (const quint32 v : {quint32(width), quint32(height)})
    for (int i = 0; i < 4; ++i) header += char(v >> (24 - 8 * i));
  header += QByteArray::fromRawData(grey ? "\x10\x00\x00\x00\x00" : "\x10\x02\x00\x00\x00", 5);
  appendChunk(file, "IHDR", header);
  for (qsizetype at = 0; at < packed.size(); at += idatBytes)
    appendChunk(file, "IDAT", packed.mid(at, idatBytes));
  appendChunk(file, "IEND", {});
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "png16_decoder_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (bytes.startsWith("rows"))
    bytes = fileAroundRows(bytes);
  else
    rightCrcs(bytes);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  const QImage ours = wz::decodePlainPng16(&buffer);
  if (ours.isNull()) {
    if (buffer.pos() != 0) std::abort();
    return 0;
  }
  buffer.seek(0);
  QImageReader reader(&buffer, "png");
  const QImage qt = reader.read();
  if (qt.isNull()) std::abort();
  QImage rgb = qt.convertToFormat(QImage::Format_RGB32);
  rgb.setColorSpace(QColorSpace());
  if (rgb != ours) std::abort();
  return 0;
}
