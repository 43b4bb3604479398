#include "picture_io.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include "pcx_reader.h"
#include "png16_reader.h"
#include "tga_reader.h"

namespace wz {

namespace {

// A picture file is read whole: a pipe or a device, which has no size to
// check, is never read, nor a file beyond what a picture may take in memory.
constexpr qint64 MaxPictureFileBytes = qint64(PictureAllocationLimitMB) << 20;

// Qt's readers refuse what would take more memory than this.
void setQtAllocationLimit() {
  static const bool once = [] {
    QImageReader::setAllocationLimit(PictureAllocationLimitMB);
    return true;
  }();
  (void)once;
}

// A packed device-independent bitmap: the bitmap's info header (of one of
// the known sizes) with no file header before it.
bool looksLikePackedDib(const QByteArray& bytes) {
  if (bytes.size() < 16) return false;
  const quint32 headerSize = quint32(le16(bytes, 0)) | quint32(le16(bytes, 2)) << 16;
  const int planes = le16(bytes, headerSize == 12 ? 8 : 12);
  return (headerSize == 12 || headerSize == 40 || headerSize == 52 || headerSize == 56 ||
          headerSize == 108 || headerSize == 124) &&
         planes == 1;
}

void putLe32(QByteArray& bytes, quint32 v) {
  for (int i = 0; i < 4; ++i) bytes.append(char((v >> (8 * i)) & 0xFF));
}

// The palette's length, to find where a packed bitmap's pixels begin.
quint32 dibPaletteBytes(const QByteArray& dib) {
  const quint32 headerSize = quint32(le16(dib, 0)) | quint32(le16(dib, 2)) << 16;
  if (headerSize == 12) {
    const int bits = le16(dib, 10);
    return bits <= 8 ? (1u << bits) * 3 : 0;
  }
  if (dib.size() < 36) return 0;
  const int bits = le16(dib, 14);
  const quint32 compression = quint32(le16(dib, 16));
  const quint32 used = quint32(le16(dib, 32)) | quint32(le16(dib, 34)) << 16;
  quint32 entries = used ? std::min(used, 256u) : (bits <= 8 ? 1u << bits : 0);
  // Bit-field masks follow a 40-byte header.
  const quint32 masks = headerSize == 40 && (compression == 3 || compression == 6) ? 12 : 0;
  return entries * 4 + masks;
}

QByteArray withBitmapFileHeader(const QByteArray& dib) {
  QByteArray file("BM");
  const quint32 offset =
      14 + (quint32(le16(dib, 0)) | quint32(le16(dib, 2)) << 16) + dibPaletteBytes(dib);
  putLe32(file, quint32(14 + dib.size()));
  putLe32(file, 0);
  putLe32(file, offset);
  return file + dib;
}

QSize scaledDown(QSize size) {
  if (size.width() <= MaxPictureSide && size.height() <= MaxPictureSide) return size;
  return size.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio).expandedTo({1, 1});
}

DecodedPicture finished(DecodedPicture picture) {
  if (!picture.ok()) return picture;
  picture.image = overWhite(picture.image);
  const QSize fits = scaledDown(picture.image.size());
  if (fits != picture.image.size())
    picture.image = picture.image.scaled(fits, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return picture;
}

DecodedPicture readWithQt(QIODevice* device, const QByteArray& format) {
  setQtAllocationLimit();
  QImageReader reader(device, format);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  QSize original = reader.size();
  // Turned a quarter by its orientation, the picture's own size turns too.
  if (original.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
    original.transpose();
  if (original.isValid() && scaledDown(original) != original &&
      reader.supportsOption(QImageIOHandler::ScaledSize))
    reader.setScaledSize(scaledDown(reader.size()));
  QImage image = reader.read();
  if (image.isNull()) return DecodedPicture::failure(reader.errorString());
  return {image, original.isValid() ? original : image.size(), QString()};
}

// A 16-bit PNG photo read from the file a piece at a time, its bytes never
// held whole; null for anything else, the file then back at its start. A
// file named .tga, or with the TGA footer, is tried as a TGA picture first,
// so is left to that order.
QImage readPng16File(QFile& file, const QString& suffix) {
  if (suffix.compare(QStringLiteral("tga"), Qt::CaseInsensitive) == 0) return {};
  // The footer test wants more than the footer: its tail of 64 bytes answers
  // as the whole file would (a smaller file is no photo worth the trouble).
  constexpr qint64 Tail = 64;
  const qint64 size = file.size();
  if (size < Tail || !file.seek(size - Tail) || hasTgaFooter(file.read(Tail)) || !file.seek(0)) {
    file.seek(0);
    return {};
  }
  const QImage image = readPlainPng16(&file);
  if (image.isNull()) file.seek(0);
  return image;
}

// The formats Qt reads for the program, by the names its readers give.
// Qt's other readers (MNG, SVG, icons and the like) are never handed a
// picture: a file of a hundred bytes took libmng tens of seconds.
bool readsWithQt(const QByteArray& format) {
  static const QByteArrayList Formats{"bmp", "png", "jpeg", "jpg", "gif", "tif",
                                      "tiff", "webp", "pbm", "pgm", "ppm"};
  return Formats.contains(format.toLower());
}

// The format Qt would read the device's bytes as, the device left at its
// start.
QByteArray formatByContent(QIODevice* device, const QByteArray& format) {
  QImageReader reader(device, format);
  reader.setDecideFormatFromContent(true);
  const QByteArray found = reader.format();
  device->seek(0);
  return found;
}

DecodedPicture decode(const QByteArray& bytes, const QString& suffix) {
  if (looksLikePcx(bytes)) return readPcx(bytes);
  DecodedPicture tga;
  const bool tgaTried =
      suffix.compare(QStringLiteral("tga"), Qt::CaseInsensitive) == 0 || hasTgaFooter(bytes);
  if (tgaTried) {
    tga = readTga(bytes);
    if (tga.ok()) return tga;
  }
  const QImage png16 = readPlainPng16(bytes);
  if (!png16.isNull()) return {png16, png16.size(), QString()};
  QByteArray data = looksLikePackedDib(bytes) ? withBitmapFileHeader(bytes) : bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = looksLikePackedDib(bytes) ? QByteArray("bmp") : QByteArray();
  // Qt's TGA plug-in can loop for ever on a cut-short picture, so what Qt
  // takes for TGA is read by our reader alone.
  const QByteArray found = formatByContent(&buffer, format);
  if (found == "tga") return tgaTried ? tga : readTga(bytes);
  if (!readsWithQt(found))
    return tga.error.isEmpty() ? DecodedPicture::failure(QStringLiteral("Unsupported image format"))
                               : tga;
  DecodedPicture qt = readWithQt(&buffer, format);
  // A file named .tga that neither reader takes: our reader's reason says more.
  return qt.ok() || tga.error.isEmpty() ? qt : tga;
}

}  // namespace

QImage overWhite(const QImage& image) {
  if (image.isNull() || !image.hasAlphaChannel()) return image;
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter p(&flat);
  p.drawImage(0, 0, image);
  return flat;
}

DecodedPicture readPictureBytes(const QByteArray& bytes, const QString& suffix) {
  if (bytes.isEmpty()) return DecodedPicture::failure(QStringLiteral("the file is empty"));
  return finished(decode(bytes, suffix));
}

DecodedPicture readPicture(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile())
    return DecodedPicture::failure(QStringLiteral("it is not a plain file"));
  if (!file.open(QIODevice::ReadOnly)) return DecodedPicture::failure(file.errorString());
  if (file.size() > MaxPictureFileBytes)
    return DecodedPicture::failure(QStringLiteral("the file is too large"));
  const QImage png16 = readPng16File(file, QFileInfo(path).suffix());
  if (!png16.isNull()) return finished({png16, png16.size(), QString()});
  return readPictureBytes(file.read(file.size() + 1), QFileInfo(path).suffix());
}

QSize pictureFileSize(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) ||
      file.size() > MaxPictureFileBytes)
    return {};
  // Our own formats are read whole; their headers are small and the files
  // are rarely large.
  const QByteArray head = file.peek(64);
  if (looksLikePcx(head) || QFileInfo(path).suffix().compare("tga", Qt::CaseInsensitive) == 0 ||
      looksLikePackedDib(head))
    return readPictureBytes(file.readAll(), QFileInfo(path).suffix()).originalSize;
  setQtAllocationLimit();
  QImageReader reader(&file);
  reader.setAutoTransform(true);
  QSize size = reader.size();
  if (size.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
    size.transpose();
  return size;
}

bool writePicture(const QImage& image, const QString& path, bool asBitmap) {
  if (image.isNull()) return false;
  QByteArray format = "bmp";
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  if (!asBitmap && QImageWriter::supportedImageFormats().contains(suffix)) format = suffix;
  // Through a save file whose last buffered bytes are checked before the
  // rename: a full disk must not leave a short picture over the old one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  if (!writer.write(image) || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace wz
