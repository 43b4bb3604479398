#include "palette_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <exception>

#include "palette_entry.h"
#include "palette_events.h"
#include "palette_rows.h"
#include "prompter.h"
#include "tool_state.h"

namespace wz::palette {

// The drawing surface (pic): shows the panel's picture and hands its mouse
// to the panel.
class PaletteSurface : public QWidget {
 public:
  PaletteSurface(PalettePanel& panel, QWidget* parent) : QWidget(parent), m_panel(panel) {
    setObjectName(QStringLiteral("pic"));
    setMouseTracking(true);
  }

 protected:
  // Below the rows the image holds, the surface is the panel's white.
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    const QImage& image = m_panel.image();
    p.drawImage(0, 0, image);
    const QRect below = e->rect().intersected(QRect(0, image.height(), width(), height()));
    if (!below.isEmpty()) p.fillRect(below, Qt::white);
  }
  void mousePressEvent(QMouseEvent* e) override {
    m_panel.pressAt(e->position().toPoint().y(), e->button(), e->globalPosition().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override { m_panel.hoverAt(e->position().toPoint().y()); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    emit m_panel.menuRequested(e->globalPosition().toPoint());
  }

 private:
  PalettePanel& m_panel;
};

PalettePanel::PalettePanel(QWidget* parent)
    : QWidget(parent),
      m_scrollBox(new QWidget(this)),
      m_scroll(new QScrollBar(Qt::Vertical, m_scrollBox)),
      m_surface(new PaletteSurface(*this, this)) {
  setObjectName(QStringLiteral("picListBox"));
  setAccessibleName(tr("Palette"));
  m_scrollBox->setObjectName(QStringLiteral("picScrollBox"));
  m_scroll->setObjectName(QStringLiteral("scrListBox"));
  m_scroll->setMaximum(0);
  connect(m_scroll, &QScrollBar::valueChanged, this, [this] { placeSurface(); });
  connect(&design::paletteEvents(), &design::PaletteEvents::paletteChanged, this,
          &PalettePanel::ReDrawPalette);
  placeSurface();
}

void PalettePanel::attach(editor::ToolState& tools, const QString& symbolFont) {
  m_tools = &tools;
  m_symbolFont = &symbolFont;
}

QWidget* PalettePanel::surface() const { return m_surface; }

PalettePanel::Shown PalettePanel::shownNow() const {
  Shown now{std::max(1, width() - ScrollStripWidth),
            m_tools ? m_tools->CurrentColour : 0,
            m_symbolFont ? *m_symbolFont : QString(),
            palette().color(QPalette::Button).rgb(),
            {}};
  if (m_tools)
    for (int i = 1; i <= lastThread(); ++i) now.entries.push_back(readEntry(i));
  return now;
}

RowLook PalettePanel::rowLook() const {
  RowLook look;
  look.width = m_image.width();
  look.symbolFont = symbolFace(m_symbolFont ? *m_symbolFont : QString());
  look.highlight = palette().color(QPalette::Button);
  look.strandsX = m_strandsX;
  return look;
}

// A hidden panel draws its rows when its picture is first asked for, as it
// is painted: start-up reads the palette while its window is still hidden,
// and the window appears without waiting for rows drawn behind it.
void PalettePanel::ReDrawPalette() {
  if (m_tools) keepCurrentInPalette(*m_tools);
  if (!isVisible()) {
    m_redrawDue = true;
    updateScrollRange();
    return;
  }
  if (redrawNow()) m_surface->update();
}

// Asked for as the surface paints: what is drawn now is painted now.
const QImage& PalettePanel::image() {
  if (m_redrawDue) redrawNow();
  return m_image;
}

// Every redraw of the design redraws the palette; most find it unchanged,
// and reading the entries costs far less than drawing their rows.
bool PalettePanel::redrawNow() {
  m_redrawDue = false;
  Shown now = shownNow();
  if (m_shown == now) {
    updateScrollRange();
    return false;
  }
  m_image = QImage(now.width, imageHeight(lastThread()), QImage::Format_RGB32);
  m_image.fill(Qt::white);
  RowLook look = rowLook();
  QStringList numbers;
  for (const PaletteEntry& e : now.entries) numbers << e.Number;
  // Measuring the numbers costs more than reading the entries: it waits
  // until they are known to have changed.
  m_strandsX = look.strandsX = strandsColumn(look.textFont, numbers);
  QPainter p(&m_image);
  for (int i = 1; i <= static_cast<int>(now.entries.size()); ++i) {
    look.current = i == now.current;
    drawPaletteRow(p, i, now.entries[i - 1], look);
  }
  p.end();
  m_shown = std::move(now);
  updateScrollRange();
  return true;
}

void PalettePanel::DrawSinglePalette(int i) {
  // A whole redraw that is due draws this row too.
  if (!m_tools || i < 1 || i > lastThread() || m_image.isNull() || m_redrawDue) return;
  m_shown.reset();
  growTo(i);
  QPainter p(&m_image);
  RowLook look = rowLook();
  look.current = i == m_tools->CurrentColour;
  drawPaletteRow(p, i, readEntry(i), look);
  p.end();
  m_surface->update(0, rowTop(i), m_image.width(), RowHeight);
}

// The image holds the rows in use, not room for every thread a palette may
// have: a row beyond it extends it, keeping the rows above.
void PalettePanel::growTo(int rows) {
  const int height = imageHeight(rows);
  if (height <= m_image.height()) return;
  QImage grown(m_image.width(), height, QImage::Format_RGB32);
  grown.fill(Qt::white);
  QPainter(&grown).drawImage(0, 0, m_image);
  m_image = std::move(grown);
}

void PalettePanel::pressAt(int y, Qt::MouseButton button, QPoint global) {
  try {
    const int r = rowAt(y);
    if (y >= 0 && r <= lastThread()) pick(r);
  } catch (const std::exception&) {
    showMessage(tr("error in palette listbox"));
  }
  if (button == Qt::RightButton) emit menuRequested(global);
}

void PalettePanel::pick(int thread) {
  if (!m_tools) return;
  const int old = m_tools->CurrentColour;
  m_tools->CurrentColour = static_cast<int16_t>(thread);
  DrawSinglePalette(old);
  DrawSinglePalette(thread);
  emit threadPicked(thread);
}

void PalettePanel::hoverAt(int y) {
  const int r = rowAt(y);
  m_surface->setToolTip(y >= 0 && r <= lastThread() ? threadTooltip(r) : QString());
}

// The strip takes the panel's height; the range follows it, so rows that
// a taller panel shows need no scrolling.
void PalettePanel::resizeEvent(QResizeEvent*) {
  m_scrollBox->setGeometry(0, 0, ScrollStripWidth, height());
  m_scroll->setGeometry(0, 0, ScrollStripWidth, height());
  updateScrollRange();
  if (m_image.width() != std::max(1, width() - ScrollStripWidth)) ReDrawPalette();
  placeSurface();
}

void PalettePanel::updateScrollRange() {
  m_scroll->setMaximum(paletteScrollMaximum(lastThread(), height()));
}

void PalettePanel::placeSurface() {
  m_surface->setGeometry(ScrollStripWidth, -RowHeight * m_scroll->value(),
                         std::max(1, width() - ScrollStripWidth), SurfaceHeight);
}

}  // namespace wz::palette
