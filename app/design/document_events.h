// The design document's announcement of its changes, for what shows them.
// Every write of an announced field announces once, and only when the value
// changed; the writes inside a DocumentBurst announce once each kind, when
// the outermost burst on the same events ends, so a load that rewrites the
// whole document shows it once.
#pragma once

#include <QObject>
#include <optional>

#include "palette_events.h"

namespace wz::design {

// What one announcement is about.
enum class DocumentAspect {
  HolesPerInch,
  Colours,  // the cloth colour (palette index 0) or the grid colour
  Texts,    // the comments or the footers
  Collections,
  ChangedMark,
  FileName,
  CurrentThread,
};

class DocumentEvents : public QObject {
  Q_OBJECT
 public:
  // The aspect's signal now, or at the end of the bursts under way.
  void announce(DocumentAspect aspect);
  // The design view has just been drawn whole: a colour or collection change
  // announced before, in the burst under way, is already shown.
  void drawingShown();

 signals:
  void holesPerInchChanged();
  void coloursChanged();
  void textsChanged();
  void collectionsChanged();
  void changedMarkChanged();
  void fileNameChanged();
  void currentThreadChanged();
  // After coloursChanged or collectionsChanged: the design view must be drawn
  // again. Once for a burst that changed both.
  void drawingChanged();

 private:
  friend class DocumentBurst;
  void emitNow(DocumentAspect aspect);
  void emitPending();
  int m_bursts = 0;
  unsigned m_pending = 0;  // one bit an aspect
  bool m_drawingPending = false;
};

// Holds back the document's announcements and the palette's (a load changes
// both) until the outermost burst ends.
class DocumentBurst {
 public:
  explicit DocumentBurst(DocumentEvents& events);
  ~DocumentBurst();
  DocumentBurst(const DocumentBurst&) = delete;
  DocumentBurst& operator=(const DocumentBurst&) = delete;

 private:
  DocumentEvents& m_events;
  std::optional<PaletteBurst> m_palette;
};

}  // namespace wz::design
