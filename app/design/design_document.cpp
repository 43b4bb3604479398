/*
 * Attaches each announced field to the aspect its writes are reported as, and watches every
 * palette change for a new cloth colour, which is announced as a colour change.
 */
#include "design_document.h"

#include "palette.h"

namespace wz::design {

Document::Document() {
  CurrentFileName.attach(&m_events, DocumentAspect::FileName);
  ChartDirty.attach(&m_events, DocumentAspect::ChangedMark);
  for (Announced<QString>* text : {&FooterCredit, &FooterMaker, &FooterPage, &ChartComments})
    text->attach(&m_events, DocumentAspect::Texts);
  HolesPerInch.attach(&m_events, DocumentAspect::HolesPerInch);
  GridColour.attach(&m_events, DocumentAspect::Colours);
  // The events object is the connection's context, so the connection ends with the document.
  QObject::connect(&paletteEvents(), &PaletteEvents::paletteChanged, &m_events,
                   [this] { noticeCloth(); });
}

int32_t Document::clothColour() const { return palette().clothColour(); }

void Document::setClothColour(int32_t colour) { palette().setClothColour(colour); }

// Loads, Undo and the palette commands write the cloth with the rest of the
// palette: every palette change is checked for it.
void Document::noticeCloth() {
  const int32_t cloth = clothColour();
  // The first palette change always announces, since nothing was announced before; later ones
  // announce only when the cloth itself changed.
  if (m_cloth == cloth) return;
  m_cloth = cloth;
  m_events.announce(DocumentAspect::Colours);
}

void Document::clearCollections() {
  DesignBackStitches.eraseAll();
  DesignFrenchKnots.eraseAll();
  collectionsReplaced();
}

void Document::setDefaultFooters() {
  // Inside one burst the three footer writes reach subscribers as a single texts announcement.
  const DocumentBurst burst(m_events);
  FooterCredit = QStringLiteral("Created using Weftanza Studio");
  FooterMaker = QStringLiteral("by Pellinor Software");
  FooterPage = QStringLiteral("Page %d");
}

}  // namespace wz::design
