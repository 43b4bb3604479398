/*
 * Reads thread catalogue files and serves them through ThreadCatalogues, reading each one on its
 * first request. readCatalogueFile splits each line into fields and stops at an empty or STOP
 * number. It skips over-long numbers and records past the cap, masks colours to 24 bits and pads
 * numbers to ten characters. ThreadCatalogues::load only records the user and program folders and
 * clears the cache. catalogue() reads a file on first request, preferring the user's copy, and
 * keeps it in a mutable slot, so later calls return the same object.
 */
#include "thread_catalogue.h"

#include <QCoreApplication>
#include <QFile>

#include "data_places.h"
#include "palette_file.h"
#include "platform/plain_file.h"

namespace wz {

namespace {

constexpr int32_t ColourMask = 0xFFFFFF;
constexpr int DarkMean = 90;

// Rows are in catalogue number order, so row number - 1 is catalogue number. Each holds the
// number, the translatable tab caption, the list control name and the file's base name.
const std::array<CatalogueInfo, CatalogueCount> Table = {{
    {1, QT_TRANSLATE_NOOP("wz::Catalogues", "DMC"), "DMC_List", "DMC"},
    {2, QT_TRANSLATE_NOOP("wz::Catalogues", "Anchor"), "ANC_List", "Anchor"},
    {3, QT_TRANSLATE_NOOP("wz::Catalogues", "Madeira"), "MAD_List", "Madeira"},
    {4, QT_TRANSLATE_NOOP("wz::Catalogues", "Coates"), "JPC_List", "Coates"},
    {5, QT_TRANSLATE_NOOP("wz::Catalogues", "Appleton"), "APP_List", "Appleton_Wool"},
    {6, QT_TRANSLATE_NOOP("wz::Catalogues", "Paterna"), "PAT_LIST", "Paterna_Wool"},
    {7, QT_TRANSLATE_NOOP("wz::Catalogues", "DMC Wool"), "DMCW_List", "DMC_Wool"},
    {8, QT_TRANSLATE_NOOP("wz::Catalogues", "Mill Hill Beads"), "Beads_List", "Mill Hill Beads"},
    {9, QT_TRANSLATE_NOOP("wz::Catalogues", "Anchor Tap."), "ANCW_LIST", "Anchor Tapisserie"},
    {10, QT_TRANSLATE_NOOP("wz::Catalogues", "Custom"), "CUST_LIST", "Custom"},
}};

QString fileOf(const QString& folder, const CatalogueInfo& info) {
  return folder + QStringLiteral("THREADS/") + QString::fromLatin1(info.fileName) +
         QStringLiteral(".Threads");
}

}  // namespace

const std::array<CatalogueInfo, CatalogueCount>& catalogueTable() { return Table; }

QString catalogueCaption(const CatalogueInfo& info) {
  return QCoreApplication::translate("wz::Catalogues", info.tab);
}

ThreadCatalogue readCatalogueFile(const QString& path) {
  ThreadCatalogue result;
  QFile file(path);
  // A file that does not open gives no threads and leaves path empty.
  if (!platform::openPlainFile(file)) return result;
  result.path = path;
  while (!file.atEnd()) {
    // Removing both CR and LF accepts either line ending.
    const QString line = QString::fromLatin1(file.readLine()).remove('\r').remove('\n');
    const QStringList f = readRecordFields(line);
    const QString number = f.value(0);
    // f.value(0) is empty when a line has no fields, so a blank line also ends the list; STOP is
    // compared untrimmed.
    if (number.trimmed().isEmpty() || number == QStringLiteral("STOP")) break;
    // Once the cap is reached, each further record is counted as skipped until the end of the
    // list.
    if (number.size() > MaxThreadNumberLength ||
        int(result.threads.size()) >= MaxCatalogueThreads) {
      ++result.skipped;
      continue;
    }
    // toLongLong reads values beyond int32 before masking: 4278190335 becomes 255, and -1 becomes
    // 0xFFFFFF.
    const int32_t colour = int32_t(f.value(2).toLongLong() & ColourMask);
    // Padded as the shipped catalogues are, so a user's short numbers line
    // up and every entry's text keeps the number in its first ten characters.
    result.threads.push_back({number.rightJustified(MaxThreadNumberLength), f.value(1), colour});
  }
  return result;
}

void ThreadCatalogues::load(const DataPlaces& places) {
  m_userFolder = places.writable();
  m_appFolder = places.appDir();
  for (auto& c : m_catalogues) c.reset();
}

const ThreadCatalogue& ThreadCatalogues::catalogue(int number) const {
  // Out-of-range numbers get m_none, which is never filled.
  if (number < 1 || number > CatalogueCount) return m_none;
  std::optional<ThreadCatalogue>& slot = m_catalogues[number - 1];
  if (!slot) {
    const CatalogueInfo& info = Table[number - 1];
    const QString own = fileOf(m_userFolder, info);
    // The result is cached even when empty, so a missing file is looked up only once per load.
    slot = readCatalogueFile(QFile::exists(own) ? own : fileOf(m_appFolder, info));
  }
  return *slot;
}

bool whiteTextOn(int32_t colour) {
  const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  // Integer division truncates: a sum of 270 gives 90 and white text, while 273 gives 91 and
  // black.
  return (red + green + blue) / 3 <= DarkMean;
}

}  // namespace wz
