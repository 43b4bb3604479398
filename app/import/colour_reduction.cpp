#include "colour_reduction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <thread>
#include <unordered_map>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "colour_spaces.h"
#include "nearest_lab.h"

namespace wz {

namespace {

// A weighted point of the histogram: the mean colour of one histogram cell.
struct Point {
  Lab lab;
  double weight = 0;
};

float coordinate(const Lab& c, int axis) { return axis == 0 ? c.L : axis == 1 ? c.a : c.b; }

QImage asRgb(const QImage& picture) {
  return picture.format() == QImage::Format_RGB32 ? picture
                                                  : picture.convertToFormat(QImage::Format_RGB32);
}

// Work over the rows of a picture shared among the processor's cores: a
// part for each, none smaller than a few hundred rows.
int partsFor(int rows) {
  constexpr int RowsWorthAThread = 256;
  return std::clamp(int(std::thread::hardware_concurrency()), 1,
                    std::max(1, rows / RowsWorthAThread));
}

// Calls work(part, firstRow, endRow) for each part, the first on this thread.
void runInParts(int parts, int rows, const std::function<void(int, int, int)>& work) {
  std::vector<std::thread> workers;
  for (int part = 1; part < parts; ++part)
    workers.emplace_back(work, part, rows * part / parts, rows * (part + 1) / parts);
  work(0, 0, rows / parts);
  for (std::thread& w : workers) w.join();
}

// Histogram cells of 5 bits a channel: few enough for k-means to be quick,
// and each cell keeps the true mean of its colours, not the cell's corner.
// Whole sums: exact in any order, and cheaper per pixel than floating point.
struct HistogramCell {
  uint64_t r = 0, g = 0, b = 0;
  uint32_t count = 0;

  void add(QRgb c, uint32_t times) {
    r += uint64_t(qRed(c)) * times, g += uint64_t(qGreen(c)) * times,
        b += uint64_t(qBlue(c)) * times;
    count += times;
  }
};

HistogramCell& cellOf(std::vector<HistogramCell>& cells, QRgb c) {
  return cells[size_t((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3)];
}

// An indexed picture (as a taken picture is after its first reduction) is
// counted by its indices, without making it RGB first. Four pixels go to
// four tables of counts: neighbours mostly share an index, and with one
// table each count would wait for the one before.
std::vector<uint32_t> indexCounts(const QImage& indexed) {
  std::vector<uint32_t> counts(4 * 256, 0);
  const int width = indexed.width();
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* line = indexed.constScanLine(y);
    int x = 0;
    for (; x + 4 <= width; x += 4)
      for (int t = 0; t < 4; ++t) ++counts[size_t(t * 256 + line[x + t])];
    for (; x < width; ++x) ++counts[line[x]];
  }
  for (size_t i = 0; i < 256; ++i) counts[i] += counts[256 + i] + counts[512 + i] + counts[768 + i];
  counts.resize(256);
  return counts;
}

void countRows(const QImage& rgb, int first, int end, std::vector<HistogramCell>& cells) {
  for (int y = first; y < end; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0, width = rgb.width(); x < width; ++x) cellOf(cells, line[x]).add(line[x], 1);
  }
}

// The rows are counted on every core; whole sums add up the same in any order.
std::vector<HistogramCell> rgbCells(const QImage& rgb) {
  const int parts = partsFor(rgb.height());
  std::vector<std::vector<HistogramCell>> partial(size_t(parts),
                                                  std::vector<HistogramCell>(1 << 15));
  runInParts(parts, rgb.height(), [&](int part, int first, int end) {
    countRows(rgb, first, end, partial[size_t(part)]);
  });
  for (int part = 1; part < parts; ++part)
    for (size_t i = 0; i < partial[0].size(); ++i) {
      HistogramCell& to = partial[0][i];
      const HistogramCell& from = partial[size_t(part)][i];
      to.r += from.r, to.g += from.g, to.b += from.b, to.count += from.count;
    }
  return std::move(partial[0]);
}

std::vector<HistogramCell> indexedCells(const QImage& indexed) {
  std::vector<HistogramCell> cells(1 << 15);
  const std::vector<uint32_t> counts = indexCounts(indexed);
  for (int i = 0; i < indexed.colorCount(); ++i)
    if (counts[size_t(i)]) cellOf(cells, indexed.color(i)).add(indexed.color(i), counts[size_t(i)]);
  return cells;
}

std::vector<Point> histogram(const QImage& picture) {
  const std::vector<HistogramCell> cells = picture.format() == QImage::Format_Indexed8
                                               ? indexedCells(picture)
                                               : rgbCells(asRgb(picture));
  std::vector<Point> points;
  for (const HistogramCell& cell : cells)
    if (cell.count)
      points.push_back({oklabFromRgb(float(double(cell.r) / cell.count),
                                     float(double(cell.g) / cell.count),
                                     float(double(cell.b) / cell.count)),
                        double(cell.count)});
  return points;
}

struct Box {
  int begin, end;  // a range of the points
  double error;    // summed weighted squared distance from the box's mean
};

struct Moments {
  double w = 0, s[3] = {0, 0, 0}, q[3] = {0, 0, 0};
  void add(const Point& p) {
    w += p.weight;
    for (int axis = 0; axis < 3; ++axis) {
      const double v = coordinate(p.lab, axis);
      s[axis] += p.weight * v, q[axis] += p.weight * v * v;
    }
  }
  double error() const {
    if (w <= 0) return 0;
    double e = 0;
    for (int axis = 0; axis < 3; ++axis) e += q[axis] - s[axis] * s[axis] / w;
    return std::max(0.0, e);
  }
  double axisVariance(int axis) const { return w > 0 ? q[axis] - s[axis] * s[axis] / w : 0; }
};

Moments momentsOf(const std::vector<Point>& points, int begin, int end) {
  Moments m;
  for (int i = begin; i < end; ++i) m.add(points[i]);
  return m;
}

// Splits a box along its axis of greatest variance where the two halves'
// summed error is least; the position of the first point of the upper half.
int splitBox(std::vector<Point>& points, const Box& box) {
  const Moments all = momentsOf(points, box.begin, box.end);
  int axis = 0;
  for (int a = 1; a < 3; ++a)
    if (all.axisVariance(a) > all.axisVariance(axis)) axis = a;
  std::sort(points.begin() + box.begin, points.begin() + box.end,
            [axis](const Point& x, const Point& y) {
              return coordinate(x.lab, axis) < coordinate(y.lab, axis);
            });
  Moments lower;
  double best = -1;
  int at = box.begin + 1;
  for (int i = box.begin; i < box.end - 1; ++i) {
    lower.add(points[i]);
    Moments upper = all;
    upper.w -= lower.w;
    for (int a = 0; a < 3; ++a) upper.s[a] -= lower.s[a], upper.q[a] -= lower.q[a];
    const double gain = all.error() - lower.error() - upper.error();
    if (gain > best) best = gain, at = i + 1;
  }
  return at;
}

std::vector<Lab> medianCut(std::vector<Point>& points, int n) {
  std::vector<Box> boxes{{0, int(points.size()), momentsOf(points, 0, int(points.size())).error()}};
  while (int(boxes.size()) < n) {
    auto widest = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& x, const Box& y) { return x.error < y.error; });
    if (widest->end - widest->begin < 2 || widest->error <= 0) break;
    const Box box = *widest;
    const int at = splitBox(points, box);
    *widest = {box.begin, at, momentsOf(points, box.begin, at).error()};
    boxes.push_back({at, box.end, momentsOf(points, at, box.end).error()});
  }
  std::vector<Lab> centres;
  for (const Box& box : boxes) {
    const Moments m = momentsOf(points, box.begin, box.end);
    centres.push_back({float(m.s[0] / m.w), float(m.s[1] / m.w), float(m.s[2] / m.w)});
  }
  return centres;
}

// Weighted Lloyd iterations from the median cut's means; a centre left
// without points moves to the point it served worst.
void refine(std::vector<Lab>& centres, const std::vector<Point>& points, int rounds) {
  std::vector<int> owner(points.size());
  for (int round = 0; round < rounds; ++round) {
    std::vector<Moments> sums(centres.size());
    int moved = 0;
    double worst = -1;
    size_t worstPoint = 0;
    const NearestLab nearest(centres);
    for (size_t i = 0; i < points.size(); ++i) {
      const int k = nearest(points[i].lab);
      moved += k != owner[i];
      owner[i] = k;
      sums[k].add(points[i]);
      const double error = squaredDistance(centres[k], points[i].lab) * points[i].weight;
      if (error > worst) worst = error, worstPoint = i;
    }
    for (size_t k = 0; k < centres.size(); ++k) {
      if (sums[k].w > 0)
        centres[k] = {float(sums[k].s[0] / sums[k].w), float(sums[k].s[1] / sums[k].w),
                      float(sums[k].s[2] / sums[k].w)};
      else
        centres[k] = points[worstPoint].lab;
    }
    if (round > 0 && moved == 0) break;
  }
}

std::vector<Lab> oklabOf(const QList<QRgb>& colours) {
  std::vector<Lab> out;
  for (QRgb c : colours) out.push_back(oklabFromRgb(c & 0xFFFFFF));
  return out;
}

// The nearest palette position of each colour asked for. Colours are looked
// up in cells of 6 bits a channel, each cell's answer found once for its
// middle: photos of millions of colours would otherwise each need a search.
// A palette colour itself always finds its own position.
class NearestColour {
 public:
  explicit NearestColour(const QList<QRgb>& palette)
      : m_nearest(oklabOf(palette)),
        m_cells(size_t(1) << 18, -1),
        m_holdsPaletteColour(size_t(1) << 18, 0) {
    for (int i = 0; i < int(palette.size()); ++i) {
      const uint32_t c = palette[i] & 0xFFFFFF;
      m_exact.emplace(c, i);
      m_holdsPaletteColour[cellOf(c)] = 1;
    }
  }
  int operator()(uint32_t rgb) {
    const uint32_t cell = cellOf(rgb);
    if (m_holdsPaletteColour[cell]) {
      const auto it = m_exact.find(rgb);
      if (it != m_exact.end()) return it->second;
    }
    return ofCell(cell);
  }
  // The answer of a cell (cellOf) only: diffusion passes on whatever error
  // is left, so it need not look for palette colours themselves.
  int ofCell(uint32_t cell) {
    int16_t& answer = m_cells[cell];
    if (answer < 0) {
      auto middle = [cell](int shift) { return float((cell >> shift & 63) * 4 + 2); };
      answer = int16_t(m_nearest(oklabFromRgb(middle(12), middle(6), middle(0))));
    }
    return answer;
  }

  // The cell of a colour of 8 bits a channel.
  static uint32_t cellOf(uint32_t red, uint32_t green, uint32_t blue) {
    return (red >> 2) << 12 | (green >> 2) << 6 | blue >> 2;
  }

 private:
  static uint32_t cellOf(uint32_t rgb) {
    return (rgb >> 18 & 63) << 12 | (rgb >> 10 & 63) << 6 | (rgb >> 2 & 63);
  }

  NearestLab m_nearest;
  std::unordered_map<uint32_t, int> m_exact;
  std::vector<int16_t> m_cells;
  std::vector<uint8_t> m_holdsPaletteColour;
};

// Choosing among given colours (the threads a chart may use): k-means
// whose centres may only be those colours. With the points' owners fixed,
// a cluster's error is least at the allowed colour nearest its mean, so
// each round moves every centre there; a colour two clusters want goes to
// the heavier, and a cluster left without one takes the colour nearest the
// point served worst.
class ConstrainedChoice {
 public:
  ConstrainedChoice(const std::vector<Point>& points, const QList<QRgb>& choices)
      : m_points(points), m_choices(oklabOf(choices)) {}

  std::vector<int> choose(const std::vector<Lab>& freeCentres, int rounds) {
    std::vector<int> chosen;
    const NearestLab nearest(m_choices);
    for (const Lab& c : freeCentres) chosen.push_back(nearest(c));
    for (int round = 0; round < rounds; ++round) {
      std::vector<int> next = improved(chosen);
      if (next == chosen) break;
      chosen = next;
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
  }

 private:
  std::vector<int> improved(const std::vector<int>& chosen) {
    std::vector<Lab> centres;
    for (int c : chosen) centres.push_back(m_choices[c]);
    std::vector<Moments> sums(centres.size());
    double worst = -1;
    Lab worstPoint;
    const NearestLab nearest(centres);
    for (const Point& p : m_points) {
      const int k = nearest(p.lab);
      sums[k].add(p);
      const double error = squaredDistance(centres[k], p.lab) * p.weight;
      if (error > worst) worst = error, worstPoint = p.lab;
    }
    std::vector<size_t> order(chosen.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](size_t x, size_t y) { return sums[x].w > sums[y].w; });
    std::vector<int> next(chosen.size(), -1);
    std::vector<bool> taken(m_choices.size(), false);
    for (size_t k : order) {
      const Moments& m = sums[k];
      const Lab target =
          m.w > 0 ? Lab{float(m.s[0] / m.w), float(m.s[1] / m.w), float(m.s[2] / m.w)} : worstPoint;
      next[k] = nearestFree(target, taken);
      if (next[k] >= 0) taken[size_t(next[k])] = true;
    }
    // More clusters than colours to choose from: the rest share the heaviest's.
    for (int& c : next)
      if (c < 0) c = next[order.front()];
    return next;
  }

  int nearestFree(const Lab& target, const std::vector<bool>& taken) const {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < int(m_choices.size()); ++i) {
      if (taken[size_t(i)]) continue;
      const float d = squaredDistance(m_choices[i], target);
      if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
  }

  const std::vector<Point>& m_points;
  std::vector<Lab> m_choices;
};

QImage indexedOfSize(QSize size, const QList<QRgb>& palette) {
  QImage out(size, QImage::Format_Indexed8);
  if (out.isNull()) return out;
  QList<QRgb> table;
  for (QRgb c : palette) table.push_back(c | 0xFF000000);
  out.setColorTable(table);
  return out;
}

void mapRows(const QImage& rgb, NearestColour nearestOf, uchar* outBits, qsizetype outStride,
             int first, int end) {
  const int width = rgb.width();
  for (int y = first; y < end; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* line = outBits + y * outStride;
    // Neighbours repeat each other's colour far more often than not, and a
    // colour's answer is always the same.
    uint32_t last = 0xFF000000;  // no colour once alpha is masked off
    uchar answer = 0;
    for (int x = 0; x < width; ++x) {
      const uint32_t c = in[x] & 0xFFFFFF;
      if (c != last) last = c, answer = uchar(nearestOf(c));
      line[x] = answer;
    }
  }
}

// Each pixel's answer depends on its colour alone, so the rows are shared
// among the processor's cores, each with its own copy of the lookup cells.
// The rows are reached through the picture's bits, taken here: scanLine()
// would touch the picture's shared state from every thread.
void mapPlainly(const QImage& rgb, const NearestColour& nearestOf, QImage& out) {
  uchar* bits = out.bits();
  const qsizetype stride = out.bytesPerLine();
  runInParts(partsFor(rgb.height()), rgb.height(), [&](int, int first, int end) {
    mapRows(rgb, nearestOf, bits, stride, first, end);
  });
}

// The RGB colour of each of the 256 indices of an indexed picture, exactly
// as Qt's conversion gives them (indices past the table included).
std::array<QRgb, 256> rgbOfIndices(const QImage& indexed) {
  QImage strip(256, 1, QImage::Format_Indexed8);
  strip.setColorTable(indexed.colorTable());
  for (int i = 0; i < 256; ++i) strip.scanLine(0)[i] = uchar(i);
  const QImage rgb = asRgb(strip);
  std::array<QRgb, 256> table{};
  const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(0));
  std::copy(line, line + 256, table.begin());
  return table;
}

// An indexed picture mapped plainly: each of its indices has one answer,
// so 256 lookups do for the whole picture.
void mapIndices(const QImage& indexed, NearestColour& nearestOf, QImage& out) {
  const std::array<QRgb, 256> rgb = rgbOfIndices(indexed);
  std::array<uchar, 256> answer{};
  for (int i = 0; i < 256; ++i) answer[size_t(i)] = uchar(nearestOf(rgb[size_t(i)] & 0xFFFFFF));
  const int width = indexed.width();
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* in = indexed.constScanLine(y);
    uchar* line = out.scanLine(y);
    for (int x = 0; x < width; ++x) line[x] = answer[in[x]];
  }
}

// Blue, green and red, and a fourth channel that stays 0, worked on as one:
// each channel's arithmetic is the same as on a float of its own.
using Channels = float __attribute__((vector_size(16)));

constexpr Channels splat(float v) { return Channels{v, v, v, v}; }

Channels channelsOf(QRgb c) {
  return Channels{float(qBlue(c)), float(qGreen(c)), float(qRed(c)), 0.0f};
}

// A picture's rows as channels; an indexed picture's a row at a time through
// its colours, rather than a converted copy of the whole picture.
class ChannelRows {
 public:
  explicit ChannelRows(const QImage& picture)
      : m_indexed(picture.format() == QImage::Format_Indexed8),
        m_picture(m_indexed ? picture : asRgb(picture)),
        m_row(size_t(picture.width())) {
    if (!m_indexed) return;
    const std::array<QRgb, 256> rgb = rgbOfIndices(picture);
    for (size_t i = 0; i < rgb.size(); ++i) m_table[i] = channelsOf(rgb[i]);
  }
  int width() const { return m_picture.width(); }
  int height() const { return m_picture.height(); }
  // Row y, valid until the next call.
  const Channels* row(int y) {
    const uchar* in = m_picture.constScanLine(y);
    if (m_indexed)
      for (size_t x = 0; x < m_row.size(); ++x) m_row[x] = m_table[in[x]];
    else
      for (size_t x = 0; x < m_row.size(); ++x)
        m_row[x] = channelsOf(reinterpret_cast<const QRgb*>(in)[x]);
    return m_row.data();
  }

 private:
  bool m_indexed;
  QImage m_picture;
  std::array<Channels, 256> m_table{};
  std::vector<Channels> m_row;
};

// Error a pixel takes over from its neighbours, at most, a channel: colours
// beyond the palette's reach would otherwise pile up error and smear it
// over the picture in streaks.
constexpr float MaxCarried = 48.0f;

// The lanes of `v` outside low..high, as a mask.
auto outside(Channels v, float low, float high) { return (v < splat(low)) | (splat(high) < v); }

template <typename Mask>
bool anyOf(Mask m) {
#if defined(__SSE__)
  return _mm_movemask_ps(reinterpret_cast<__m128>(m)) != 0;
#else
  return (m[0] | m[1] | m[2] | m[3]) != 0;
#endif
}

Channels clamped(Channels v, float low, float high) {
  for (int ch = 0; ch < 4; ++ch) v[ch] = std::clamp(v[ch], low, high);
  return v;
}

// The error of the pixel in hand spread over its neighbours: 7/16 to the
// next pixel of the row, 3/16, 5/16 and 1/16 to the three below it.
// `behind` and `here` are the next row's two places still receiving error
// (each takes its three parts in the order the pixels give them); `done`
// is the place this pixel completes.
struct SpreadError {
  Channels ahead{}, behind{}, here{};

  Channels spread(Channels error, Channels following) {
    ahead = following + error * splat(7) / splat(16);
    const Channels done = behind + error * splat(3) / splat(16);
    behind = here + error * splat(5) / splat(16);
    here = splat(0) + error * splat(1) / splat(16);
    return done;
  }
};

// One row of serpentine Floyd–Steinberg on red, green and blue. `current`
// holds the error this row carries, `next` receives the next row's, with a
// pixel of margin each side; every place of `next` is written. Each pixel
// waits for the error of the one before, so nothing else is let into that
// chain: the clamps that seldom apply and the lookup are only checked
// beside it, the answer being mostly the one before (diffused pixels
// mostly stay near their neighbour's colour).
struct DiffusedRow {
  const std::vector<Channels>& palette;
  NearestColour& nearestOf;
  int lastAnswer = 0;

  // Apart from its caller, so that what the chain needs stays in registers.
  [[gnu::noinline]] void run(const Channels* in, const Channels* current, Channels* next,
                             uchar* line, int w, bool leftward) {
    const int step = leftward ? -1 : 1;
    const int start = leftward ? w - 1 : 0;
    SpreadError error;
    error.ahead = current[start + 1];
    int k = lastAnswer;
    Channels got = palette[size_t(k)];
    for (int i = 0; i < w; ++i) {
      const int x = leftward ? w - 1 - i : i;
      Channels wanted = in[x] + error.ahead;
      if (anyOf(outside(error.ahead, -MaxCarried, MaxCarried) | outside(wanted, 0.0f, 255.0f)))
        wanted = clamped(in[x] + clamped(error.ahead, -MaxCarried, MaxCarried), 0.0f, 255.0f);
      auto rounded = [&wanted](int ch) { return uint32_t(wanted[ch] + 0.5f); };
      const int answer =
          nearestOf.ofCell(NearestColour::cellOf(rounded(2), rounded(1), rounded(0)));
      if (answer != k) k = answer, got = palette[size_t(k)];
      line[x] = uchar(k);
      next[x + 1 - step] = error.spread(wanted - got, current[x + 1 + step]);
    }
    lastAnswer = k;
    const int last = leftward ? 0 : w - 1;
    next[last + 1] = error.behind;
    next[last + 1 + step] = error.here;
  }
};

void mapWithDiffusion(ChannelRows& rgb, NearestColour& nearestOf, const QList<QRgb>& palette,
                      QImage& out) {
  const int w = rgb.width();
  std::vector<Channels> channels;
  for (QRgb c : palette) channels.push_back(channelsOf(c));
  std::vector<Channels> current(size_t(w + 2)), next(size_t(w + 2));
  DiffusedRow row{channels, nearestOf};
  for (int y = 0; y < rgb.height(); ++y) {
    row.run(rgb.row(y), current.data(), next.data(), out.scanLine(y), w, y % 2 == 1);
    std::swap(current, next);
  }
}

}  // namespace

std::optional<QList<QRgb>> distinctColours(const QImage& picture, int limit) {
  QList<QRgb> found;
  if (picture.format() == QImage::Format_Indexed8) {
    const std::vector<uint32_t> counts = indexCounts(picture);
    for (int i = 0; i < picture.colorCount(); ++i) {
      const QRgb c = picture.color(i) & 0xFFFFFF;
      if (!counts[size_t(i)] || found.contains(c)) continue;
      if (int(found.size()) == limit) return std::nullopt;
      found.push_back(c);
    }
    return found;
  }
  const QImage rgb = asRgb(picture);
  std::vector<uint64_t> seen(size_t(1) << 18, 0);  // a bit for each of the 2^24 colours
  QRgb last = 0xFF000000;  // no colour once alpha is masked off
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0, width = rgb.width(); x < width; ++x) {
      const QRgb c = line[x] & 0xFFFFFF;
      // Neighbours repeat each other's colour far more often than not.
      if (c == last) continue;
      last = c;
      uint64_t& word = seen[c >> 6];
      const uint64_t bit = uint64_t(1) << (c & 63);
      if (word & bit) continue;
      word |= bit;
      if (int(found.size()) == limit) return std::nullopt;
      found.push_back(c);
    }
  }
  return found;
}

namespace {

// The clustered palette of a picture of more than n colours.
QList<QRgb> clusteredPalette(const QImage& picture, int n, const QList<QRgb>& choices) {
  std::vector<Point> points = histogram(picture);
  std::vector<Lab> centres = medianCut(points, n);
  refine(centres, points, 12);
  QList<QRgb> palette;
  if (!choices.isEmpty()) {
    for (int i : ConstrainedChoice(points, choices).choose(centres, 12))
      palette.push_back(choices[i] & 0xFFFFFF);
    return palette;
  }
  for (const Lab& c : centres) {
    const QRgb rgb = rgbFromOklab(c);
    if (!palette.contains(rgb)) palette.push_back(rgb);
  }
  return palette;
}

}  // namespace

QList<QRgb> choosePalette(const QImage& picture, int n, const QList<QRgb>& choices) {
  n = std::clamp(n, 1, 256);
  if (auto own = distinctColours(picture, n)) return *own;
  return clusteredPalette(picture, n, choices);
}

QImage mapToPalette(const QImage& picture, const QList<QRgb>& palette, bool dither) {
  if (picture.isNull() || palette.isEmpty()) return {};
  QImage out = indexedOfSize(picture.size(), palette);
  if (out.isNull()) return out;
  NearestColour nearestOf(palette);
  if (dither) {
    ChannelRows rows(picture);
    mapWithDiffusion(rows, nearestOf, palette, out);
  } else if (picture.format() == QImage::Format_Indexed8) {
    mapIndices(picture, nearestOf, out);
  } else {
    mapPlainly(asRgb(picture), nearestOf, out);
  }
  return out;
}

QImage reduceColours(const QImage& picture, int n, bool dither, const QList<QRgb>& choices) {
  if (picture.isNull()) return {};
  n = std::clamp(n, 1, 256);
  // Converted once for the passes below: a photo of 16 bits a channel was
  // otherwise converted anew by each of them.
  const QImage source = picture.format() == QImage::Format_Indexed8 ? picture : asRgb(picture);
  // A picture's own colours leave no error to pass on.
  if (auto own = distinctColours(source, n)) return mapToPalette(source, *own, false);
  return mapToPalette(source, clusteredPalette(source, n, choices), dither);
}

}  // namespace wz
