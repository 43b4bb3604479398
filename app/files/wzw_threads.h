// Finding an old pattern's threads in a catalogue. Old patterns stored only
// the maker's number of each thread; the user names the maker, and each
// number is looked up by the ten-character key the catalogues begin their
// entries with ("DMC    310").
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace wz {

struct ThreadCatalogue;

// The makers an old pattern may use, in the order the import offers them.
enum class WzwMaker { DMC = 0, Anchor = 1, Madeira = 2 };

// The makers in the order the import offers them; frmWZW preselects the
// first.
constexpr WzwMaker WzwMakers[] = {WzwMaker::DMC, WzwMaker::Anchor, WzwMaker::Madeira};

// The maker's name as the thread box lists its catalogue ("Anchor").
QString wzwMakerName(WzwMaker maker);
// The maker of that name, in any case; nothing for a maker whose threads an
// old pattern cannot use.
std::optional<WzwMaker> wzwMakerNamed(const QString& name);

// The catalogue's number (as in catalogueTable()) and the maker code its
// keys begin with.
int wzwCatalogueNumber(WzwMaker maker);
QString wzwMakerCode(WzwMaker maker);

// The maker code and the number right-aligned in seven characters. Three old
// numbers stand for others: DMC 1 is DMC 5200, DMC 0 is DMC 310 and Anchor 1
// is Anchor 406.
QString wzwThreadKey(WzwMaker maker, int16_t number);

// The keys to look for, in order: wzwThreadKey, then, for Anchor 1, the
// thread's own key, since Anchor catalogues may hold 1 and lack 406.
QStringList wzwThreadKeys(WzwMaker maker, int16_t number);

struct FoundThread {
  QString number;  // the entry's first 11 characters, trimmed
  QString name;    // the rest after them, trimmed
  int32_t colour = 0;
};

// The first entry whose text begins with `key`.
std::optional<FoundThread> findWzwThread(const ThreadCatalogue& catalogue, const QString& key);

}  // namespace wz
