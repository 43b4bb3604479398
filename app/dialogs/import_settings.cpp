#include "import_settings.h"

#include <algorithm>
#include <cmath>

#include "engine_text.h"
#include "settings_names.h"

namespace wz {

namespace {

const QString HolesKey = QStringLiteral("HolesPerInch");
const QString MarginKey = QStringLiteral("ImportMargin");
const QString StitchesXKey = QStringLiteral("StitchesX");
const QString StitchesYKey = QStringLiteral("StitchesY");
const QString ThreadsKey = QStringLiteral("Threads");
const QString IndexKey = QStringLiteral("Thread Index");

double storedNumber(const QString& key, double fallback) {
  const QString text = eng::setting(key);
  if (text.isEmpty()) return fallback;
  return settings::decimalValue(text);
}

int storedWhole(const QString& key, int fallback, int low, int high) {
  return std::clamp(roundToEven(storedNumber(key, fallback)), low, high);
}

}  // namespace

int roundToEven(double value) {
  if (!std::isfinite(value)) return 0;
  value = std::clamp(value, -1e9, 1e9);
  return int(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

ImportSettings readImportSettings() {
  ImportSettings s;
  s.hpi = float(roundToEven(std::clamp(storedNumber(HolesKey, 14), 4.0, 80.0)));
  s.margin = storedWhole(MarginKey, 0, 0, 5);
  s.stitchesX = storedWhole(StitchesXKey, 140, 10, 999);
  s.stitchesY = storedWhole(StitchesYKey, 140, 10, 999);
  s.threads = storedWhole(ThreadsKey, 50, 5, 90);
  s.threadIndex = storedWhole(IndexKey, 1, 0, 9);
  return s;
}

void writeImportSettings(const ImportSettingTexts& t) {
  eng::setSetting(HolesKey, t.hpi);
  eng::setSetting(MarginKey, t.margin);
  eng::setSetting(StitchesXKey, t.stitchesX);
  eng::setSetting(StitchesYKey, t.stitchesY);
  eng::setSetting(ThreadsKey, t.threads);
  eng::setSetting(IndexKey, t.threadIndex);
}

}  // namespace wz
