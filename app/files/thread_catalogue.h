// The thread catalogues: ten read-only lists of real threads (number, name,
// colour), one file each in THREADS/ as "<catalogue name>.Threads". They are
// read once at start-up into this model, which the thread box, the palette
// commands and the imports read; list widgets only show it.
//
// A catalogue file is text, one record a line: number, name, colour (decimal,
// red in the low byte), fields read as palette files read theirs. A record
// numbered "STOP" or empty ends the list, as does the end of the file.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace wz {

class DataPlaces;

struct CatalogueThread {
  QString number;  // as stored: padded to ten characters ("DMC    310")
  QString name;
  int32_t colour = 0;  // 24-bit, red in the low byte

  // The list entry's text: the number, a space and the name.
  QString text() const { return number + ' ' + name; }
  // The number without the blanks around it ("DMC    310" stays so, a plain
  // "         1" becomes "1"): the number a palette entry gets.
  QString trimmedNumber() const { return number.trimmed(); }
};

// One row of the catalogue table; `number` counts from 1.
struct CatalogueInfo {
  int number;
  const char* tab;       // the tab's caption, in English (see catalogueCaption)
  const char* listName;  // the list control's name
  const char* fileName;  // without folder and extension
};

constexpr int CatalogueCount = 10;
const std::array<CatalogueInfo, CatalogueCount>& catalogueTable();
// The catalogue's tab caption in the user's language.
QString catalogueCaption(const CatalogueInfo& info);

// A user's catalogue is outside input: longer lists are cut here.
constexpr int MaxCatalogueThreads = 5000;
constexpr int MaxThreadNumberLength = 10;

struct ThreadCatalogue {
  std::vector<CatalogueThread> threads;
  int skipped = 0;  // records refused (number too long) or beyond the cap
  QString path;     // the file read; empty when there was none
};

// Reads one catalogue file; a missing file gives an empty catalogue.
ThreadCatalogue readCatalogueFile(const QString& path);

class ThreadCatalogues {
 public:
  // Where the ten catalogues come from: each from the user's THREADS/ folder
  // when it holds that file, else from the program's. Nothing is read yet.
  void load(const DataPlaces& places);
  // `number` 1..10, as in catalogueTable(), read at its first use; an empty
  // catalogue otherwise.
  const ThreadCatalogue& catalogue(int number) const;

 private:
  QString m_userFolder, m_appFolder;
  mutable std::array<std::optional<ThreadCatalogue>, CatalogueCount> m_catalogues;
  ThreadCatalogue m_none;
};

// Entry text colour on a thread's colour: white on dark colours (the mean of
// red, green and blue, in whole numbers, at most 90), else black.
bool whiteTextOn(int32_t colour);

}  // namespace wz
