/*
 * Small helpers that commands share: the document's file name and caption, the progress strip, and
 * a file-name look-up. Each works alone, with no shared state.
 */
#include "shell_services.h"

#include <QFileInfo>

#include "data_places.h"
#include "document.h"
#include "prompter.h"
#include "vantle_bar.h"

namespace wz {

void setChartName(editor::Document& doc, const DataPlaces& places, const QString& name) {
  if (!places.isBookmarkOrRedo(name)) doc.CurrentFileName = name;
}

QString chartCaption(const editor::Document& doc) {
  return DefaultTitle + QStringLiteral(" - ") + doc.CurrentFileName->trimmed();
}

void resetProgress(VantleBar* strip) {
  if (strip) strip->setPercentage(0);
}

void showProgress(VantleBar* strip, int16_t total, int16_t done) {
  // Both counts must be above 0, so a zero total never divides; for example, total 8 and done 2
  // give 25.
  if (strip && total > 0 && done > 0) strip->setPercentage(float(done) / float(total) * 100.0f);
}

QString fileNameOf(const QString& path) {
  const QFileInfo info(path);
  return info.exists() ? info.fileName() : QString();
}

}  // namespace wz
