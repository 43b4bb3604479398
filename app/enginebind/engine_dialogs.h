// Typed calls of the engine's file-name dialogs. Paths cross as the file
// system's bytes.
#pragma once

#include <QString>

namespace wz::eng {

struct FileChoice {
  QString path;  // empty when cancelled
  bool previewTicked = false;
};

// The preview dialog of one of the engine's styles.
FileChoice getNewFileName(int style, const QString& initialDir);
// The plain dialog with the caller's filter ("Description|pattern|...").
FileChoice getFileName(const QString& initialName, const QString& filter, bool save);

}  // namespace wz::eng
