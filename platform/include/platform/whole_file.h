// Files replaced whole or not at all. Qt's save file renames its temporary
// file over the old one even when the last buffered write failed (a full
// disk, a file-size limit), which leaves a short or empty file where the
// user's was; these write through a save file and check every byte first.
#pragma once

#include <QByteArray>
#include <QString>

class QImage;
class QSaveFile;

namespace platform {

// Finishes a save file the caller opened and wrote: flushes what it still
// buffers and renames it over the old file only when every write and the
// flush succeeded. Otherwise the temporary file is dropped, the old file
// stays as it was, and the result is false.
bool commitWhole(QSaveFile& file);

// Writes `bytes` as the whole of the file at `path`; false (and the old
// file kept) when any of it could not be written.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

// Writes `image` to `path` in `format` (as QImageWriter names them); false
// (and the old file kept) when the picture or any of its bytes could not be
// written.
bool writeWholePicture(const QImage& image, const QString& path, const QByteArray& format);

}  // namespace platform
