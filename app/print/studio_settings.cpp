/*
 * Names the chart styles and moves StudioSettings to and from stored settings. CheckSettings pairs
 * each check box's stored setting and caption with the StudioSettings member it controls. Reading,
 * writing and building the window can then loop over one table instead of naming each flag.
 */
#include "studio_settings.h"

#include <QCoreApplication>

namespace wz::print {

// The order is the style number that drawing code tests: 0 colour blocks, 1 to 3 symbols, 4
// stitches.
QStringList styleNames() {
  return {QCoreApplication::translate("wz::print", "Colour Blocks"),
          QCoreApplication::translate("wz::print", "Black Symbols on White"),
          QCoreApplication::translate("wz::print", "Colour Symbols on White"),
          QCoreApplication::translate("wz::print", "Black symbols on Colour"),
          QCoreApplication::translate("wz::print", "Stitches")};
}

// QT_TRANSLATE_NOOP only marks captions for translation under the "wz::print::PrintStudio"
// context; they are translated where the window shows them. The eleven rows match the eleven flags
// of StudioSettings.
const CheckSetting CheckSettings[11] = {
    {&settings::OptPrintFull, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Full Stitches"),
     &StudioSettings::optPrintfull},
    {&settings::OptPrintHalf, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Half Stitches"),
     &StudioSettings::optPrintHalf},
    {&settings::OptPrintBack, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Backstitch"),
     &StudioSettings::optPrintBack},
    {&settings::OptPrintFrench, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "French Knots/Beads"),
     &StudioSettings::optPrintFrench},
    {&settings::OptPrintGrid, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Grid lines"),
     &StudioSettings::optPrintGrid},
    {&settings::OptCentre, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Centre lines"),
     &StudioSettings::optCentre},
    {&settings::OptPageBorder, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Page Border"),
     &StudioSettings::optPageBorder},
    {&settings::OptFooter, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Footer"),
     &StudioSettings::optFooter},
    {&settings::OptKey, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Key on each page"),
     &StudioSettings::optKey},
    {&settings::OptHeader, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Header"),
     &StudioSettings::optHeader},
    {&settings::OptFullKey, QT_TRANSLATE_NOOP("wz::print::PrintStudio", "Separate Key at End"),
     &StudioSettings::optFullKey},
};

StudioSettings readStudioSettings() {
  StudioSettings s;
  // s.size later indexes SquaresPerInch with at(), so the position read here decides the cell
  // size.
  s.style = settings::position(settings::PrintStyle);
  s.size = settings::position(settings::PrintSize);
  // The pointer to member picks which flag to set. A box is checked only when its stored position
  // is exactly 1; any other value reads as unchecked.
  for (const CheckSetting& c : CheckSettings) s.*c.value = settings::position(*c.stored) == 1;
  return s;
}

void writeStudioSettings(const StudioSettings& s) {
  // The list positions are stored as decimal text.
  settings::write(settings::PrintStyle, QString::number(s.style));
  settings::write(settings::PrintSize, QString::number(s.size));
  for (const CheckSetting& c : CheckSettings)
    settings::write(*c.stored, (s.*c.value) ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace wz::print
