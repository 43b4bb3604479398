#include "full_view.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "back_stitches.h"
#include "design_engine.h"
#include "engine.h"
#include "grid.h"
#include "palette.h"
#include "platform/surface.h"
#include "platform/whole_file.h"
#include "prompter.h"

namespace wz {

namespace {

// The most of the picture the window shows at once; a larger design scrolls.
constexpr QSize LargestViewPort(640, 480);

int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// One axis of the jump: the clicked cell goes to the middle of the view,
// unless that would put the view past either edge of the design.
int originAlong(double click, int view, int bounds) {
  // Far-off or broken clicks must not overflow the conversion below.
  const double at = std::isfinite(click) ? std::clamp(click, -1e6, 1e6) : 0.0;
  const int cell = static_cast<int>(std::floor(at));
  const int half = roundHalfEven(view / 2.0);
  int first = cell < half ? 0 : cell - half;
  if (first + view > bounds) first = bounds - view;
  // A view larger than the design would otherwise start before its first cell.
  return std::clamp(first, 0, std::max(0, bounds - view));
}

}  // namespace

QImage designPicture(const BackStitches& stitches) {
  const int width = design::grid().width(), height = design::grid().height();
  if (width <= 0 || height <= 0) return {};
  const platform::SurfaceHandle handle = platform::createSurface(width, height);
  platform::Surface* surface = platform::surfaceFor(handle);
  if (!surface) return {};
  // The miniature renderer ignores the view origin and paints only Color1,
  // which the block renderer would not do for split cells at one pixel.
  int32_t dc = handle;
  eng::Render(&dc);
  stitches.Draw(handle, design::threadLook(), 1, 0, 0, 1.0f);
  QImage picture = surface->image().copy();
  platform::releaseSurface(handle);
  return picture;
}

bool saveDesignPicture(const QImage& picture, const QString& path, QString* reason) {
  const auto fail = [reason](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  if (picture.isNull()) return fail(FullView::tr("the design is empty"));
  if (path.isEmpty()) return fail(FullView::tr("no file name"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  QImageWriter writer(&file, "BMP");
  if (!writer.write(picture)) {
    file.cancelWriting();
    return fail(writer.errorString());
  }
  // The last buffered bytes are checked before the rename: a full disc
  // keeps the old file.
  if (!platform::commitWhole(file)) return fail(file.errorString());
  return true;
}

QPoint fullViewOrigin(QPointF click, int viewCols, int viewRows, int boundsX, int boundsY) {
  return {originAlong(click.x(), viewCols, boundsX), originAlong(click.y(), viewRows, boundsY)};
}

QPoint fullViewPosition(QSize screen, QSize window) {
  return {roundHalfEven((screen.width() - window.width()) / 2.0),
          roundHalfEven((screen.height() - window.height()) / 3.0)};
}

FullView::FullView(const QImage& picture, QSize viewCells, QWidget* parent)
    : QDialog(parent), m_picture(picture), m_viewCells(viewCells) {
  setObjectName("preview");
  setWindowTitle(tr("Full View of Chart"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  m_label =
      new QLabel(tr("Click anywhere on the image to jump straight to that area in design mode."));
  m_label->setObjectName("Label1");
  QFont regular = m_label->font();
  regular.setBold(false);
  m_label->setFont(regular);

  m_pic = new QLabel;
  m_pic->setObjectName("Pic");
  m_pic->setPixmap(QPixmap::fromImage(m_picture));
  m_pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pic->setFixedSize(m_picture.size());
  m_pic->setCursor(Qt::CrossCursor);
  m_pic->installEventFilter(this);

  m_viewPort = new QScrollArea;
  m_viewPort->setObjectName("vsViewPort1");
  m_viewPort->setWidget(m_pic);
  m_viewPort->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Just big enough for the picture, up to the largest the window allows;
  // a scroll bar along one side takes room the other side then has to give.
  const int frame = 2 * m_viewPort->frameWidth();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_viewPort);
  QSize view = m_picture.size() + QSize(frame, frame);
  const bool wide = view.width() > LargestViewPort.width();
  const bool tall = view.height() > LargestViewPort.height();
  if (wide) view.rheight() += bar;
  if (tall) view.rwidth() += bar;
  m_viewPort->setFixedSize(view.boundedTo(LargestViewPort));

  m_save = new QPushButton(tr("Save"));
  m_save->setObjectName("Command2");
  m_close = new QPushButton(tr("Close"));
  m_close->setObjectName("Command1");
  connect(m_save, &QPushButton::clicked, this, [this] { save(); });
  connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_save);
  buttons->addWidget(m_close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_label);
  layout->addWidget(m_viewPort, 0, Qt::AlignHCenter);
  layout->addLayout(buttons);
  // A fixed border: the window is as big as what it holds, never resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();

  const QScreen* shown = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (shown) {
    const QRect area = shown->geometry();
    move(area.topLeft() + fullViewPosition(area.size(), size()));
  }
}

void FullView::setCaptions(const QString& window, const QString& close) {
  setWindowTitle(window);
  m_close->setText(close);
}

void FullView::clickPicture(QPointF at) {
  m_chosen = fullViewOrigin(at, m_viewCells.width(), m_viewCells.height(), m_picture.width(),
                            m_picture.height());
  accept();
}

bool FullView::save() {
  if (!m_askFileName) return false;
  const QString path = m_askFileName();
  if (path.isEmpty()) return false;
  QString reason;
  if (saveDesignPicture(m_picture, path, &reason)) return true;
  showMessage(tr("An error occured while saving!\n%1: %2").arg(path, reason), MsgIcon::None);
  return false;
}

bool FullView::eventFilter(QObject* watched, QEvent* event) {
  // On the release, not the press: closing on the press would hand the
  // release to the design view underneath, where a drawing tool would act on it.
  if (watched == m_pic && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QRectF picture(QPointF(0, 0), QSizeF(m_pic->size()));
    // A press on the picture dragged off it and let go elsewhere picks nothing.
    if (mouse->button() == Qt::LeftButton && picture.contains(mouse->position())) {
      clickPicture(mouse->position());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace wz
