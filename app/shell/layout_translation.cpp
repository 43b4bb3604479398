/*
 * Runs each band caption and each tool's caption and help text of a command layout through Qt's
 * translator, returning the translated copy.
 */
#include <QCoreApplication>

#include "command_layout_texts.h"

namespace wz {

namespace {

void translate(QString& text) {
  // Whitespace-only texts stay as they are and are never looked up.
  if (!text.trimmed().isEmpty())
    text = QCoreApplication::translate(CommandLayoutContext, text.toUtf8().constData());
}

}  // namespace

QList<platform::BandSpec> translatedLayout(QList<platform::BandSpec> layout) {
  for (platform::BandSpec& band : layout) {
    translate(band.caption);
    for (platform::ToolSpec& tool : band.tools) {
      translate(tool.caption);
      translate(tool.help);
    }
  }
  return layout;
}

}  // namespace wz
