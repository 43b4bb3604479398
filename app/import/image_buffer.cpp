/*
 * Holds one QImage and carries out the buffer's public operations on it. Almost every change goes
 * through replace, which refuses a null result. Because of that, an adjustment that fails leaves
 * the picture as it was, and every successful one emits Change. setPicture is the other way in; it
 * also resets the selection and the recorded original size. Colours cross the interface as program
 * integers and are converted with qRgbOf and colourOf.
 */
#include "image_buffer.h"

#include <QClipboard>
#include <QGuiApplication>

#include "colour_reduction.h"
#include "picture_io.h"

namespace wz {

ImageBuffer::ImageBuffer(QObject* parent) : QObject(parent) {}

bool ImageBuffer::replace(const QImage& picture) {
  if (picture.isNull()) return false;
  // The selection is kept only while the size stays the same; rotating a non-square picture or
  // cropping clears it.
  if (picture.size() != m_image.size()) clearSelection();
  m_image = picture;
  emit Change();
  return true;
}

void ImageBuffer::setPicture(const QImage& picture) {
  clearSelection();
  m_image = picture;
  // Pictures that did not come from a file record their own size as the original.
  m_original = picture.size();
  emit Change();
}

bool ImageBuffer::LoadFile() {
  const DecodedPicture read = readPicture(FileName);
  // The error is stored on success too, so lastError always describes the latest load.
  m_error = read.error;
  if (!read.ok()) return false;
  setPicture(read.image);
  // This comes after setPicture because setPicture would otherwise leave the decoded size in place
  // of the file's size.
  m_original = read.originalSize;
  return true;
}

bool ImageBuffer::SaveFile() const {
  return writePicture(m_image, FileName, SaveFormat == SaveAsBitmap);
}

// The clipboard picture is passed through overWhite before it becomes this buffer's picture.
bool ImageBuffer::PasteClipboard(int) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QImage image = clipboard ? clipboard->image() : QImage();
  if (image.isNull()) return false;
  setPicture(overWhite(image));
  return true;
}

bool ImageBuffer::CopyClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (m_image.isNull() || !clipboard) return false;
  clipboard->setImage(m_image);
  return true;
}

void ImageBuffer::ReleaseImage(int) { setPicture(QImage()); }

int ImageBuffer::BitsPerPixel() const {
  if (m_image.isNull()) return 0;
  switch (m_image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
      return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
      return 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
    case QImage::Format_RGB444:
      return 16;
    default:
      // Every other format counts as 32 bits with alpha and 24 without, including the 32-bit RGB
      // that most operations produce.
      return m_image.hasAlphaChannel() ? 32 : 24;
  }
}

bool ImageBuffer::ConvertDepth(int bits) {
  if (m_image.isNull()) return false;
  if (bits == 24) return replace(m_image.convertToFormat(QImage::Format_RGB32));
  if (bits == 8) {
    // An already indexed picture is left as it is, and no Change is emitted.
    if (m_image.format() == QImage::Format_Indexed8) return true;
    return replace(reduceColours(m_image, 256, false));
  }
  return false;
}

bool ImageBuffer::ConvertFrom16() { return ConvertDepth(24); }

bool ImageBuffer::ReduceColours(int n, bool, bool dither, bool) {
  if (m_image.isNull() || n < 1 || n > 256) return false;
  QImage reduced = reduceColours(m_image, n, dither, m_choices);
  if (reduced.isNull()) return false;
  // Positions no pixel uses repeat the last colour: whoever reads all n
  // positions then meets no colour the picture does not have.
  QList<QRgb> table = reduced.colorTable();
  while (int(table.size()) < n) table.push_back(table.back());
  reduced.setColorTable(table);
  return replace(reduced);
}

void ImageBuffer::setReductionChoices(const std::vector<int32_t>& colours) {
  m_choices.clear();
  for (int32_t c : colours) m_choices.push_back(qRgbOf(c));
}

bool ImageBuffer::CreateImage(int bits, int width, int height, int32_t fill) {
  if (width <= 0 || height <= 0 || !withinAllocationLimit(width, height, 4)) return false;
  QImage image;
  if (bits == 8) {
    image = QImage(width, height, QImage::Format_Indexed8);
    if (image.isNull()) return false;
    // An 8-bit picture gets a one-entry palette of the fill colour, and every pixel is index 0.
    image.setColorTable({qRgbOf(fill)});
    image.fill(0);
  } else {
    image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull()) return false;
    image.fill(qRgbOf(fill));
  }
  setPicture(image);
  return true;
}

bool ImageBuffer::CopyFrom(bool, const ImageBuffer& source, bool region, int) {
  if (source.m_image.isNull()) return false;
  QImage taken = source.m_image;
  if (region) {
    // The selection is clipped to the source picture; a selection wholly outside it refuses the
    // copy.
    const QRect part = source.selection().intersected(taken.rect());
    if (part.isEmpty()) return false;
    taken = taken.copy(part);
  }
  // Copying from itself always takes the crop path, even when the buffer holds a picture, so a
  // region copy crops to the selection.
  if (m_image.isNull() || &source == this) {
    clearSelection();
    return replace(taken);
  }
  // The top-left pixel of the current picture becomes the background that Plain and
  // KeepProportions leave around the source.
  const QRgb background = m_image.pixel(0, 0);
  return replace(
      resampled(taken, m_image.size(), wz::FitMode(FitMode), ResampleMode != 0, background));
}

bool ImageBuffer::ReadPalette(std::array<int32_t, 257>& palette) const {
  if (m_image.format() != QImage::Format_Indexed8) return false;
  // Entries past the palette's end, and entry 256, stay 0.
  palette.fill(0);
  const QList<QRgb> table = m_image.colorTable();
  for (int i = 0; i < int(table.size()) && i < 256; ++i) palette[i] = colourOf(table[i]);
  return true;
}

bool ImageBuffer::ReadRow(std::vector<int>& values, int row) const {
  if (m_image.format() != QImage::Format_Indexed8 || row < 0 || row >= m_image.height())
    return false;
  values.resize(size_t(m_image.width()) + 1);
  const uchar* line = m_image.constScanLine(row);
  // Index x goes to values[x + 1]; values[0] is not written.
  for (int x = 0; x < m_image.width(); ++x) values[x + 1] = line[x];
  return true;
}

bool ImageBuffer::ReplaceColourRange(int32_t low, int32_t high, int, int32_t replacement) {
  return replace(replaceColourRange(m_image, qRgbOf(low), qRgbOf(high), qRgbOf(replacement)));
}

bool ImageBuffer::BrightnessContrast(double brightness, double contrast) {
  return replace(brightnessContrast(m_image, brightness, contrast));
}

bool ImageBuffer::GammaAdjust(double g) { return replace(gammaAdjust(m_image, g)); }

bool ImageBuffer::MirrorFlip(int horizontal, int vertical) {
  if (m_image.isNull()) return false;
  return replace(m_image.mirrored(horizontal != 0, vertical != 0));
}

bool ImageBuffer::Sharpen(int strength) { return replace(sharpen(m_image, strength)); }

bool ImageBuffer::Soften(int strength) { return replace(soften(m_image, strength)); }

bool ImageBuffer::Rotate(int degrees) { return replace(rotateClockwise(m_image, degrees)); }

bool ImageBuffer::Greyscale() { return replace(greyscale(m_image)); }

bool ImageBuffer::Combine(const ImageBuffer& grey, const ImageBuffer& tint) {
  return replace(combineTint(grey.m_image, tint.m_image));
}

}  // namespace wz
