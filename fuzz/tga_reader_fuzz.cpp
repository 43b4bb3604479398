// libFuzzer harness for our TGA reader. Pictures come from anywhere, so
// readTga must answer every byte string without touching memory outside it
// or allocating beyond the pictures' limit.
//
// Beyond not crashing: a picture it accepts is within the limit, of the
// size it says, and RGB or ARGB.
#include <cstdint>
#include <cstdlib>

#include "tga_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const wz::DecodedPicture read = wz::readTga(bytes);
  if (!read.ok()) {
    if (read.error.isEmpty()) std::abort();
    return 0;
  }
  const QImage& image = read.image;
  if (!wz::withinAllocationLimit(image.width(), image.height(), 4) ||
      read.originalSize != image.size())
    std::abort();
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    std::abort();
  return 0;
}
