/*
 * Builds the main window's inner area and runs the drag of the splitter between the palette panel
 * and the view. The constructor creates every child widget and sets the scroll bars' fixed steps;
 * place() always puts the strip along the bottom and the panel and splitter on the left, and the
 * view, rulers, scroll bars and home button only where a placed ViewLayout says. The drag goes
 * press, move, release through the event filter on the splitter: m_dragging lets only a pressed
 * drag move or release, the drag moves only the dark bar, and the panel is resized once, on
 * release, before splitterMoved is emitted.
 */
#include "design_area.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "design_view.h"
#include "palette_panel.h"
#include "palette_rows.h"
#include "rulers.h"
#include "tool_icons.h"
#include "vantle_bar.h"
#include "view_layout.h"

namespace wz {

namespace {

// EdgeMargin keeps the dragged bar away from the window's edges; StripHeight is the bottom strip's
// height, taken off the panel and splitter.
constexpr int EdgeMargin = 60, SplitterWidth = 6, StripHeight = 10;
// Wide enough for a row's thread number, which a narrower panel cut to its maker.
int initialPanelWidth() {
  // The scroll strip plus the strands column measured in the row text font.
  return palette::PalettePanel::ScrollStripWidth + palette::strandsColumn(palette::rowTextFont());
}
constexpr double MaxPanelShare = 0.7;

}  // namespace

// The bar's left edge sits barWidth left of the clamped mouse x. With window 800 and bar 3: a = 30
// gives 57, a = 780 gives 737, a = 400 gives 397.
int splitterBarLeft(int a, int barWidth, int windowWidth) {
  if (a < EdgeMargin) return EdgeMargin - barWidth;
  if (a > windowWidth - EdgeMargin) return windowWidth - EdgeMargin - barWidth;
  return a - barWidth;
}

// The limit is 0.7 of the inner width: with innerWidth 800 a bar at 600 gives 560, one at 300
// stays 300; with 801 the limit 560.7 rounds to 561.
int splitterReleaseLeft(int barLeft, int innerWidth) {
  const double limit = MaxPanelShare * innerWidth;
  return static_cast<int>(std::lround(barLeft > limit ? limit : barLeft));
}

DesignArea::DesignArea(QWidget* parent)
    : QWidget(parent),
      view(new DesignView(this)),
      hRuler(new Ruler(Qt::Horizontal, this)),
      vRuler(new Ruler(Qt::Vertical, this)),
      hScroll(new QScrollBar(Qt::Horizontal, this)),
      vScroll(new QScrollBar(Qt::Vertical, this)),
      home(new QToolButton(this)),
      strip(new VantleBar(this)),
      palettePanel(new palette::PalettePanel(this)),
      splitter(new QWidget(this)),
      splitterBar(new QWidget(this)) {
  hScroll->setObjectName("HScroll1");
  vScroll->setObjectName("VScroll1");
  hScroll->setMaximum(170);
  vScroll->setMaximum(170);
  hScroll->setPageStep(20);
  vScroll->setSingleStep(5);
  vScroll->setPageStep(10);
  home->setObjectName("home_button");
  home->setToolTip(tr("Return to top left corner of design"));
  home->setAccessibleName(home->toolTip());
  home->setIcon(homeIcon());
  home->setIconSize(QSize(12, 12));  // fits a scroll bar's height
  strip->setObjectName("guide1");
  // The strip's own default, the button face, would hide the bar against
  // the window.
  strip->setBackColor(palette().color(QPalette::Highlight));
  strip->hide();  // until the first layout
  // The height 100 holds only until place() sets the real height.
  palettePanel->setGeometry(0, 0, initialPanelWidth(), 100);
  splitter->setObjectName("imgsplitter");
  splitter->setCursor(Qt::SizeHorCursor);
  // With this filter, the splitter's mouse and resize events reach eventFilter below.
  splitter->installEventFilter(this);
  splitterBar->setObjectName("picsplitter");
  splitterBar->setAutoFillBackground(true);
  QPalette dark = splitterBar->palette();
  dark.setColor(QPalette::Window, Qt::darkGray);
  splitterBar->setPalette(dark);
  splitterBar->hide();
}

// The strip, panel and splitter are placed even when the layout is not placed; the panel keeps its
// current width.
void DesignArea::place(const ViewLayout& layout) {
  strip->setGeometry(0, height() - StripHeight, width(), StripHeight);
  strip->show();
  palettePanel->setGeometry(0, 0, palettePanel->width(), height() - StripHeight);
  splitter->setGeometry(palettePanel->width(), 0, SplitterWidth, height() - StripHeight);
  if (!layout.placed) return;
  hScroll->setGeometry(layout.hScroll);
  vScroll->setGeometry(layout.vScroll);
  home->setGeometry(layout.home);
  view->setGeometry(layout.view);
  view->fitImage();
  hRuler->setGeometry(layout.hRuler);
  vRuler->setGeometry(layout.vRuler);
}

// x is a position in this area, so the width is measured from the panel's left and never goes
// below 0; the splitter then follows the panel's right edge.
void DesignArea::setPanelWidth(int x) {
  palettePanel->resize(std::max(0, x - palettePanel->x()), palettePanel->height());
  splitter->move(palettePanel->x() + palettePanel->width(), splitter->y());
}

void DesignArea::pressSplitter() {
  // The bar starts over the splitter at half its width and is raised above the other children
  // while dragged.
  splitterBar->setGeometry(splitter->x(), splitter->y(), splitter->width() / 2, splitter->height());
  splitterBar->show();
  splitterBar->raise();
  m_dragging = true;
}

void DesignArea::dragSplitter(int mouseX) {
  if (!m_dragging) return;
  splitterBar->move(splitterBarLeft(mouseX, splitterBar->width(), width()), splitterBar->y());
}

void DesignArea::releaseSplitter() {
  if (!m_dragging) return;
  // The bar's last position, capped at 0.7 of this area's width, becomes the panel's right edge.
  setPanelWidth(splitterReleaseLeft(splitterBar->x(), width()));
  splitterBar->hide();
  m_dragging = false;
  emit splitterMoved();
}

void DesignArea::resizeEvent(QResizeEvent*) { emit resized(); }

bool DesignArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == splitter) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        pressSplitter();
        // Returning true keeps the mouse events from reaching the splitter itself.
        return true;
      case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The mouse position comes in the splitter's coordinates and is mapped into this area's,
        // as dragSplitter expects.
        dragSplitter(splitter->mapToParent(mouse->position().toPoint()).x());
        return true;
      }
      case QEvent::MouseButtonRelease:
        releaseSplitter();
        return true;
      case QEvent::Resize:
        splitterBar->setGeometry(0, splitter->y(), splitterBar->width(), splitter->height());
        return false;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace wz
