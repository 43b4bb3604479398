#include "studio_settings.h"

#include "engine_text.h"

namespace wz::print {

const CheckSetting CheckSettings[11] = {
    {"optPrintfull", "Full Stitches", &StudioSettings::optPrintfull},
    {"optPrintHalf", "Half Stitches", &StudioSettings::optPrintHalf},
    {"optPrintBack", "Backstitch", &StudioSettings::optPrintBack},
    {"optPrintFrench", "French Knots/Beads", &StudioSettings::optPrintFrench},
    {"optPrintGrid", "Grid lines", &StudioSettings::optPrintGrid},
    {"optCentre", "Centre lines", &StudioSettings::optCentre},
    {"optPageBorder", "Page Border", &StudioSettings::optPageBorder},
    {"optFooter", "Footer", &StudioSettings::optFooter},
    {"optKey", "Key on each page", &StudioSettings::optKey},
    {"optHeader", "Header", &StudioSettings::optHeader},
    {"optFullKey", "Separate Key at End", &StudioSettings::optFullKey},
};

int storedPosition(const QString& text, int count, int fallback) {
  if (text.isEmpty() || text.startsWith(QLatin1Char(' '))) return fallback;
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok && n >= 0 && n < count ? n : fallback;
}

StudioSettings readStudioSettings() {
  StudioSettings s;
  s.style = storedPosition(eng::setting(PrintStyleKey), int(StyleNames.size()), s.style);
  s.size = storedPosition(eng::setting(PrintSizeKey), int(SquaresPerInch.size()), s.size);
  for (const CheckSetting& c : CheckSettings) {
    bool& value = s.*c.value;
    value = storedPosition(eng::setting(QString::fromLatin1(c.name)), 2, value ? 1 : 0) == 1;
  }
  return s;
}

void writeStudioSettings(const StudioSettings& s) {
  eng::setSetting(PrintStyleKey, QString::number(s.style));
  eng::setSetting(PrintSizeKey, QString::number(s.size));
  for (const CheckSetting& c : CheckSettings)
    eng::setSetting(QString::fromLatin1(c.name),
                    (s.*c.value) ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace wz::print
