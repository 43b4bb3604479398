// libFuzzer harness for our PCX reader. Pictures come from anywhere, so
// readPcx must answer every byte string without touching memory outside
// it or allocating beyond the pictures' limit.
//
// Beyond not crashing: a picture it accepts has the size its header gives
// within the limit, and an indexed one names only colours of its table.
#include <cstdint>
#include <cstdlib>

#include "pcx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const wz::DecodedPicture read = wz::readPcx(bytes);
  if (!read.ok()) {
    if (read.error.isEmpty()) std::abort();
    return 0;
  }
  const QImage& image = read.image;
  if (!wz::withinAllocationLimit(image.width(), image.height(), 4)) std::abort();
  if (read.originalSize != image.size()) std::abort();
  if (image.format() == QImage::Format_Indexed8) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.scanLine(y)[x] >= image.colorCount()) std::abort();
  } else if (image.format() != QImage::Format_RGB32) {
    std::abort();
  }
  return 0;
}
