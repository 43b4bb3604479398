// Our reader of PCX pictures (ZSoft's format: monochrome, 4 colours, 16
// colours in one or four planes, 256 colours with a palette at the end,
// and 24-bit colour in three planes), uncompressed or run-length encoded.
//
// Every header field is checked before anything is allocated, and every
// run against the data left and the picture's size: a damaged or cut-short
// file gives an error, never a read outside the bytes.
#pragma once

#include <QByteArray>

#include "decoded_picture.h"

namespace wz {

// True when the bytes begin as a PCX file does (maker byte, version,
// encoding); readPcx decides the rest.
bool looksLikePcx(const QByteArray& bytes);

// The picture, as an indexed picture for palette files and RGB for 24-bit
// ones, at its full size.
DecodedPicture readPcx(const QByteArray& bytes);

}  // namespace wz
