/*
 * Writes raw bytes or an encoded picture through QSaveFile, so nothing reaches the target path
 * unless every step succeeds; on any failure writing is cancelled and false is returned.
 */
#include "platform/whole_file.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace platform {

// Flushing first surfaces a buffered write error before commit; an earlier error cancels instead
// of committing.
bool commitWhole(QSaveFile& file) {
  if (file.error() != QFileDevice::NoError || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A short write, or -1 on error, counts as failure.
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return commitWhole(file);
}

// A null image is refused before the file is opened; the writer encodes straight into the save
// file in the given format.
bool writeWholePicture(const QImage& image, const QString& path, const QByteArray& format) {
  if (image.isNull()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  if (!writer.write(image)) {
    file.cancelWriting();
    return false;
  }
  return commitWhole(file);
}

}  // namespace platform
