#include "design_view_host.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

#include "action_bar.h"
#include "command_context.h"
#include "design_pipeline.h"
#include "design_view.h"
#include "prompter.h"
#include "tool_selection.h"

namespace wz {

void DesignViewHost::redrawDesign() { m_shell.RedrawDesign(); }
// Grid lines come back over painted cells; backstitches, knots and beads stay
// on top of them, as a full redraw draws them.
void DesignViewHost::drawGridLines() {
  m_pipeline.DrawGridLines();
  m_pipeline.DrawOverlays();
}

void DesignViewHost::showInfoText(const QString& text, int) { ShowInfoText(m_bar, text); }

void DesignViewHost::setRubberBand(const editor::RubberBand& band) { m_view.setRubberBand(band); }

void DesignViewHost::drawMarkPreview(double x, double y, bool bead) {
  m_pipeline.drawMarkPreview(x, y, bead);
}

void DesignViewHost::selectTool(int tool) { m_shell.selectTool(tool); }

// A new change makes the redo file stale.
void DesignViewHost::undoStored() {
  for (platform::Tool* undo : m_bar.tools(QStringLiteral("btnUndo"))) undo->setEnabled(true);
  for (platform::Tool* redo : m_bar.tools(QStringLiteral("mnuRedo"))) redo->setEnabled(false);
}

void DesignViewHost::setBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void DesignViewHost::setGhost(const editor::GhostOverlay& ghost) { m_view.setGhost(ghost); }

// The menu's commands arrive through the tool bar control, as any click on
// one of its tools does.
void DesignViewHost::popUpAreaMenu() {
  const platform::Band* band = m_bar.band(QStringLiteral("popArea"));
  if (!band || !band->menu()) return;
  prompter().popUpMenu(*band->menu(), QCursor::pos());
}

}  // namespace wz
