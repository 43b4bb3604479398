// Our own decoding of the commonest large photos, 16-bit PNGs of colour or
// grey, straight to 8 bits a channel. libpng undoes the rows' filters a
// byte at a time, which for pixels of 6 bytes was a quarter of a photo's
// whole conversion; here each filter works on whole pixels. The file's
// chunks, checksums and compressed stream are checked as libpng checks
// them, and anything the decoder does not expect is declined, to be read
// the usual way.
#pragma once

#include <QIODevice>
#include <QImage>

namespace wz {

// The picture in `device` from its current position, as Format_RGB32, when
// it is a PNG of 16 bits a channel, colour or grey, not interlaced, with no
// palette, transparency or EXIF data, within MaxPictureSide a side, and
// whole and sound: its pixels are libpng's with png_set_scale_16 (each
// channel v made round(v / 257)), no gamma applied. A null image for
// anything else, the device then back where it was. The file is read a
// piece at a time, never held whole.
QImage decodePlainPng16(QIODevice* device);

}  // namespace wz
