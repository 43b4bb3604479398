/*
 * Keeps an RGB32 image sized to the widget in device pixels and hands it to the platform as a
 * surface. The surface's change callback turns changed image rectangles into widget update
 * regions. paintEvent copies the matching part of the image, then draws the paste preview and the
 * rubber band over it. A resize rebuilds the image, keeping its old pixels at the top-left, and
 * releases the old handle for a new one. Mouse and wheel positions are divided by cellSize and
 * emitted as fractional cells.
 */
#include "design_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/surface.h"

namespace wz {

namespace {

// Only the left and right buttons map to editor bits; any other button gives 0, which the press
// and release handlers take as no event.
int bitsOf(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= editor::LeftButton;
  if (buttons & Qt::RightButton) bits |= editor::RightButton;
  return bits;
}

// The rubber band's colour: a light cyan that shows on most threads.
const QColor RubberColour(18, 255, 255);

}  // namespace

DesignView::DesignView(QWidget* parent) : QWidget(parent) {
  setObjectName("maingrid");
  setAccessibleName(tr("Design"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the info text follows the pointer
  setFocusPolicy(Qt::ClickFocus);
  // A 1x1 white image stands in until the first resize, so the first attach() has a real image to
  // register.
  m_image = QImage(1, 1, QImage::Format_RGB32);
  m_image.fill(Qt::white);
  attach();
}

DesignView::~DesignView() { platform::releaseSurface(m_surface); }

void DesignView::attach() {
  platform::releaseSurface(m_surface);
  m_surface = platform::attachSurface(&m_image, [this](const QRect& r) {
    // Image pixels to view pixels, rounded outwards.
    const int k = pixelRatio();
    // Integer division still covers the changed area: with k = 2, image pixels 5 to 9 map to view
    // pixels 2 to 4, which show image pixels 4 to 9.
    update(QRect(QPoint(r.left() / k, r.top() / k), QPoint(r.right() / k, r.bottom() / k)));
  });
}

// qRound gives 2 at a ratio of 1.5, and 0 at a ratio below 0.5, which max lifts to 1.
int DesignView::pixelRatio() const { return std::max(1, qRound(devicePixelRatioF())); }

void DesignView::fitImage() {
  const int k = pixelRatio();
  // A view of zero width or height keeps its old image and handle.
  if (m_image.size() == size() * k || width() <= 0 || height() <= 0) return;
  QImage resized(size() * k, QImage::Format_RGB32);
  resized.fill(Qt::white);
  // Growing leaves the new area white; shrinking crops the right and bottom.
  QPainter(&resized).drawImage(0, 0, m_image);
  m_image = resized;
  attach();
}

void DesignView::resizeEvent(QResizeEvent*) { fitImage(); }

void DesignView::setCursorWhenShown(std::function<QCursor()> make) {
  m_pendingCursor = std::move(make);
  // When the view already shows, showEvent is called directly; it never reads its event, so null
  // is fine.
  if (isVisible()) showEvent(nullptr);
}

void DesignView::showEvent(QShowEvent*) {
  // The maker is cleared before it is called, so it runs once.
  if (m_pendingCursor) setCursor(std::exchange(m_pendingCursor, nullptr)());
}

void DesignView::setRubberBand(const editor::RubberBand& band) {
  if (band == m_rubber) return;
  m_rubber = band;
  update();
}

void DesignView::setGhost(const editor::GhostOverlay& ghost) {
  const QRect before = ghostRect();
  m_ghost = ghost;
  update(before.united(ghostRect()));
}

QRect DesignView::ghostRect() const {
  if (!m_ghost.shown) return {};
  return QRect(m_ghost.column * cellSize, m_ghost.row * cellSize, m_ghost.w * cellSize,
               m_ghost.h * cellSize);
}

void DesignView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // The image carries no ratio of its own (the platform's drawing on it
  // works in its pixels); its k x k pixels fill one view pixel exactly.
  const QRect r = event->rect();
  const int k = pixelRatio();
  // Event rect (10,10, 20x20) at k = 2 reads image rect (20,20, 40x40).
  p.drawImage(r, m_image, QRect(r.topLeft() * k, r.size() * k));
  if (const QRect g = ghostRect(); g.intersects(event->rect())) {
    // The clip keeps the preview inside the region being repainted.
    p.setClipRect(event->rect());
    p.drawImage(g, m_ghost.image);
    p.setClipping(false);
  }
  if (m_rubber.shape != editor::RubberBand::Shape::None) paintRubberBand(p);
}

void DesignView::paintRubberBand(QPainter& p) const {
  const double s = cellSize;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(RubberColour, m_rubber.penPixels, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QPointF a(m_rubber.x1 * s, m_rubber.y1 * s), b(m_rubber.x2 * s, m_rubber.y2 * s);
  switch (m_rubber.shape) {
    case editor::RubberBand::Shape::Box:
      p.drawRect(QRectF(a, b));
      break;
    case editor::RubberBand::Shape::Ellipse:
      p.drawEllipse(QRectF(a, b));
      break;
    case editor::RubberBand::Shape::Line:
      p.drawLine(a, b);
      break;
    case editor::RubberBand::Shape::None:
      break;
  }
}

editor::CellEvent DesignView::cellEvent(const QMouseEvent& event, int button) const {
  const QPointF at = event.position();
  // A cellSize of zero or less is treated as 1, so the division cannot fail.
  const double s = cellSize > 0 ? cellSize : 1;
  return editor::CellEvent::at(at.x() / s, at.y() / s, button, bitsOf(event.buttons()),
                               event.modifiers() & Qt::ShiftModifier);
}

void DesignView::mousePressEvent(QMouseEvent* event) {
  if (const int button = bitsOf(event->button())) emit cellPressed(cellEvent(*event, button));
}

void DesignView::mouseMoveEvent(QMouseEvent* event) {
  // Moves are always emitted, with NoButton as the changed button; held buttons still travel in
  // the bits.
  emit cellMoved(cellEvent(*event, editor::NoButton));
}

void DesignView::mouseReleaseEvent(QMouseEvent* event) {
  if (const int button = bitsOf(event->button())) emit cellReleased(cellEvent(*event, button));
}

void DesignView::focusOutEvent(QFocusEvent*) { emit focusLost(); }

// A drag in progress keeps the view it started in: its cells are view cells.
void DesignView::wheelEvent(QWheelEvent* event) {
  // The event is accepted even when it is dropped, so the wheel never reaches a parent.
  event->accept();
  if (event->buttons() != Qt::NoButton) return;
  const double s = cellSize > 0 ? cellSize : 1;
  const QPointF at = event->position();
  emit wheelTurned(event->angleDelta(), event->modifiers(), QPointF(at.x() / s, at.y() / s));
}

}  // namespace wz
