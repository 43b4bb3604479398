/*
 * Builds the ten-character catalogue keys for an old pattern's thread numbers and finds them in a
 * catalogue. A key is the maker's code plus the number right-aligned in seven characters.
 * wzwThreadKeys swaps in the numbers listed in Substitutes, keeping the own key as a second try
 * only where oldIsFallback is set. findWzwThread then scans the entries in order.
 */
#include "wzw_threads.h"

#include "thread_catalogue.h"

namespace wz {

namespace {

// Three-letter code plus seven characters of number gives the 10 of a key.
constexpr int KeyLength = 10, NumberLength = 11, NumberWidth = 7;

struct Substitute {
  const char* old;
  const char* now;
  bool oldIsFallback;  // a catalogue without `now` may still number it `old`
};
// Numbers the older product used for threads the catalogues number otherwise.
// DMC's old numbers mean other threads in today's catalogues, so they never
// fall back.
constexpr Substitute Substitutes[] = {
    {"DMC      1", "DMC   5200", false},
    {"DMC      0", "DMC    310", false},
    {"ANC      1", "ANC    406", true},
};

// Anchor 406 gives "ANC" + "    406" = "ANC    406".
QString ownKey(WzwMaker maker, int16_t number) {
  return wzwMakerCode(maker) + QStringLiteral("%1").arg(number, NumberWidth);
}

}  // namespace

// One more than the enum value, so DMC is catalogue 1; wzwMakerName subtracts it back to index
// catalogueTable.
int wzwCatalogueNumber(WzwMaker maker) { return int(maker) + 1; }

QString wzwMakerName(WzwMaker maker) {
  return QString::fromLatin1(catalogueTable()[std::size_t(wzwCatalogueNumber(maker) - 1)].tab);
}

std::optional<WzwMaker> wzwMakerNamed(const QString& name) {
  for (WzwMaker maker : WzwMakers)
    if (name.compare(wzwMakerName(maker), Qt::CaseInsensitive) == 0) return maker;
  return std::nullopt;
}

QString wzwMakerCode(WzwMaker maker) {
  switch (maker) {
    case WzwMaker::Anchor:
      return QStringLiteral("ANC");
    case WzwMaker::Madeira:
      return QStringLiteral("MAD");
    case WzwMaker::DMC:
      break;
  }
  return QStringLiteral("DMC");
}

QString wzwThreadKey(WzwMaker maker, int16_t number) {
  return wzwThreadKeys(maker, number).front();
}

QStringList wzwThreadKeys(WzwMaker maker, int16_t number) {
  const QString key = ownKey(maker, number);
  for (const Substitute& s : Substitutes) {
    if (key != QLatin1String(s.old)) continue;
    // Anchor 1 is tried as "ANC    406" first, then as "ANC      1".
    if (s.oldIsFallback) return {QLatin1String(s.now), key};
    return {QLatin1String(s.now)};
  }
  return {key};
}

std::optional<FoundThread> findWzwThread(const ThreadCatalogue& catalogue, const QString& key) {
  for (const CatalogueThread& entry : catalogue.threads) {
    const QString text = entry.text();
    // The first entry matching wins, so a later entry with the same key is never found.
    if (text.left(KeyLength) == key)
      return FoundThread{text.left(NumberLength).trimmed(), text.mid(NumberLength).trimmed(),
                         entry.colour};
  }
  return std::nullopt;
}

}  // namespace wz
