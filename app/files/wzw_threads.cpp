#include "wzw_threads.h"

#include "thread_catalogue.h"

namespace wz {

namespace {

constexpr int KeyLength = 10, NumberLength = 11, NumberWidth = 7;

struct Substitute {
  const char* old;
  const char* now;
};
// Numbers the older product used for threads the catalogues number otherwise.
constexpr Substitute Substitutes[] = {
    {"DMC      1", "DMC   5200"},
    {"DMC      0", "DMC    310"},
    {"ANC      1", "ANC    406"},
};

}  // namespace

int wzwCatalogueNumber(WzwMaker maker) { return int(maker) + 1; }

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
  const QString key = wzwMakerCode(maker) + QStringLiteral("%1").arg(number, NumberWidth);
  for (const Substitute& s : Substitutes)
    if (key == QLatin1String(s.old)) return QLatin1String(s.now);
  return key;
}

std::optional<FoundThread> findWzwThread(const ThreadCatalogue& catalogue, const QString& key) {
  for (std::size_t i = 1; i < catalogue.threads.size(); ++i) {
    const CatalogueThread& entry = catalogue.threads[i];
    const QString text = entry.text();
    if (text.left(KeyLength) == key)
      return FoundThread{text.left(NumberLength).trimmed(), text.mid(NumberLength).trimmed(),
                         entry.colour};
  }
  return std::nullopt;
}

}  // namespace wz
