// libFuzzer harness for the picture reader behind the image buffer: our
// dispatch by content, the headerless bitmap (.dib) handling, the
// allocation limit handed to every decoder, and the scaling down of large
// pictures. Pictures come from anywhere; readPictureBytes must answer every
// byte string within its limits.
//
// Beyond not crashing: a picture it accepts is at most MaxPictureSide a
// side, not larger than the file's own size, and a refusal says why.
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

#include "picture_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Qt's image plug-ins are found through the application's library paths.
  static int argc = 1;
  static char name[] = "picture_reader_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  // The suffix matters only where the content cannot tell: a TGA without
  // its footer, and a headerless bitmap.
  for (const char* suffix : {"", "tga", "dib"}) {
    const wz::DecodedPicture read = wz::readPictureBytes(bytes, QString::fromLatin1(suffix));
    if (!read.ok()) {
      if (read.error.isEmpty()) std::abort();
      continue;
    }
    const QSize s = read.image.size();
    if (s.width() > wz::MaxPictureSide || s.height() > wz::MaxPictureSide) std::abort();
    if (s.width() > read.originalSize.width() || s.height() > read.originalSize.height())
      std::abort();
  }
  return 0;
}
