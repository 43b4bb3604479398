// The import wizard's six remembered values. Stored as text by the wizard;
// read back as numbers clamped into the ranges the wizard accepts, so a
// stored value out of range (a "0" stitch count, a margin position of 9)
// never reaches the size arithmetic.
#pragma once

#include <QString>

#include "settings_names.h"

namespace wz {

struct ImportSettings {
  float hpi = 14;       // "HolesPerInch", 4..80
  int margin = 0;       // "ImportMargin", list position 0..5
  int stitchesX = 140;  // "StitchesX", 10..999
  int stitchesY = 140;  // "StitchesY", 10..999
  int threads = 50;     // "Threads", 5..90
  int threadIndex = 1;  // "Thread Index", 0..9
};

// The six values as the fields show them, written as they stand.
struct ImportSettingTexts {
  QString hpi, margin, stitchesX, stitchesY, threads, threadIndex;
};

// Each missing (empty) value takes its default; the others are the number
// their text begins with, rounded (halves to even) and clamped.
ImportSettings readImportSettings();
void writeImportSettings(const ImportSettingTexts& texts);

using settings::roundToEven;

}  // namespace wz
