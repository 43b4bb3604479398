#include "png16_reader.h"

#include <png.h>

#include <QBuffer>
#include <QtGlobal>
#include <vector>

#include "decoded_picture.h"
#include "png16_decoder.h"

namespace wz {

namespace {

// libpng leaves a failing read by longjmp, so the functions that set its
// jump point hold only plain data: nothing whose destructor a jump would
// skip.

struct Header {
  png_uint_32 width;
  png_uint_32 height;
  int depth;
  int colourType;
  bool transparency;
  bool exif;
};

void readFromDevice(png_structp png, png_bytep out, size_t length) {
  auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
  if (device->read(reinterpret_cast<char*>(out), qint64(length)) != qint64(length))
    png_error(png, "Read Error");
}

// Silent: a damaged file is read again by Qt's reader, which reports it.
[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Said as Qt's reader says it, since this reader stands in for it.
void onWarning(png_structp, png_const_charp message) { qWarning("libpng warning: %s", message); }

bool readHeader(png_structp png, png_infop info, Header* header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  header->width = png_get_image_width(png, info);
  header->height = png_get_image_height(png, info);
  header->depth = png_get_bit_depth(png, info);
  header->colourType = png_get_color_type(png, info);
  header->transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  header->exif = png_get_valid(png, info, PNG_INFO_eXIf) != 0;
  return true;
}

// Rounds each channel to 8 bits as Qt's 64-bit to 32-bit conversion does
// (png_set_scale_16, not png_set_strip_16, which truncates) and lays the
// pixels out as Format_RGB32 holds them.
bool readPixels(png_structp png, png_infop info, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
  png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#endif
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

bool taken(const Header& h) {
  const bool plainColour =
      h.colourType == PNG_COLOR_TYPE_RGB || h.colourType == PNG_COLOR_TYPE_GRAY;
  return h.depth == 16 && plainColour && !h.transparency && !h.exif && h.width > 0 &&
         h.height > 0 && h.width <= png_uint_32(MaxPictureSide) &&
         h.height <= png_uint_32(MaxPictureSide) && withinAllocationLimit(h.width, h.height, 4);
}

QImage readWith(png_structp png, png_infop info) {
  Header header{};
  if (!readHeader(png, info, &header) || !taken(header)) return {};
  QImage image(int(header.width), int(header.height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  std::vector<png_bytep> rows(header.height);
  for (int y = 0; y < image.height(); ++y) rows[size_t(y)] = image.scanLine(y);
  if (!readPixels(png, info, rows.data())) return {};
  return image;
}

}  // namespace

QImage readPlainPng16(QIODevice* device) {
  const QImage decoded = decodePlainPng16(device);
  if (!decoded.isNull()) return decoded;
  const QByteArray signature = device->peek(8);
  if (signature.size() < 8 ||
      png_sig_cmp(reinterpret_cast<png_const_bytep>(signature.constData()), 0, 8) != 0)
    return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  QImage image;
  if (info) {
    png_set_read_fn(png, device, readFromDevice);
    image = readWith(png, info);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

QImage readPlainPng16(const QByteArray& bytes) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return readPlainPng16(&buffer);
}

}  // namespace wz
