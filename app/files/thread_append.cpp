#include "thread_append.h"

#include <QCoreApplication>

#include "engine.h"
#include "engine_text.h"
#include "engine_values.h"
#include "palette_file.h"
#include "prompter.h"
#include "thread_catalogue.h"

namespace wz {

namespace {

using eng::v16;
using eng::v32;

constexpr int16_t NewThreadStrands = 2;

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
  for (int i = 1; i <= eng::GetMaxPal(); ++i)
    if (eng::palNumber(i) == number) return true;
  return false;
}

AppendOutcome appendCatalogueThread(const CatalogueThread& thread) {
  const QString number = thread.trimmedNumber();
  if (paletteHasNumber(number) && !addAgain(number)) return AppendOutcome::Skipped;
  if (eng::GetMaxPal() >= MaxThreads) {
    showPaletteFull();
    return AppendOutcome::Full;
  }
  const int j = eng::GetMaxPal() + 1;
  eng::SetMaxPal(v16(j));
  eng::setPalName(j, thread.name.trimmed());
  eng::SetPalColor(v16(j), v32(thread.colour));
  eng::SetPalSymbolColor(v16(j), v32(thread.colour));
  int16_t strands = NewThreadStrands;
  eng::SetPalStrands(v16(j), &strands);
  eng::setPalNumber(j, number);
  eng::setPalInfo(j, QString());
  eng::SetPalSymbol(v16(j), v16(nextUnusedSymbol()));
  return AppendOutcome::Appended;
}

}  // namespace wz
