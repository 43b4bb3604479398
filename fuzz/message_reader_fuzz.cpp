// libFuzzer harness for the message file reader. WZSTUDIO.TXT sits in the
// program's folder, where users translate and edit it, so the reader must
// take every byte string without touching memory outside it.
//
// Beyond not crashing: a file of at least MinimumFileBytes loads, a shorter
// one does not, and a loaded file gives line 65 + N as message N and line
// 54 as the full-view caption, without their line ends.
#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdlib>

#include "fuzz_temp.h"
#include "message_file.h"

namespace {

constexpr int CaptionLine = 54, FirstMessageLine = 65;

// Line `number` (from 1) of the bytes, without its line end; empty past the
// end.
QString line(const QList<QByteArray>& lines, int number) {
  if (number > lines.size()) return {};
  QByteArray text = lines[number - 1];
  while (text.endsWith('\r')) text.chop(1);
  return QString::fromLatin1(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = wz::fuzz::tempFolder();
  wz::fuzz::writeFile(folder / "WZSTUDIO.TXT", data, size);
  wz::MessageTable table;
  const auto result = table.load(QString::fromStdString(folder.string()) + '/');
  const bool longEnough = size >= std::size_t(wz::MessageTable::MinimumFileBytes);
  if ((result == wz::MessageTable::LoadResult::Loaded) != longEnough) std::abort();
  if (!longEnough) return 0;
  QList<QByteArray> lines =
      QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
  if (lines.last().isEmpty()) lines.removeLast();  // what follows the last line end
  if (table.fullViewCaption() != line(lines, CaptionLine)) std::abort();
  for (int n = 0; n < wz::MessageTable::Count; ++n)
    if (table.text(n) != line(lines, FirstMessageLine + n)) std::abort();
  return 0;
}
