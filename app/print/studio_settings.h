// The print studio's choices kept between sessions: the style and size list
// positions and the check boxes, stored under the controls' names.
#pragma once

#include <QString>
#include <QStringList>

#include "settings_names.h"

namespace wz::print {

// The five chart styles' names, in their order.
constexpr int StyleCount = 5;
QStringList styleNames();
inline const QStringList SquaresPerInch = {
    QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),
    QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("12"),
    QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("20")};

struct StudioSettings {
  int style = 1;  // position in styleNames()
  int size = 4;   // position in SquaresPerInch ("8")
  bool optHeader = true, optPageBorder = true, optKey = false, optCentre = true,
       optPrintGrid = true, optPrintBack = true, optPrintHalf = true, optPrintfull = true,
       optPrintFrench = true, optFooter = true, optFullKey = true;

  int squaresPerInch() const { return SquaresPerInch.at(size).toInt(); }
};

// Each check box with its stored setting, whose name is also the box's
// name, for reading, writing and building the window.
struct CheckSetting {
  const settings::Setting* stored;
  const char* caption;
  bool StudioSettings::*value;
};
extern const CheckSetting CheckSettings[11];

// A value that is missing, empty, begins with a space, is not a number or
// lies outside its list keeps its default: a stored list position out of
// range must never reach the cell size.
StudioSettings readStudioSettings();
void writeStudioSettings(const StudioSettings& s);

}  // namespace wz::print
