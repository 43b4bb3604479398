// frmgallerie: the finished design in a double card mount. The caller gives
// it the design at one pixel per cell and shows it modally; the cards'
// widths, colours, aperture shape and bevel depth are kept in the settings
// from one showing to the next (read on creation, written on closing).
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

#include "gallery_picture.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace wz {

// The gallery's settings. The stored names of the two colours are the
// other way round from the cards they hold, as settings already stored have
// them.
struct GallerySettings {
  int32_t upperColour = 9437184;   // "LowerFrameColour"
  int32_t lowerColour = 15728640;  // "UpperFrameColour"
  int depth = 2;                   // "ShadowDepth": 2 (thin) or 3 (thick)
  int upperSlider = 2;             // "UpperBorder"
  int lowerSlider = 4;             // "LowerBorder"
  bool oval = false;               // "FrameShape": "Oval" or "Rectangle"
};

// Reads the stored settings: absent values take the defaults, a depth other
// than 2 or 3 is 2, sliders are held to their ranges and colours to 24 bits.
GallerySettings readGallerySettings();
void writeGallerySettings(const GallerySettings& s);

class FrameGallery : public QDialog {
  Q_OBJECT
 public:
  explicit FrameGallery(QWidget* parent = nullptr);

  // picImage: the design at one pixel per cell; the display fits itself to it.
  void setPicture(const QImage& picture);
  // Asks for the PNG file "Save Picture..." writes; an empty name cancels.
  void setFileNameAsker(std::function<QString()> ask) { m_askFileName = std::move(ask); }

  const GallerySettings& state() const { return m_state; }
  // The framed picture as drawn now (the display without its border).
  const QImage& framed() const { return m_framed; }
  const GalleryLayout& layout() const { return m_layout; }

  // Redraws the display from the picture and the state.
  void Redraw();
  // "Save Picture...": false when nothing was written (cancelled or failed).
  bool savePicture();

  QLabel* Picture1;
  QSlider* Slider1;
  QSlider* Slider2;
  QRadioButton* optStyle[2];
  QRadioButton* optThick[2];
  QPushButton* cmdUpperColour;
  QPushButton* cmdLowerColour;
  QPushButton* cmdSave;
  QPushButton* cmdClose;

 protected:
  void done(int result) override;  // every way of closing writes the settings

 private:
  QWidget* cardFrame(const QString& title, QSlider* slider, QPushButton* colour);
  QWidget* choiceFrame(const QString& title, QRadioButton* (&options)[2]);
  void showState();
  void chooseColour(int32_t& colour);

  GallerySettings m_state;
  QImage m_picture;
  QImage m_framed;
  GalleryLayout m_layout;
  bool m_reading = true;
  std::function<QString()> m_askFileName;
};

}  // namespace wz
