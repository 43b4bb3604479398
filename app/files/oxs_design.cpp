/*
 * Converts between Open Cross-Stitch charts, DesignParts and the engine's design. fitOxsChart runs
 * its steps in a fixed order: cloth count, thread plan, palette, cells, lines, marks, comments;
 * each adds what it had to change to one shared Changes tally, whose phrases fittingReport turns
 * into a single message. The plan must exist before the palette and every stitch, since each
 * stitch's thread is found through plan.target. oxsChartOf, designFromEngine and designIntoEngine
 * copy in the other directions and count no changes.
 */
#include "oxs_design.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "grid.h"
#include "grid_events.h"
#include "palette.h"
#include "thread_catalogue.h"

namespace wz {

namespace {

// Width and height are cut to this many cells; stitches beyond it are counted and dropped.
constexpr int MostCells = 999;
constexpr int NumberLength = 19, NameLength = 49, InfoLength = 255, CommentsLength = 512;
constexpr int DefaultStrands = 2;
constexpr int FirstSymbol = 33, LastSymbol = 123;  // the symbol font's chart symbols
constexpr int32_t ClothWhite = 0xFFFFFF, MissingThreadColour = 0xFF00FF;
const QString SymbolFamily = QStringLiteral("Pellinor Software");
const QString Software = QStringLiteral("Weftanza Studio");

// Counts of what fitting changed, by what the user would call it.
class Changes {
 public:
  // Counts of zero or less are ignored, so a phrase appears only for something that happened; the
  // QMap keeps the phrases in text order.
  void add(const QString& what, int n = 1) {
    if (n > 0) m_counts[what] += n;
  }
  QStringList phrases() const;

 private:
  QMap<QString, int> m_counts;
};

QStringList Changes::phrases() const {
  QStringList out;
  for (auto it = m_counts.begin(); it != m_counts.end(); ++it)
    out << QCoreApplication::translate("wz::OxsDesign", "%1 %2").arg(it.value()).arg(it.key());
  return out;
}

// OXS colours are 0xRRGGBB; the engine's have red in the low byte.
int32_t swapRedBlue(int32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// Typographic marks the 8-bit code page lacks, in their plain forms.
QString plainText(const QString& text) {
  // Characters below 256 pass unchanged, these seven marks become their plain forms and any other
  // character becomes "?". Example: "Rose’s…" becomes "Rose's...", two characters longer.
  static const QHash<QChar, QString> plain = {
      {QChar(0x2013), "-"},  {QChar(0x2014), "-"},  {QChar(0x2018), "'"},  {QChar(0x2019), "'"},
      {QChar(0x201C), "\""}, {QChar(0x201D), "\""}, {QChar(0x2026), "..."}};
  QString out;
  for (const QChar c : text) {
    if (c.unicode() < 256)
      out += c;
    else
      out += plain.value(c, QStringLiteral("?"));
  }
  return out;
}

// The two changes a text of one kind may need, as the report names them.
struct TextChanges {
  const char* mapped;
  const char* cut;
};
constexpr TextChanges NumberChanges{
    QT_TRANSLATE_NOOP("wz::OxsDesign", "thread numbers mapped to the 8-bit code page"),
    QT_TRANSLATE_NOOP("wz::OxsDesign", "thread numbers cut")};
constexpr TextChanges NameChanges{
    QT_TRANSLATE_NOOP("wz::OxsDesign", "thread names mapped to the 8-bit code page"),
    QT_TRANSLATE_NOOP("wz::OxsDesign", "thread names cut")};
constexpr TextChanges InfoChanges{
    QT_TRANSLATE_NOOP("wz::OxsDesign", "thread comments mapped to the 8-bit code page"),
    QT_TRANSLATE_NOOP("wz::OxsDesign", "thread comments cut")};
constexpr TextChanges CommentsChanges{
    QT_TRANSLATE_NOOP("wz::OxsDesign", "chart comments mapped to the 8-bit code page"),
    QT_TRANSLATE_NOOP("wz::OxsDesign", "chart comments cut")};

// The text as the engine can keep it, noting a change of `what`.
QString fitText(const QString& text, int limit, Changes& changes, const TextChanges& what) {
  // Mapping comes before the length check, since "…" grows to three characters and the limit must
  // hold for the text as stored.
  QString fitted = plainText(text);
  if (fitted != text) changes.add(QCoreApplication::translate("wz::OxsDesign", what.mapped));
  if (fitted.size() > limit) {
    fitted.truncate(limit);
    changes.add(QCoreApplication::translate("wz::OxsDesign", what.cut));
  }
  return fitted;
}

// The catalogue (1..9) a maker's name or code stands for; 0 for none.
int catalogueOfMaker(const QString& maker) {
  // Looked up in lower case, so "Anchor" gives 2, "J&P Coats" 4 and "DMC Wool" 7.
  static const QHash<QString, int> makers = {
      {"dmc", 1},       {"anc", 2}, {"anchor", 2},           {"mad", 3},
      {"madeira", 3},   {"jpc", 4}, {"coates", 4},           {"coats", 4},
      {"j&p coats", 4}, {"app", 5}, {"appleton", 5},         {"pat", 6},
      {"paterna", 6},   {"dmw", 7}, {"dmc wool", 7},         {"mhb", 8},
      {"mill hill", 8}, {"ant", 9}, {"anchor tapisserie", 9}};
  return makers.value(maker.toLower(), 0);
}

// Only each entry's last word is compared, without case, so an entry " DMC 310 " matches "310";
// the first match wins.
const CatalogueThread* findInCatalogue(const ThreadCatalogue& catalogue, const QString& number) {
  for (const CatalogueThread& t : catalogue.threads) {
    const QStringList words = t.number.simplified().split(' ');
    if (words.last().compare(number, Qt::CaseInsensitive) == 0) return &t;
  }
  return nullptr;
}

PaletteThread threadOf(const OxsThread& t, const ThreadCatalogues& catalogues, Changes& changes) {
  // The last word is the number and the words before it the maker: "DMC 310" gives number "310"
  // and catalogue 1; a lone "310" has no maker, so no catalogue is searched and the file's own
  // number is kept.
  QStringList words = t.number.simplified().split(' ', Qt::SkipEmptyParts);
  const QString number = words.isEmpty() ? QString() : words.takeLast();
  const int maker = catalogueOfMaker(words.join(' '));
  const CatalogueThread* found =
      maker && !number.isEmpty() ? findInCatalogue(catalogues.catalogue(maker), number) : nullptr;
  PaletteThread p;
  p.number = found ? found->trimmedNumber() : t.number.trimmed();
  // The file's name wins whenever it is not empty; the catalogue's name only fills an empty one.
  p.name = !t.name.isEmpty() || !found ? t.name : found->name.trimmed();
  // Colour comes from the file, else the catalogue, else magenta; only the last case is counted as
  // a change.
  p.colour = t.colour ? swapRedBlue(*t.colour) : found ? found->colour : MissingThreadColour;
  if (!t.colour && !found)
    changes.add(
        QCoreApplication::translate("wz::OxsDesign", "threads without a colour shown magenta"));
  p.symbolColour = t.printColour ? swapRedBlue(*t.printColour) : p.colour;
  const int strands = t.strands.value_or(DefaultStrands);
  // A missing count becomes 2; a count of 6 becomes 3 and 0 becomes 1, both counted.
  p.strands = int16_t(std::clamp(strands, 1, 3));
  if (p.strands != strands)
    changes.add(QCoreApplication::translate("wz::OxsDesign", "strand counts brought into 1 to 3"));
  // The texts are fitted last so that catalogue numbers and names are held to the same lengths as
  // the file's.
  p.number = fitText(p.number, NumberLength, changes, NumberChanges);
  p.name = fitText(p.name, NameLength, changes, NameChanges);
  p.info = fitText(t.comments, InfoLength, changes, InfoChanges);
  return p;
}

// Which of the file's thread indices the design keeps, and where every
// other stitch's thread goes.
struct ThreadPlan {
  // Design index of kept[i] is i + 1, so this order becomes the palette order.
  std::vector<const OxsThread*> kept;  // in file order
  QHash<int, int> target;              // file index -> design index (0: the cloth)
};

// Both colours of a cell count, so a thread used only as a cell's second colour still counts as
// used; the cloth's index is counted too.
QHash<int, int> useCounts(const OxsChart& c) {
  QHash<int, int> uses;
  for (const OxsCellStitch& s : c.cells) ++uses[s.pal1], ++uses[s.pal2];
  for (const OxsLine& l : c.lines) ++uses[l.pal];
  for (const OxsMark& m : c.marks) ++uses[m.pal];
  return uses;
}

// Index 0 is the cloth; the result may be null when the file has no thread 0.
const OxsThread* clothOf(const OxsChart& c) { return c.thread(0); }

// Three stages, each returning as soon as the threads fit MaxThreads: all threads but the cloth;
// then only those some stitch, line or mark uses; then the most used. Threads dropped as unused
// are not counted, as no stitch changes. The final erase keeps file order, not use order.
std::vector<const OxsThread*> chooseKept(const OxsChart& c, Changes& changes) {
  std::vector<const OxsThread*> threads;
  for (const OxsThread& t : c.palette)
    if (t.index != 0) threads.push_back(&t);
  if (int(threads.size()) <= MaxThreads) return threads;
  const QHash<int, int> uses = useCounts(c);
  const auto unused = [&](const OxsThread* t) { return uses.value(t->index) == 0; };
  threads.erase(std::remove_if(threads.begin(), threads.end(), unused), threads.end());
  if (int(threads.size()) <= MaxThreads) return threads;
  // The most used stay; the rest are stitched in the nearest of them.
  std::vector<const OxsThread*> byUse = threads;
  // stable_sort keeps file order among equal use counts, so on a tie the earlier thread stays.
  std::stable_sort(byUse.begin(), byUse.end(), [&](const OxsThread* a, const OxsThread* b) {
    return uses.value(a->index) > uses.value(b->index);
  });
  const QSet<const OxsThread*> keep(byUse.begin(), byUse.begin() + MaxThreads);
  // Counts only used threads that lose their own colour, e.g. 5 when MaxThreads + 5 used threads
  // remain.
  changes.add(QCoreApplication::translate("wz::OxsDesign",
                                          "threads beyond 90 stitched in the nearest kept thread"),
              int(threads.size()) - MaxThreads);
  threads.erase(std::remove_if(threads.begin(), threads.end(),
                               [&](const OxsThread* t) { return !keep.contains(t); }),
                threads.end());
  return threads;
}

// The engine's measure of colour difference (GetDiff): the sum of the
// channels' differences. Kept here so fitting needs no engine.
int channelDistance(int32_t a, int32_t b) {
  int sum = 0;
  // Compares the three low bytes separately: 0x102030 against 0x102010 gives 32.
  for (int shift : {0, 8, 16}) sum += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
  return sum;
}

// Returns a design index, i + 1; the first of equally near threads wins, and a thread without a
// colour is measured as magenta on either side.
int nearestKept(const OxsThread& t, const ThreadPlan& plan) {
  int best = 1, bestDiff = INT_MAX;
  for (int i = 0; i < int(plan.kept.size()); ++i) {
    const int diff = channelDistance(t.colour.value_or(MissingThreadColour),
                                     plan.kept[i]->colour.value_or(MissingThreadColour));
    if (diff < bestDiff) bestDiff = diff, best = i + 1;
  }
  return best;
}

// Every file index gets a target: 0 for the cloth, its position for a kept thread, the nearest
// kept thread for any other. Unused dropped threads are mapped too, though nothing refers to them.
ThreadPlan planThreads(const OxsChart& c, Changes& changes) {
  ThreadPlan plan;
  plan.kept = chooseKept(c, changes);
  plan.target.insert(0, 0);
  for (int i = 0; i < int(plan.kept.size()); ++i) plan.target.insert(plan.kept[i]->index, i + 1);
  for (const OxsThread& t : c.palette)
    if (!plan.target.contains(t.index)) plan.target.insert(t.index, nearestKept(t, plan));
  return plan;
}

void fitPalette(const OxsChart& c, const ThreadPlan& plan, const ThreadCatalogues& catalogues,
                DesignParts& d, Changes& changes) {
  const OxsThread* cloth = clothOf(c);
  d.cloth = cloth && cloth->colour ? swapRedBlue(*cloth->colour) : ClothWhite;
  if (cloth && !cloth->colour)
    changes.add(QCoreApplication::translate("wz::OxsDesign", "cloth without a colour shown white"));
  QSet<int> symbols;
  for (const OxsThread* t : plan.kept) {
    PaletteThread p = threadOf(*t, catalogues, changes);
    // A thread keeps its own symbol only when it uses the program's symbol font, lies in the
    // font's chart range and no earlier kept thread took it; otherwise it gets 0 here and a free
    // one below.
    const bool ours = t->fontName == SymbolFamily && t->symbol && *t->symbol >= FirstSymbol &&
                      *t->symbol <= LastSymbol && !symbols.contains(*t->symbol);
    p.symbol = int16_t(ours ? *t->symbol : 0);
    if (ours) symbols.insert(p.symbol);
    d.palette.threads.push_back(p);
  }
  // Example: with 33 and 35 taken, the first threads without a symbol get 34, then 36. The
  // inserted symbol makes the while step past it for the next thread, and the search never goes
  // beyond LastSymbol.
  int next = FirstSymbol;  // the others get free symbols in palette order
  for (PaletteThread& p : d.palette.threads) {
    if (p.symbol) continue;
    while (symbols.contains(next) && next < LastSymbol) ++next;
    p.symbol = int16_t(next);
    symbols.insert(next);
  }
}

// Puts one stitch into its cell: halves of one direction merge; anything
// else on a stitched cell loses to what came first.
void placeStitch(design::Cell& cell, const design::Cell& s, Changes& changes) {
  // An empty cell takes the stitch whole, whatever it is.
  if (cell == design::Cell{}) {
    cell = s;
    return;
  }
  // Example: a cell {3, 0, 1} and a stitch {0, 5, 1} merge into {3, 5, 1}. A second {4, 0, 1} on
  // {3, 0, 1} has both first colours set, so the cell keeps 3 and the stitch is counted as left
  // out.
  const bool merges = cell.Direction != 0 && cell.Direction == s.Direction &&
                      (cell.Color1 == 0 || s.Color1 == 0) && (cell.Color2 == 0 || s.Color2 == 0);
  if (!merges)
    return changes.add(QCoreApplication::translate(
        "wz::OxsDesign", "stitches on an already stitched cell left out"));
  if (cell.Color1 == 0) cell.Color1 = s.Color1;
  if (cell.Color2 == 0) cell.Color2 = s.Color2;
}

// The cell a stitch of the file gives, or nothing for one left out.
std::optional<design::Cell> cellOf(const OxsCellStitch& s, const ThreadPlan& plan,
                                   Changes& changes) {
  // An index the palette lacks is not in target and reads as 0, the same as the cloth.
  const int16_t a = int16_t(plan.target.value(s.pal1)), b = int16_t(plan.target.value(s.pal2));
  // Both colours on the cloth leave the cell unstitched, with nothing counted.
  if (a == 0 && b == 0) return std::nullopt;
  switch (s.direction) {
    case 0:
      // A full stitch takes only the first colour; with the cloth there it is dropped.
      return a ? std::optional(design::Cell{a, 0, 0}) : std::nullopt;
    case 1:
      return design::Cell{a, b, 1};
    case 2:
      return design::Cell{a, b, 2};
    case 3:
      // "/" is read as a direction-2 cell with one colour, "\" below as direction 1, both counted
      // as read.
      return changes.add(QCoreApplication::translate("wz::OxsDesign", "\"/\" half stitches read")),
             design::Cell{a, 0, 2};
    case 4:
      return changes.add(QCoreApplication::translate("wz::OxsDesign", "\"\\\" half stitches read")),
             design::Cell{a, 0, 1};
    default:
      return changes.add(QCoreApplication::translate("wz::OxsDesign",
                                                     "part stitches of an unknown kind left out")),
             std::nullopt;
  }
}

void fitCells(const OxsChart& c, const ThreadPlan& plan, DesignParts& d, Changes& changes) {
  // A dense column-major grid: with height 10, cell (2, 3) is entry 23. It collects every stitch a
  // cell gets before any is written out.
  std::vector<design::Cell> grid(size_t(d.width) * size_t(d.height));
  for (const OxsCellStitch& s : c.cells) {
    // This also catches stitches beyond the chart's own smaller bounds, counted under the same
    // phrase.
    if (s.x >= d.width || s.y >= d.height) {
      changes.add(
          QCoreApplication::translate("wz::OxsDesign", "stitches beyond 999 cells cut off"));
      continue;
    }
    const std::optional<design::Cell> cell = cellOf(s, plan, changes);
    if (cell && *cell != design::Cell{})
      placeStitch(grid[size_t(s.x) * d.height + s.y], *cell, changes);
  }
  // Scanning the grid column by column yields each stitched cell once, in the order DesignParts
  // promises.
  for (int x = 0; x < d.width; ++x)
    for (int y = 0; y < d.height; ++y)
      if (const design::Cell& cell = grid[size_t(x) * d.height + y]; cell != design::Cell{})
        d.cells.push_back({int16_t(x), int16_t(y), cell});
}

QString kindName(const QString& kind, const char* fallback) {
  // An empty kind is shown as "?" in the phrase.
  return kind.isEmpty() ? QLatin1String(fallback) : kind;
}

void fitLines(const OxsChart& c, const ThreadPlan& plan, DesignParts& d, Changes& changes) {
  for (const OxsLine& l : c.lines) {
    // Each other kind gets its own phrase and count, e.g. 5 lines of kind "straight" give "5 lines
    // of kind "straight" left out".
    if (l.kind != QStringLiteral("backstitch")) {
      changes.add(QCoreApplication::translate("wz::OxsDesign", "lines of kind \"%1\" left out")
                      .arg(kindName(l.kind, "?")));
      continue;
    }
    const int16_t colour = int16_t(plan.target.value(l.pal));
    // A false return from Add is counted under the phrase for lines without length or thread.
    if (!d.lines.Add({}, float(l.x1), float(l.y1), float(l.x2), float(l.y2), colour))
      changes.add(QCoreApplication::translate("wz::OxsDesign",
                                              "backstitches without length or thread left out"));
  }
}

void fitMarks(const OxsChart& c, const ThreadPlan& plan, DesignParts& d, Changes& changes) {
  for (const OxsMark& m : c.marks) {
    const bool knot = m.kind == QStringLiteral("knot");
    // Any kind starting with "bead", such as "bead-large", is read as a plain bead and counted as
    // a sized bead.
    const bool bead = m.kind.startsWith(QStringLiteral("bead"));
    if (!knot && !bead) {
      changes.add(QCoreApplication::translate("wz::OxsDesign", "objects of kind \"%1\" left out")
                      .arg(kindName(m.kind, "?")));
      continue;
    }
    if (bead && m.kind != QStringLiteral("bead"))
      changes.add(QCoreApplication::translate("wz::OxsDesign", "sized beads read as beads"));
    const int16_t colour = int16_t(plan.target.value(m.pal));
    // The last argument tells beads (-1) from knots (0); a null result is counted as left out.
    const Knot* k = d.knots.Add({}, float(m.x), float(m.y), colour, bead ? -1 : 0);
    if (!k)
      changes.add(QCoreApplication::translate("wz::OxsDesign",
                                              "knots and beads without a thread left out"));
    else if (double(k->X) != m.x || double(k->Y) != m.y)
      changes.add(QCoreApplication::translate("wz::OxsDesign",
                                              "knots and beads moved to the half-cell raster"));
  }
}

QString commentsOf(const OxsChart& c, Changes& changes) {
  QStringList lines;
  // Only fields that are not blank become lines, e.g. title "Rose" and author "" give "Title:
  // Rose"; the join is then fitted to 512 characters.
  const std::pair<const char*, const QString*> fields[] = {{"Title", &c.title},
                                                           {"Author", &c.author},
                                                           {"Copyright", &c.copyright},
                                                           {"Instructions", &c.instructions}};
  for (const auto& [label, text] : fields)
    if (!text->trimmed().isEmpty()) lines << QLatin1String(label) + QStringLiteral(": ") + *text;
  return fitText(lines.join('\n'), CommentsLength, changes, CommentsChanges);
}

// Every count a chart holds (above 0, below 200) comes back as it went out.
float clothCount(const OxsChart& c, Changes& changes) {
  // A missing or zero count, and NaN too, falls through to 14 without a change being counted; 18
  // stays 18 and 250 becomes 199, counted.
  constexpr float Highest = 199;
  const auto count = float(c.perInch);
  if (!(count > 0)) return 14;
  // A different vertical count is only reported; the horizontal one is used either way.
  if (c.perInchY > 0 && c.perInchY != c.perInch)
    changes.add(QCoreApplication::translate(
        "wz::OxsDesign", "different vertical cloth count replaced by the horizontal"));
  if (count < 200) return count;
  changes.add(QCoreApplication::translate("wz::OxsDesign", "cloth count held to 199"));
  return Highest;
}

}  // namespace

OxsFitting fitOxsChart(const OxsChart& chart, const ThreadCatalogues& catalogues) {
  OxsFitting f;
  Changes changes;
  DesignParts& d = f.design;
  // Example: a 1200x80 chart becomes 1200 -> 999 wide and 80 high; fitCells counts the stitches
  // beyond.
  d.width = std::min(chart.width, MostCells);
  d.height = std::min(chart.height, MostCells);
  d.holesPerInch = clothCount(chart, changes);
  const ThreadPlan plan = planThreads(chart, changes);
  fitPalette(chart, plan, catalogues, d, changes);
  fitCells(chart, plan, d, changes);
  fitLines(chart, plan, d, changes);
  fitMarks(chart, plan, d, changes);
  d.comments = commentsOf(chart, changes);
  f.changes = changes.phrases();
  return f;
}

QString fittingReport(const QStringList& changes) {
  // Empty when nothing changed, so the caller can show no message at all.
  if (changes.isEmpty()) return {};
  return QCoreApplication::translate("wz::OxsDesign",
                                     "The file was fitted to this program's chart:\n") +
         changes.join('\n');
}

// The cloth becomes thread 0 and design thread n becomes index n, matching the design's colour
// indices, so cells, lines and marks copy them unchanged. Colours are swapped back to red in the
// high byte.
OxsChart oxsChartOf(const DesignParts& d, const QString& title) {
  OxsChart c;
  c.width = d.width;
  c.height = d.height;
  c.title = title;
  c.instructions = d.comments.trimmed();
  c.software = Software;
  c.softwareVersion = QStringLiteral(WZ_PROJECT_VERSION);
  c.perInch = c.perInchY = d.holesPerInch;
  OxsThread cloth;
  cloth.number = cloth.name = QStringLiteral("cloth");
  cloth.colour = swapRedBlue(d.cloth);
  c.palette.push_back(cloth);
  int index = 0;
  for (const PaletteThread& p : d.palette.threads)
    c.palette.push_back({++index, p.number, p.name, swapRedBlue(p.colour),
                         swapRedBlue(p.symbolColour), p.info, p.strands, p.symbol, SymbolFamily});
  for (const PlacedCell& p : d.cells)
    c.cells.push_back({p.x, p.y, p.cell.Color1, p.cell.Color2, p.cell.Direction});
  for (const BackStitch& l : d.lines)
    c.lines.push_back({l.x1, l.y1, l.x2, l.y2, l.ColorIndex, QStringLiteral("backstitch")});
  for (const Knot& k : d.knots)
    c.marks.push_back(
        {k.X, k.Y, k.ColorIndex, k.IsBead ? QStringLiteral("bead") : QStringLiteral("knot")});
  return c;
}

DesignParts designFromEngine(const BackStitches& lines, const FrenchKnots& knots,
                             float holesPerInch, const QString& comments) {
  DesignParts d;
  d.width = design::grid().width();
  d.height = design::grid().height();
  d.holesPerInch = holesPerInch;
  const design::Palette& palette = design::palette();
  // Colours are masked to 24 bits, the form DesignParts holds.
  d.cloth = palette.clothColour() & 0xFFFFFF;
  for (int i = 1; i <= palette.count(); ++i) {
    const design::Thread t = palette.thread(i);
    d.palette.threads.push_back({t.number, t.name, t.colour & 0xFFFFFF, t.symbolColour & 0xFFFFFF,
                                 t.strands, t.symbol, t.comment});
  }
  // The column-by-column scan gives the same order and the same cells only as fitCells.
  for (int x = 0; x < d.width; ++x)
    for (int y = 0; y < d.height; ++y)
      if (const design::Cell cell = design::grid().cell(x, y); cell != design::Cell{})
        d.cells.push_back({int16_t(x), int16_t(y), cell});
  d.lines = lines;
  d.knots = knots;
  d.comments = comments;
  return d;
}

void designIntoEngine(const DesignParts& d) {
  // burst lives until the function returns, around every grid change below.
  const design::GridBurst burst;
  // Clearing and sizing come first, so cells are written into an empty grid of the design's bounds
  // and origin 0.
  design::grid().clear();
  design::grid().setOrigin(0, 0);
  design::grid().setSize(d.width, d.height);
  setPalette(d.palette);
  design::palette().setClothColour(d.cloth);
  // Direction is set before the two colours of each cell; only stitched cells are stored, so all
  // others stay as the clear left them.
  for (const PlacedCell& p : d.cells) {
    design::grid().setDirection(p.x, p.y, p.cell.Direction);
    design::grid().setColor1(p.x, p.y, p.cell.Color1);
    design::grid().setColor2(p.x, p.y, p.cell.Color2);
  }
}

}  // namespace wz
