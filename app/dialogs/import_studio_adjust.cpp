// The wizard's corrections of the working picture, and cropping on the view.
#include <QPushButton>

#include "image_view.h"
#include "import_studio.h"

namespace wz {

namespace {

constexpr int32_t SepiaRed = 0x0000FF;
constexpr int32_t SepiaTint = 210 | 200 << 8 | 134 << 16;

}  // namespace

// Each press applies one more step to the working picture.
void ImportStudio::adjust(QPushButton* button, std::function<bool(ImageBuffer&)> step) {
  connect(button, &QPushButton::clicked, this, [this, step] {
    if (pb1.BitsPerPixel() != 0) step(pb1);
  });
}

void ImportStudio::connectAdjustments() {
  adjust(btnContMinus, [](ImageBuffer& b) { return b.BrightnessContrast(0.5, 0.45); });
  adjust(btnContPlus, [](ImageBuffer& b) { return b.BrightnessContrast(0.5, 0.55); });
  adjust(btnBrightMinus, [](ImageBuffer& b) { return b.BrightnessContrast(0.45, 0.5); });
  adjust(btnBrightPlus, [](ImageBuffer& b) { return b.BrightnessContrast(0.55, 0.5); });
  adjust(btnSoften, [](ImageBuffer& b) { return b.Soften(1); });
  adjust(btnSharp, [](ImageBuffer& b) { return b.Sharpen(1); });
  adjust(btnGammaMinus, [](ImageBuffer& b) { return b.GammaAdjust(4.0); });
  adjust(btnGammaPlus, [](ImageBuffer& b) { return b.GammaAdjust(6.0); });
  adjust(btnMirror, [](ImageBuffer& b) { return b.MirrorFlip(1, 0); });
  adjust(btnFlip, [](ImageBuffer& b) { return b.MirrorFlip(0, 1); });
  adjust(btnRotate, [](ImageBuffer& b) { return b.Rotate(90); });
  connect(btnSepia, &QPushButton::clicked, this, &ImportStudio::sepiaTone);
  connect(btnReset, &QPushButton::clicked, this, [this] {
    if (pb0.BitsPerPixel() != 0) pb1.setPicture(pb0.Picture());
  });
}

// The grey picture tinted: grey kept in A, the tint colour in B, combined.
void ImportStudio::sepiaTone() {
  if (pb1.BitsPerPixel() == 0) return;
  pb1.Greyscale();
  pb1.ConvertDepth(24);
  ImageBuffer grey, tint;
  grey.ResampleMode = 0;
  grey.FitMode = 0;
  grey.CopyFrom(false, pb1, false, 0);
  pb1.CreateImage(grey.BitsPerPixel(), grey.ImageWidth(), grey.ImageHeight(), SepiaRed);
  tint.CreateImage(grey.BitsPerPixel(), grey.ImageWidth(), grey.ImageHeight(), SepiaTint);
  pb1.Combine(grey, tint);
}

void ImportStudio::cropMouseDown(int x, int y) {
  if (picView->buffer().BitsPerPixel() == 0) return;
  picView->MouseMode = ImageView::RubberBand;
  picView->ForeColor = QColor(192, 192, 192);
  picView->buffer().clearSelection();
  m_cropStart = {x, y};
  m_cropEnd = {0, 0};
  m_dragged = false;
}

void ImportStudio::cropMouseMove(int x, int y) {
  if (picView->buffer().BitsPerPixel() == 0) return;
  m_cropEnd = {x, y};
  m_dragged = true;
}

// The view reports positions clamped to its picture, so a drag ending
// outside the picture crops to its edge; a band that maps to less than one
// pixel of the working picture crops nothing.
void ImportStudio::cropMouseUp() {
  ImageBuffer& view = picView->buffer();
  if (view.BitsPerPixel() == 0) return;
  const bool forward =
      m_dragged && m_cropEnd.x() > m_cropStart.x() && m_cropEnd.y() > m_cropStart.y();
  if (forward && view.ImageWidth() > 0 && view.ImageHeight() > 0) {
    const double sx = double(pb1.ImageWidth()) / view.ImageWidth();
    const double sy = double(pb1.ImageHeight()) / view.ImageHeight();
    const QRect band = view.selection();
    const QRect pixels = QRect(int(band.left() * sx), int(band.top() * sy), int(band.width() * sx),
                               int(band.height() * sy))
                             .intersected(pb1.Picture().rect());
    if (pixels.width() >= 1 && pixels.height() >= 1) {
      pb1.SelLeft = pixels.left();
      pb1.SelTop = pixels.top();
      pb1.SelWidth = pixels.width();
      pb1.SelHeight = pixels.height();
      pb1.CopyFrom(false, pb1, true, 0);
      pb1.clearSelection();
    }
  }
  view.clearSelection();
  m_dragged = false;
  picView->update();
}

}  // namespace wz
