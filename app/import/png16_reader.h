// A fast way in for large 16-bit PNG photos: our decoder (png16_decoder.h),
// or libpng where it declines, reads them straight to 8 bits a channel, so
// the 64-bit picture Qt's reader would make (eight bytes a pixel, converted
// to RGB afterwards) is never held.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

namespace wz {

// The picture in `bytes` as Format_RGB32 when they hold a PNG of 16 bits a
// channel, colour or grey, with no transparency of any kind, no EXIF data,
// and no larger than MaxPictureSide a side; its pixels are those Qt's
// reader gives converted to Format_RGB32 (each channel v made round(v / 257),
// no gamma applied). A null image for anything else and for any damage:
// the caller then reads the bytes the usual way, which also gives the
// usual reason for damage. Never longer than the bytes, never beyond the
// allocation limit.
QImage readPlainPng16(const QByteArray& bytes);

// The same read from `device`'s current position on, a piece at a time, so a
// file's bytes are never held whole; the device is left where reading
// stopped.
QImage readPlainPng16(QIODevice* device);

}  // namespace wz
