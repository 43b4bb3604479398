/*
 * Removes palette threads together with the backstitches and knots that use them. This is done
 * either one thread at a time, after a Yes from the prompter, or for all unused threads in one
 * pass driven by the palette's used marks.
 */
#include "thread_removal.h"

#include <QCoreApplication>

#include "editor.h"
#include "palette.h"
#include "palette_entry.h"
#include "palette_events.h"
#include "prompter.h"

namespace wz::palette {

void MarkUsedColours(editor::Editor& editor) {
  design::palette().markUsedColours(editor.doc.DesignBackStitches, editor.doc.DesignFrenchKnots);
}

bool RemoveThread(editor::Editor& editor, int c, bool noQuestion) {
  // Indices run from 1 to lastThread(), and a one-thread palette is never emptied.
  if (lastThread() <= 1 || c < 1 || c > lastThread()) return false;
  if (!noQuestion &&
      prompter().message(
          QCoreApplication::translate("wz::palette::Commands",
                                      "Are you SURE you wish to remove this thread,\nand all the "
                                      "stitches which use it?"),
          DefaultTitle, MsgIcon::Critical, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  const auto colour = static_cast<int16_t>(c);
  editor.doc.DesignBackStitches.RemoveColourNumber(colour, true);
  editor.doc.DesignFrenchKnots.RemoveColourNumber(colour, true);
  design::palette().remove(c);
  // The paste brush holds indices from before the renumbering, so it is dropped.
  editor.tools.bSomething_To_Paste = false;
  keepCurrentInPalette(editor.tools);
  return true;
}

int removeUnusedThreads(editor::Editor& editor) {
  const design::PaletteBurst burst;
  MarkUsedColours(editor);
  int removed = 0;
  // The next thread moves into place i, with its mark.
  for (int i = 1; i <= lastThread() && lastThread() > 1;) {
    if (inUse(i))
      ++i;
    else if (RemoveThread(editor, i, true))
      ++removed;
  }
  design::palette().clearUsedMarks();
  editor.tools.CurrentColour = 1;
  return removed;
}

}  // namespace wz::palette
