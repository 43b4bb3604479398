#include "studio_settings.h"

#include <QCoreApplication>

#include "engine_text.h"

namespace wz::print {

QStringList styleNames() {
  return {QCoreApplication::translate("wz::print", "Colour Blocks"),
          QCoreApplication::translate("wz::print", "Black Symbols on White"),
          QCoreApplication::translate("wz::print", "Colour Symbols on White"),
          QCoreApplication::translate("wz::print", "Black symbols on Colour"),
          QCoreApplication::translate("wz::print", "Stitches")};
}

const CheckSetting CheckSettings[11] = {
    {"optPrintfull", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Full Stitches"),
     &StudioSettings::optPrintfull},
    {"optPrintHalf", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Half Stitches"),
     &StudioSettings::optPrintHalf},
    {"optPrintBack", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Backstitch"),
     &StudioSettings::optPrintBack},
    {"optPrintFrench", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "French Knots/Beads"),
     &StudioSettings::optPrintFrench},
    {"optPrintGrid", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Grid lines"),
     &StudioSettings::optPrintGrid},
    {"optCentre", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Centre lines"),
     &StudioSettings::optCentre},
    {"optPageBorder", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Page Border"),
     &StudioSettings::optPageBorder},
    {"optFooter", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Footer"),
     &StudioSettings::optFooter},
    {"optKey", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Key on each page"),
     &StudioSettings::optKey},
    {"optHeader", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Header"),
     &StudioSettings::optHeader},
    {"optFullKey", QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Separate Key at End"),
     &StudioSettings::optFullKey},
};

int storedPosition(const QString& text, int count, int fallback) {
  if (text.isEmpty() || text.startsWith(QLatin1Char(' '))) return fallback;
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok && n >= 0 && n < count ? n : fallback;
}

StudioSettings readStudioSettings() {
  StudioSettings s;
  s.style = storedPosition(eng::setting(PrintStyleKey), StyleCount, s.style);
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
