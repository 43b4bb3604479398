/*
 * Runs the engine's file dialogs through fixed byte buffers and turns their results into a
 * FileChoice, empty on cancel or on an out-of-range length.
 */
#include "engine_dialogs.h"

#include <QFile>

#include "engine.h"
#include "wze32/wze32.h"

namespace wz::eng {

FileChoice getNewFileName(int style, const QString& initialDir) {
  char buffer[wze32::FileNameBufferSize] = {};
  int32_t owner = 0, istyle = style, ticked = 0;
  const QByteArray dir = QFile::encodeName(initialDir);
  const int32_t n =
      GetNewFileName(&owner, buffer, dir.isEmpty() ? nullptr : dir.constData(), &istyle, &ticked);
  if (n <= 0 || n >= wze32::FileNameBufferSize) return {};
  return {QFile::decodeName(QByteArray(buffer, n)), ticked != 0};
}

FileChoice getFileName(const QString& initialName, const QString& filter, bool save) {
  char buffer[wze32::FileNameBufferSize] = {};
  // The starting name is cut short enough to leave the zeroed buffer's last byte as a terminator.
  const QByteArray initial = QFile::encodeName(initialName).left(wze32::FileNameBufferSize - 1);
  std::copy(initial.begin(), initial.end(), buffer);
  int16_t length = 0, isSave = save ? 1 : 0;
  GetFileName(buffer, filter.toLatin1().constData(), &length, &isSave);
  if (length <= 0 || length >= wze32::FileNameBufferSize) return {};
  return {QFile::decodeName(QByteArray(buffer, length)), false};
}

}  // namespace wz::eng
