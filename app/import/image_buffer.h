// The image buffer (`Picbuf`): one raster picture, optionally indexed with a
// palette of up to 256 colours, and the operations the picture import,
// its adjustments and the file chooser's preview call. Colours crossing its
// interface are 24-bit with red in the low byte, as everywhere in the
// program; inside it they are Qt's.
//
// Every operation answers whether it worked; a failed one leaves the
// picture as it was. Any change of the picture is followed by Change().
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

#include "image_adjustments.h"

namespace wz {

// Program colours (red in the low byte) to Qt's and back.
inline QRgb qRgbOf(int32_t colour) {
  return qRgb(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
}
inline int32_t colourOf(QRgb c) { return qRed(c) | qGreen(c) << 8 | qBlue(c) << 16; }

class ImageBuffer : public QObject {
  Q_OBJECT
 public:
  explicit ImageBuffer(QObject* parent = nullptr);

  // Files. LoadFile reads FileName (see picture_io.h for formats and
  // limits); SaveFile writes it, as a bitmap when SaveFormat is
  // SaveAsBitmap, else in the format its extension names.
  static constexpr int SaveByExtension = 0, SaveAsBitmap = 3;
  QString FileName;
  int SaveFormat = SaveByExtension;
  bool LoadFile();
  bool SaveFile() const;
  // The size of the last file loaded, before any scaling down on reading;
  // the picture's size for pictures that came otherwise.
  QSize originalSize() const { return m_original; }
  QString lastError() const { return m_error; }

  // The whole picture.
  const QImage& Picture() const { return m_image; }
  void setPicture(const QImage& picture);
  // The clipboard's picture becomes this one; false when it holds none.
  bool PasteClipboard(int kind = 0);
  // Puts the picture on the clipboard; false when there is none.
  bool CopyClipboard() const;
  void ReleaseImage(int how = 2);

  // 0 for an empty buffer; 1, 8, 16, 24 or 32 bits otherwise (24 for RGB
  // without alpha).
  int BitsPerPixel() const;
  int ImageWidth() const { return m_image.width(); }
  int ImageHeight() const { return m_image.height(); }

  // 24 bits, or 8 (indexed; exact for pictures of at most 256 colours).
  bool ConvertDepth(int bits);
  bool ConvertFrom16();
  // At most `n` (1..255) colours at palette positions 0 to n − 1; a picture
  // of no more than n colours keeps them exactly. Positions no pixel uses
  // repeat a colour that one does.
  bool ReduceColours(int n, bool optimise, bool dither, bool exact);
  // Colours (red in the low byte) that reductions choose their palettes
  // from, such as the threads a chart may use; empty lets them choose
  // freely.
  void setReductionChoices(const std::vector<int32_t>& colours);
  // A blank picture of `bits` (8 or 24) filled with `fill`.
  bool CreateImage(int bits, int width, int height, int32_t fill);

  // How CopyFrom fits the source into this picture: 2 keeps proportions,
  // 3 stretches, 0 copies at the source's size. ResampleMode 0 takes the
  // nearest pixel, any other averages.
  int FitMode = int(wz::FitMode::Stretch);
  int ResampleMode = 3;
  // The source's picture (its selection only when `region`) resampled into
  // this picture's size, or copied as it is when this buffer is empty or is
  // the source itself (which so crops to its selection).
  bool CopyFrom(bool, const ImageBuffer& source, bool region, int = 0);

  // Entries 0..255 get the palette of an indexed picture (0 past its end).
  bool ReadPalette(std::array<int32_t, 257>& palette) const;
  // Palette positions of `row` (0 = top) from position 1 on; `values` grows
  // to hold them.
  bool ReadRow(std::vector<int>& values, int row) const;
  bool ReplaceColourRange(int32_t low, int32_t high, int, int32_t replacement);

  bool BrightnessContrast(double brightness, double contrast);
  bool GammaAdjust(double g);
  bool MirrorFlip(int horizontal, int vertical);
  bool Sharpen(int strength);
  bool Soften(int strength);
  bool Rotate(int degrees);
  bool Greyscale();
  // `grey` tinted with the colour of `tint` (pictures of this size).
  bool Combine(const ImageBuffer& grey, const ImageBuffer& tint);

  // The rubber-band selection in picture pixels; all 0 when none.
  int SelLeft = 0, SelTop = 0, SelWidth = 0, SelHeight = 0;
  QRect selection() const { return QRect(SelLeft, SelTop, SelWidth, SelHeight); }
  void clearSelection() { SelLeft = SelTop = SelWidth = SelHeight = 0; }

  // Tells the views to show the picture again.
  void Refresh() { emit Change(); }

 signals:
  void Change();

 private:
  bool replace(const QImage& picture);

  QImage m_image;
  QList<QRgb> m_choices;
  QSize m_original;
  QString m_error;
};

}  // namespace wz
