/*
 * Draws one recorded page on white paper at a zoom, with a desk-coloured rim and a drop shadow;
 * showPage stores the page and zoom, resizes to the paper plus rim and repaints, and paintEvent
 * scales the painter to twips before replaying the page.
 */
#include "page_preview.h"

#include <QPainter>

#include "page_replay.h"

namespace wz::print {

namespace {
constexpr int Rim = 12;  // pixels of desk round the paper
}

PagePreview::PagePreview(const PrintDocument& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
  setObjectName(QStringLiteral("picPage"));
}

void PagePreview::showPage(int page, int zoom) {
  m_page = page;
  m_zoom = zoom;
  resize(sizeHint());
  update();
}

// Twips are 1440 to the inch, so at 100 % on a 96 dpi screen one twip is 96 / 1440 ≈ 0.067 px and
// an A4 width of 11906 twips is about 794 px.
double PagePreview::scale() const { return m_zoom / 100.0 * logicalDpiX() / 1440.0; }

QSize PagePreview::sizeHint() const {
  const PageGeometry g = m_doc.page();
  return {static_cast<int>(g.width * scale()) + 2 * Rim,
          static_cast<int>(g.height * scale()) + 2 * Rim};
}

void PagePreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Dark));
  const PageGeometry g = m_doc.page();
  const QRectF paper(Rim, Rim, g.width * scale(), g.height * scale());
  p.fillRect(paper.translated(4, 4), Qt::darkGray);
  p.fillRect(paper, Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(Rim, Rim);
  p.scale(scale(), scale());
  p.setClipRect(QRectF(0, 0, g.width, g.height));
  // replayPage counts from 0 and draws nothing for index -1, so page 0 leaves bare paper.
  replayPage(m_doc, m_page - 1, p);
}

}  // namespace wz::print
