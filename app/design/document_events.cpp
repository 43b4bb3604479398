/*
 * Turns the document's writes into Qt signals, one per aspect. Outside a burst each write emits at
 * once; inside one, writes only mark their aspect pending, and the end of the outermost burst
 * emits each pending aspect once in a fixed order, followed by one drawingChanged if any of them
 * redraws the view.
 */
#include "document_events.h"

#include <utility>

namespace wz::design {

namespace {

// One bit per aspect, so repeated writes of an aspect within a burst merge into one.
unsigned bit(DocumentAspect aspect) { return 1u << static_cast<unsigned>(aspect); }

bool drawsTheView(DocumentAspect aspect) {
  return aspect == DocumentAspect::Colours || aspect == DocumentAspect::Collections;
}

// Pending aspects come out in this order, whatever order they were written in.
constexpr DocumentAspect AnnouncedOrder[] = {
    DocumentAspect::HolesPerInch,  DocumentAspect::Colours,     DocumentAspect::Texts,
    DocumentAspect::Collections,   DocumentAspect::ChangedMark, DocumentAspect::FileName,
    DocumentAspect::CurrentThread,
};

}  // namespace

void DocumentEvents::announce(DocumentAspect aspect) {
  if (m_bursts > 0) {
    m_pending |= bit(aspect);
    m_drawingPending = m_drawingPending || drawsTheView(aspect);
    return;
  }
  emitNow(aspect);
  if (drawsTheView(aspect)) emit drawingChanged();
}

void DocumentEvents::drawingShown() { m_drawingPending = false; }

void DocumentEvents::emitNow(DocumentAspect aspect) {
  switch (aspect) {
    case DocumentAspect::HolesPerInch:
      emit holesPerInchChanged();
      break;
    case DocumentAspect::Colours:
      emit coloursChanged();
      break;
    case DocumentAspect::Texts:
      emit textsChanged();
      break;
    case DocumentAspect::Collections:
      emit collectionsChanged();
      break;
    case DocumentAspect::ChangedMark:
      emit changedMarkChanged();
      break;
    case DocumentAspect::FileName:
      emit fileNameChanged();
      break;
    case DocumentAspect::CurrentThread:
      emit currentThreadChanged();
      break;
  }
}

// A subscriber may change the document again: that announces at once, as
// the burst is over.
void DocumentEvents::emitPending() {
  // Taken and cleared before emitting, so this batch is emitted exactly once.
  const unsigned pending = std::exchange(m_pending, 0u);
  const bool drawing = std::exchange(m_drawingPending, false);
  for (DocumentAspect aspect : AnnouncedOrder)
    if (pending & bit(aspect)) emitNow(aspect);
  if (drawing) emit drawingChanged();
}

DocumentBurst::DocumentBurst(DocumentEvents& events) : m_events(events) {
  ++m_events.m_bursts;
  m_palette.emplace();
}

// The palette's announcement comes first, while this burst still holds the
// cloth colour change it may bring.
DocumentBurst::~DocumentBurst() {
  m_palette.reset();
  // Only the outermost burst's end emits; nested ones just lower the count.
  if (--m_events.m_bursts == 0) m_events.emitPending();
}

}  // namespace wz::design
