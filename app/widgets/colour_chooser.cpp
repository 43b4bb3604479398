/*
 * Dialog that picks one colour from a hue picture or a list of named colours. Every pick goes
 * through setSwatch, which stores m_swatch, paints the swatch label and, when ShowCloth is set,
 * redraws the cloth preview. m_color changes only through setColor or accept, which converts the
 * swatch back and sets Result; Cancel leaves both alone. Picking on the picture clears the list's
 * current entry. ShowCloth is read in showEvent, so it must be set before the dialog is shown.
 */
#include "colour_chooser.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "accessible_names.h"
#include "cloth_weave.h"
#include "platform/rgb.h"

namespace wz {

namespace {

// The name is untranslated source text; tr translates it when the list is filled, in the context
// it was marked with.
struct NamedColour {
  const char* name;
  int r, g, b;
};

const NamedColour ListColours[] = {
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Black"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Charcoal"), 40, 36, 40},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Graphite"), 88, 84, 88},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Ash"), 160, 156, 160},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Mid Grey"), 214, 204, 208},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Light Grey"), 248, 244, 248},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "White"), 255, 255, 255},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Ecru"), 248, 236, 224},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Beige"), 248, 220, 184},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Salmon"), 248, 132, 144},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Rust"), 255, 116, 53},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Pale Green"), 208, 244, 176},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Grass"), 6, 148, 64},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Pale Blue"), 216, 244, 248},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Ice Blue"), 56, 220, 255},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Oxford Blue"), 0, 100, 152},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Lavender"), 230, 188, 248},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Purple"), 152, 0, 232},
    {QT_TRANSLATE_NOOP("wz::ColourChooser", "Wine"), 176, 0, 120},
};

// The picture label and the body that holds every control at fixed positions.
constexpr int PictureW = 100, PictureH = 95;
constexpr int BodyW = 205, BodyH = 190;
// A title bar's icon and buttons, and its margins.
constexpr int TitleBarExtras = 4 * 24 + 24;

// The list's 16 x 16 solid icons.
QPixmap filled(const QColor& colour) {
  QPixmap p(16, 16);
  p.fill(colour);
  return p;
}

}  // namespace

// Title bars use a bold font, often larger than the dialog's.
int titleRoom(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  // E.g. a 10 pt font becomes bold 12 pt; the room is the title's advance plus 120.
  font.setPointSizeF(font.pointSizeF() * 1.2);
  return QFontMetrics(font).horizontalAdvance(title) + TitleBarExtras;
}

// Hues across, from white at the top through the full colour to black at the
// bottom.
QImage ColourChooser::colourPicture() {
  QImage image(PictureW, PictureH, QImage::Format_RGB32);
  for (int y = 0; y < PictureH; ++y) {
    for (int x = 0; x < PictureW; ++x) {
      // x = 0 gives hue 0, x = 99 gives 359, x = 50 gives 17950 / 99 = 181 (integer division).
      const int hue = x * 359 / (PictureW - 1);
      // 0 on row 0, 1 on row 94.
      const double t = double(y) / (PictureH - 1);
      const QColor full = QColor::fromHsv(hue, 255, 255);
      // Top half fades from white (t = 0) to the full hue (t = 0.5), bottom half from it to black:
      // full red at t = 0.25 gives (1, 0.5, 0.5), at t = 0.75 (0.5, 0, 0).
      const QColor c =
          t < 0.5 ? QColor::fromRgbF(1 - (1 - full.redF()) * t * 2, 1 - (1 - full.greenF()) * t * 2,
                                     1 - (1 - full.blueF()) * t * 2)
                  : QColor::fromRgbF(full.redF() * (1 - t) * 2, full.greenF() * (1 - t) * 2,
                                     full.blueF() * (1 - t) * 2);
      image.setPixelColor(x, y, c);
    }
  }
  return image;
}

ColourChooser::ColourChooser(QWidget* parent) : QDialog(parent) {
  setObjectName("culchoose");
  setWindowTitle(tr("Choose a Colour"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The controls keep their places in a body of the original size, centred
  // in a window wide enough for a window manager to show the whole title.
  auto* body = new QWidget(this);
  body->setObjectName("body");
  // With a title room of 265 the window is 265 wide and the body starts at x = 30.
  setFixedSize(std::max(BodyW, titleRoom(windowTitle())), BodyH);
  body->setGeometry((width() - BodyW) / 2, 0, BodyW, BodyH);
  m_picture = new QLabel(body);
  m_picture->setObjectName("Picture1");
  m_picture->setPixmap(QPixmap::fromImage(colourPicture()));
  m_picture->setGeometry(12, 20, PictureW, PictureH);
  m_picture->setCursor(Qt::CrossCursor);
  m_picture->installEventFilter(this);
  m_picture->setMouseTracking(true);  // moves without a button clear the list
  m_preview = new QLabel(body);
  m_preview->setObjectName("picView");
  m_preview->setGeometry(128, 20, 65, 66);
  m_swatchLabel = new QLabel(body);
  m_swatchLabel->setObjectName("picview2");
  m_swatchLabel->setAutoFillBackground(true);
  m_list = new QComboBox(body);
  m_list->setObjectName("ColorCombo1");
  m_list->setGeometry(12, 124, 181, 24);
  for (const NamedColour& c : ListColours)
    m_list->addItem(filled(QColor(c.r, c.g, c.b)), tr(c.name), QColor(c.r, c.g, c.b));
  // No name shows until one is picked.
  m_list->setCurrentIndex(-1);
  // activated fires only on the user's picks, so the picture's setCurrentIndex(-1) calls do not
  // reach choose.
  connect(m_list, &QComboBox::activated, this, &ColourChooser::choose);
  auto* ok = new QPushButton(tr("OK"), body);
  ok->setGeometry(12, 156, 85, 26);
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"), body);
  cancel->setGeometry(108, 156, 85, 26);
  connect(ok, &QPushButton::clicked, this, &ColourChooser::accept);
  connect(cancel, &QPushButton::clicked, this, &ColourChooser::reject);
  // Sets m_swatch and the label before showEvent reads m_swatch again.
  setColor(0);
  nameForScreenReaders(*this, {{"ColorCombo1", tr("Colour")}});
}

void ColourChooser::showEvent(QShowEvent* event) {
  m_preview->setVisible(ShowCloth);
  // With the preview the swatch is a strip below it; without, it takes the preview's place and
  // grows to 94 high.
  m_swatchLabel->setGeometry(ShowCloth ? QRect(128, 92, 65, 22) : QRect(128, 20, 65, 94));
  m_swatchLabel->raise();
  // Draws the preview now that ShowCloth is known.
  setSwatch(m_swatch);
  QDialog::showEvent(event);
}

void ColourChooser::setColor(int32_t colour) {
  m_color = colour;
  setSwatch(platform::toQColor(colour));
}

void ColourChooser::setSwatch(const QColor& colour) {
  m_swatch = colour;
  QPalette p = m_swatchLabel->palette();
  p.setColor(QPalette::Window, colour);
  m_swatchLabel->setPalette(p);
  if (ShowCloth) m_preview->setPixmap(QPixmap::fromImage(chooserClothPreview(colour)));
}

void ColourChooser::pressPicture(QPoint at) {
  m_list->setCurrentIndex(-1);
  // The colour is read back from the label's own pixmap, so it is what the user sees.
  const QImage image = m_picture->pixmap().toImage();
  // Any pixel counts, including row 0 and column 0.
  if (image.rect().contains(at)) setSwatch(image.pixelColor(at));
}

void ColourChooser::dragPicture(QPoint at) {
  m_list->setCurrentIndex(-1);
  const QImage image = m_picture->pixmap().toImage();
  // Stricter than a press: a drag at (0, 40) is ignored where a press there picks.
  const bool strictlyInside =
      at.x() > 0 && at.x() < image.width() && at.y() > 0 && at.y() < image.height();
  if (strictlyInside) setSwatch(image.pixelColor(at));
}

void ColourChooser::choose(int listPosition) {
  // Out-of-range positions, including -1, change nothing.
  if (listPosition < 0 || listPosition >= m_list->count()) return;
  m_list->setCurrentIndex(listPosition);
  setSwatch(m_list->itemData(listPosition).value<QColor>());
}

bool ColourChooser::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (watched == m_picture && (press || event->type() == QEvent::MouseMove)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (press)
      pressPicture(mouse->position().toPoint());
    else if (mouse->buttons() != Qt::NoButton)
      dragPicture(mouse->position().toPoint());
    else
      m_list->setCurrentIndex(-1);  // any move over the picture leaves the named colours
  }
  // Events still go on to the base class.
  return QDialog::eventFilter(watched, event);
}

void ColourChooser::accept() {
  // Result is set only here.
  m_color = platform::fromQRgb(m_swatch.rgb());
  Result = true;
  QDialog::accept();
}

}  // namespace wz
