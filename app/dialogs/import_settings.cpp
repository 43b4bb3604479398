/*
 * Moves the import wizard's six remembered values between the settings store and the wizard:
 * reading turns the stored texts into numbers, and writing stores the field texts as they stand.
 */
#include "import_settings.h"

namespace wz {

ImportSettings readImportSettings() {
  ImportSettings s;
  // The count is rounded halves to even before it becomes a float, so a stored 14.5 reads as 14.
  s.hpi = float(roundToEven(settings::number(settings::HolesPerInch)));
  s.margin = settings::whole(settings::ImportMargin);
  s.stitchesX = settings::whole(settings::StitchesX);
  s.stitchesY = settings::whole(settings::StitchesY);
  s.threads = settings::whole(settings::Threads);
  s.threadIndex = settings::whole(settings::ThreadIndex);
  return s;
}

void writeImportSettings(const ImportSettingTexts& t) {
  settings::write(settings::HolesPerInch, t.hpi);
  settings::write(settings::ImportMargin, t.margin);
  settings::write(settings::StitchesX, t.stitchesX);
  settings::write(settings::StitchesY, t.stitchesY);
  settings::write(settings::Threads, t.threads);
  settings::write(settings::ThreadIndex, t.threadIndex);
}

}  // namespace wz
