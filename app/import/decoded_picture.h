// What a picture reader hands back, and the limits every reader keeps.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace wz {

// Pictures come from anywhere; no file may make a reader allocate more
// than this for the decoded picture (also handed to Qt's readers).
constexpr int PictureAllocationLimitMB = 512;
// Photos larger than this on a side are read scaled down to it: a chart is
// at most 999 cells a side, and a full-size photo would only cost memory.
constexpr int MaxPictureSide = 4000;

struct DecodedPicture {
  QImage image;        // null when the file could not be read
  QSize originalSize;  // the file's own size, before any scaling down
  QString error;       // why not, for a null image

  bool ok() const { return !image.isNull(); }
  static DecodedPicture failure(const QString& why) { return {QImage(), QSize(), why}; }
};

// True when a picture of this size and depth stays within the limit.
inline bool withinAllocationLimit(qint64 width, qint64 height, int bytesPerPixel) {
  return width > 0 && height > 0 &&
         width * height * bytesPerPixel <= qint64(PictureAllocationLimitMB) << 20;
}

// Little-endian fields of a header at `offset` (the caller has checked the
// header is long enough).
inline int le16(const QByteArray& bytes, int offset) {
  return uchar(bytes[offset]) | uchar(bytes[offset + 1]) << 8;
}

}  // namespace wz
