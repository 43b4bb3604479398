/*
 * Builds the frame gallery window around one GallerySettings value, m_state, which every slider,
 * option button and colour button writes into and which Redraw reads. The constructor lays out the
 * controls and connects each one to update its own field and redraw. It then loads the stored
 * settings, sets the controls from them while m_reading holds drawing off, and draws once. Redraw
 * turns the picture and state into a layout and a framed image through galleryLayout and
 * drawGallery, and savePicture writes that image. Every close goes through done, which stores
 * m_state back in the settings.
 */
#include "frame_gallery.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "accessible_names.h"
#include "colour_chooser.h"
#include "dialog_buttons.h"
#include "platform/rgb.h"
#include "platform/whole_file.h"
#include "prompter.h"
#include "settings_names.h"

namespace wz {

namespace {

constexpr int ThinDepth = 2, ThickDepth = 3;

// Keeps only the low 24 bits, so a stored 0x12345678 reads as 0x345678.
int32_t storedColour(const settings::Setting& s) { return settings::whole(s) & 0xFFFFFF; }

QSlider* widthSlider(const QString& name, int most) {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setObjectName(name);
  // The slider clamps any value it is given to 0..most.
  slider->setRange(0, most);
  slider->setFixedWidth(150);
  return slider;
}

QRadioButton* option(const QString& name, const QString& text) {
  auto* button = new QRadioButton(text);
  button->setObjectName(name);
  return button;
}

}  // namespace

GallerySettings readGallerySettings() {
  GallerySettings s;
  s.lowerColour = storedColour(settings::UpperFrameColour);
  s.upperColour = storedColour(settings::LowerFrameColour);
  // Any stored depth other than 3, including an absent or broken one, becomes the thin depth.
  s.depth = settings::whole(settings::ShadowDepth) == ThickDepth ? ThickDepth : ThinDepth;
  s.upperSlider = settings::whole(settings::UpperBorder);
  s.lowerSlider = settings::whole(settings::LowerBorder);
  // Any text but "Oval", including none, means a rectangular aperture.
  s.oval = settings::text(settings::FrameShape) == QStringLiteral("Oval");
  return s;
}

void writeGallerySettings(const GallerySettings& s) {
  settings::write(settings::UpperFrameColour, QString::number(s.lowerColour));
  settings::write(settings::LowerFrameColour, QString::number(s.upperColour));
  settings::write(settings::ShadowDepth, QString::number(s.depth));
  settings::write(settings::UpperBorder, QString::number(s.upperSlider));
  settings::write(settings::LowerBorder, QString::number(s.lowerSlider));
  settings::write(settings::FrameShape,
                  s.oval ? QStringLiteral("Oval") : QStringLiteral("Rectangle"));
}

FrameGallery::FrameGallery(QWidget* parent) : QDialog(parent) {
  setObjectName("frmgallerie");
  setWindowTitle(tr("Frame Gallery"));
  Picture1 = new QLabel;
  Picture1->setObjectName("Picture1");
  Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Picture1->setLineWidth(GalleryBorder);
  Picture1->setAlignment(Qt::AlignCenter);
  Slider1 = widthSlider("Slider1", GalleryMostUpperSlider);
  Slider2 = widthSlider("Slider2", GalleryMostLowerSlider);
  cmdUpperColour = namedButton("cmdUpperColour", tr("Colour"));
  cmdLowerColour = namedButton("cmdLowerColour", tr("Colour"));
  optStyle[0] = option("optStyle(0)", tr("Oval"));
  optStyle[1] = option("optStyle(1)", tr("Rectangular"));
  optThick[0] = option("optThick(0)", tr("Thin"));
  optThick[1] = option("optThick(1)", tr("Thick"));
  cmdSave = namedButton("cmdSave", tr("Save Picture..."));
  cmdClose = namedButton("cmdClose", tr("Close"));

  auto* strip = new QVBoxLayout;
  strip->addWidget(cardFrame(tr("Upper Card"), Slider1, cmdUpperColour));
  strip->addWidget(cardFrame(tr("Lower Card"), Slider2, cmdLowerColour));
  strip->addWidget(choiceFrame(tr("Aperture"), optStyle));
  strip->addWidget(choiceFrame(tr("Card Thickness"), optThick));
  strip->addStretch();
  strip->addWidget(cmdSave);
  strip->addWidget(cmdClose);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Picture1, 0, Qt::AlignCenter);
  layout->addLayout(strip);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Each handler changes only its own field of m_state, then redraws; while m_reading is still
  // true, Redraw returns at once.
  connect(Slider1, &QSlider::valueChanged, this, [this](int v) {
    m_state.upperSlider = v;
    Redraw();
  });
  connect(Slider2, &QSlider::valueChanged, this, [this](int v) {
    m_state.lowerSlider = v;
    Redraw();
  });
  // Only the first button of each pair is connected. The pair is exclusive, so checking the second
  // unchecks the first and this handler still fires, with false.
  connect(optStyle[0], &QRadioButton::toggled, this, [this](bool oval) {
    m_state.oval = oval;
    Redraw();
  });
  connect(optThick[0], &QRadioButton::toggled, this, [this](bool thin) {
    m_state.depth = thin ? ThinDepth : ThickDepth;
    Redraw();
  });
  // The lambda passes the m_state field itself by reference, so the chosen colour lands directly
  // in the right card.
  connect(cmdUpperColour, &QPushButton::clicked, this,
          [this] { chooseColour(m_state.upperColour); });
  connect(cmdLowerColour, &QPushButton::clicked, this,
          [this] { chooseColour(m_state.lowerColour); });
  connect(cmdSave, &QPushButton::clicked, this, &FrameGallery::savePicture);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  cmdClose->setDefault(true);

  // The state must be loaded before m_reading is cleared, so that the first real drawing uses it.
  m_state = readGallerySettings();
  showState();
  m_reading = false;
  Redraw();
  nameForScreenReaders(*this, {{"Slider1", tr("Upper Card")}, {"Slider2", tr("Lower Card")}});
}

QWidget* FrameGallery::cardFrame(const QString& title, QSlider* slider, QPushButton* colour) {
  auto* frame = new QGroupBox(title);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(tr("Width")));
  row->addWidget(slider);
  auto* column = new QVBoxLayout(frame);
  column->addLayout(row);
  column->addWidget(colour, 0, Qt::AlignRight);
  return frame;
}

QWidget* FrameGallery::choiceFrame(const QString& title, QRadioButton* (&options)[2]) {
  auto* frame = new QGroupBox(title);
  // The group makes the two buttons exclusive. Being parented to the frame, it is deleted along
  // with it.
  auto* group = new QButtonGroup(frame);
  auto* row = new QHBoxLayout(frame);
  for (QRadioButton* o : options) {
    group->addButton(o);
    row->addWidget(o);
  }
  return frame;
}

// The controls show the state read; no drawing while they are set.
void FrameGallery::showState() {
  // Setting the controls fires their handlers, which overwrite fields of m_state with the
  // control's value, such as a slider's clamped one. The copy puts back exactly what was read.
  const GallerySettings read = m_state;
  Slider1->setValue(read.upperSlider);
  Slider2->setValue(read.lowerSlider);
  optStyle[read.oval ? 0 : 1]->setChecked(true);
  optThick[read.depth == ThickDepth ? 1 : 0]->setChecked(true);
  m_state = read;
}

void FrameGallery::setPicture(const QImage& picture) {
  m_picture = picture;
  Redraw();
}

void FrameGallery::Redraw() {
  if (m_reading) return;
  // Without a picture, a 1x1 size still gives galleryLayout a square shape to fit the display to.
  const QSize size = m_picture.isNull() ? QSize(1, 1) : m_picture.size();
  m_layout = galleryLayout(size, m_state.upperSlider, m_state.lowerSlider, m_state.oval);
  m_framed = drawGallery(m_picture, m_layout,
                         {platform::toQColor(m_state.upperColour),
                          platform::toQColor(m_state.lowerColour), m_state.depth});
  // The label is fixed to the display size, border included; the fixed-size layout then resizes
  // the window to suit.
  Picture1->setFixedSize(m_layout.display);
  Picture1->setPixmap(QPixmap::fromImage(m_framed));
}

void FrameGallery::chooseColour(int32_t& colour) {
  ColourChooser chooser(this);
  chooser.setColor(colour);
  chooser.ShowCloth = false;
  prompter().showModal(chooser);
  // A cancelled chooser leaves the colour as it was and skips the redraw.
  if (!chooser.Result) return;
  colour = chooser.Color();
  Redraw();
}

bool FrameGallery::savePicture() {
  // Without an asker, nothing is written.
  if (!m_askFileName) return false;
  const QString name = m_askFileName();
  if (name.isEmpty()) return false;
  // Writes m_framed, the picture as last drawn, without the label's border.
  if (platform::writeWholePicture(m_framed, name, "PNG")) return true;
  showMessage(tr("The picture could not be written to\n%1").arg(name), MsgIcon::Exclamation);
  return false;
}

void FrameGallery::done(int result) {
  // The state is stored before the dialog closes, whatever the result.
  writeGallerySettings(m_state);
  QDialog::done(result);
}

}  // namespace wz
