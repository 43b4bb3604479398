/*
 * Appends a catalogue thread to the design palette, asking through the prompter before adding a
 * number the palette already holds. appendCatalogueThread checks paletteHasNumber, asks with
 * addAgain only on a match, then calls appendNew and reports Skipped, Full or Appended.
 */
#include "thread_append.h"

#include <QCoreApplication>

#include "palette.h"
#include "palette_file.h"
#include "prompter.h"
#include "thread_catalogue.h"

namespace wz {

namespace {

bool addAgain(const QString& number) {
  return prompter().message(
             QCoreApplication::translate("wz::PaletteFile", "The thread colour '") + number +
                 QCoreApplication::translate("wz::PaletteFile",
                                             "'\nalready appears in the palette.\nWould you "
                                             "like to add it again?"),
             DefaultTitle, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

}  // namespace

bool paletteHasNumber(const QString& number) {
  const design::Palette& palette = design::palette();
  // Palette entries are numbered from 1 to count, and the compare is exact.
  for (int i = 1; i <= palette.count(); ++i)
    if (palette.number(i) == number) return true;
  return false;
}

AppendOutcome appendCatalogueThread(const CatalogueThread& thread) {
  const QString number = thread.trimmedNumber();
  // The question is asked only when the number is already present; answering No leaves the palette
  // unchanged.
  if (paletteHasNumber(number) && !addAgain(number)) return AppendOutcome::Skipped;
  // appendNew returning false is taken as a full palette.
  if (!design::palette().appendNew(number, thread.name.trimmed(), thread.colour)) {
    showPaletteFull();
    return AppendOutcome::Full;
  }
  return AppendOutcome::Appended;
}

}  // namespace wz
