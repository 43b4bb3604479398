/*
 * Works out the thread each key entry needs and builds the shopping-list table from it. threadNeed
 * turns stitch counts into one strand's length in centimetres. It then adds the waste of each
 * needleful's start, multiplies by the strands, and divides by the skein length that
 * usableSkeinMetres finds from the thread number's maker prefix. shoppingTable gives one row per
 * entry that uses thread.
 */
#include "shopping_list.h"

#include <QCoreApplication>
#include <cmath>

namespace wz::print {

namespace {

constexpr double CmPerInch = 2.54;

bool usesThread(const KeyEntry& e) {
  // Entries that use no thread get no row in the list.
  return e.full + e.half + e.knots + e.beads > 0 || e.backstitchInches > 0;
}

}  // namespace

std::optional<double> usableSkeinMetres(const QString& number) {
  for (const SkeinLength& s : ShoppingModel.skeins)
    if (number.startsWith(QLatin1String(s.maker))) return s.metres;
  return std::nullopt;
}

ThreadNeed threadNeed(const KeyEntry& e, double holesPerInch) {
  const ThreadModel& m = ShoppingModel;
  ThreadNeed n;
  // A count of zero or less gives a pitch of 0, so full and half stitches add nothing and only
  // backstitch, knots and beads count.
  const double pitchCm = holesPerInch > 0 ? CmPerInch / holesPerInch : 0.0;
  n.strandCm = e.full * m.fullPitches * pitchCm + e.half * m.halfPitches * pitchCm +
               e.backstitchInches * CmPerInch * m.backstitchFactor + e.knots * m.knotCm +
               e.beads * m.beadCm;
  // Each needleful gives 45 − 7.5 = 37.5 cm usable; e.g. 75 cm of strand is 75 / 37.5 = 2
  // needlefuls, and the 1e-9 keeps a float result a hair above 2 from rounding up to 3.
  const double perNeedle = m.needlefulCm - m.startLossCm;
  n.starts = static_cast<int>(std::ceil(n.strandCm / perNeedle - 1e-9));
  const int strands = std::max(0, e.strands);
  // With 75 cm, 2 starts and 2 strands: (75 + 2 × 7.5) × 2 / 100 = 1.8 m. Negative strands count
  // as 0.
  n.metres = (n.strandCm + n.starts * m.startLossCm) * strands / 100.0;
  if (const auto skein = usableSkeinMetres(e.number)) {
    n.skeins = n.metres / *skein;
    // The same epsilon keeps an exact whole number of skeins from buying one more.
    n.toBuy = static_cast<int>(std::ceil(*n.skeins - 1e-9));
  }
  return n;
}

QString shoppingListTitle() { return QCoreApplication::translate("wz::print", "Shopping list"); }

PrintTable shoppingTable(const std::vector<KeyEntry>& entries, double holesPerInch) {
  PrintTable t;
  // Six columns in twips, the last four right-aligned, using the parser's default separators
  // U+00FF and U+00FE.
  t.columns = parseTableFormat(QStringLiteral("1100ÿ1960ÿ>700ÿ>900ÿ>800ÿ>800þ"));
  t.header = {QCoreApplication::translate("wz::print", "Number"),
              QCoreApplication::translate("wz::print", "Name"),
              QCoreApplication::translate("wz::print", "Strands"),
              QCoreApplication::translate("wz::print", "Metres"),
              QCoreApplication::translate("wz::print", "Skeins"),
              QCoreApplication::translate("wz::print", "To buy")};
  const QString unknown = QStringLiteral("—");
  for (const KeyEntry& e : entries) {
    if (!usesThread(e)) continue;
    const ThreadNeed n = threadNeed(e, holesPerInch);
    t.rows.push_back(
        {{e.number, e.name, QString::number(e.strands), QString::number(n.metres, 'f', 2),
          n.skeins ? QString::number(*n.skeins, 'f', 1) : unknown,
          n.skeins ? QString::number(n.toBuy) : unknown},
         e.index});
  }
  return t;
}

}  // namespace wz::print
