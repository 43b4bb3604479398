// Reading and writing picture files: the one reader behind the image
// buffer, the file chooser's preview and the imports, with one set of
// limits.
//
// Formats: those of Qt and its image-format plugins (PNG, JPEG, BMP, GIF,
// TIFF, WebP, ...), our own PCX and TGA readers, and device-independent
// bitmaps without a file header (".dib"), all told apart by content.
// PNG photos of 16 bits a channel without transparency are read straight to
// 24-bit RGB (by our decoder, else libpng), with the pixels Qt's reader
// would give.
// Every picture read is finished the same way: turned as its EXIF
// orientation says, laid over white where it is transparent, and scaled
// down to MaxPictureSide a side when larger.
#pragma once

#include <QByteArray>
#include <QString>

#include "decoded_picture.h"

namespace wz {

// The picture in a file; `originalSize` is the file's own size.
DecodedPicture readPicture(const QString& path);

// The same for bytes in memory; `suffix` (without the dot) helps only where
// the content cannot tell (TGA files without the footer).
DecodedPicture readPictureBytes(const QByteArray& bytes, const QString& suffix = {});

// Only the size a file's picture has, without decoding it (an invalid size
// when unknown).
QSize pictureFileSize(const QString& path);

// Writes `image` to `path`: as a Windows bitmap when `asBitmap` or when the
// name's extension names no format that can be written, else in that
// format. False when the file could not be written.
bool writePicture(const QImage& image, const QString& path, bool asBitmap);

// Lays a picture with transparency over white; others come back unchanged.
QImage overWhite(const QImage& image);

}  // namespace wz
