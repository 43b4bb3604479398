// The stretch of the design for knitting tension.
#include <QCoreApplication>

#include "busy_window.h"
#include "command_registry.h"
#include "editor.h"
#include "grid.h"
#include "knit_dialog.h"
#include "knit_stretch.h"
#include "prompter.h"

namespace wz {

namespace {

// A design can be at most 999 rows high, so a stretch that would pass that
// loses the design's bottom rows with their stitches: the user decides.
bool cutAccepted(const editor::KnitRows& rows, float ratio) {
  const QString text =
      QCoreApplication::translate(
          "wz::Commands",
          "Stretched by %1, this design would be more than %2 rows high, the most a design can "
          "have.\nEverything below row %3 of the design (stitches, backstitches, knots and "
          "beads) would be lost.\n\nStretch the design all the same?")
          .arg(QString::number(double(ratio), 'g', 4))
          .arg(editor::MostKnitRows)
          .arg(rows.lastSource() + 1);
  return prompter().message(text, DefaultTitle, MsgIcon::Exclamation, MsgButtons::YesNo) ==
         MsgAnswer::Yes;
}

void convertForKnitting(CommandContext& c) {
  KnitDialog dialog(c.window);
  prompter().showModal(dialog);
  if (dialog.m_Modalresult != KnitDialog::Converted) return;
  const editor::KnitRows rows(design::grid().height(), dialog.m_ratio);
  if (rows.cutsRows() && !cutAccepted(rows, dialog.m_ratio)) return;
  {
    BusyWindow busy(c.window);
    editor::stretchDesignForKnitting(c.editor, rows);
  }
}

}  // namespace

void registerKnittingCommands(CommandRegistry& r) {
  r.add("mnuKnitConvert", [](CommandContext& c, const QString&) { convertForKnitting(c); });
}

}  // namespace wz
