// The motif file: one value a line, in the order Width, Height, stitches,
// knots, backstitches, palette, each list after its count.
#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <limits>

#include "motif.h"
#include "motif_fields.h"
#include "platform/plain_file.h"
#include "platform/whole_file.h"
#include "prompter.h"

namespace wz::motifs {

namespace {

// The first field of every file, written inside quotes and compared after next strips them.
const QByteArray Header = "Studio Motif V1";

// Far beyond the largest motif (a million stitches of five short lines
// each), as a chart's own cap is.
constexpr qint64 MaxMotifFileBytes = qint64(256) << 20;

// Five lines in the order readStitches reads them back.
QByteArray stitchLines(const Mot_Stitch& s) {
  return numberLine(s.X) + numberLine(s.Y) + numberLine(s.c1) + numberLine(s.c2) +
         numberLine(s.Dir);
}

// A nonzero IsBead is written as #TRUE#, and readKnots turns #TRUE# back into -1.
QByteArray knotLines(const Knot& k) {
  return realLine(k.X) + realLine(k.Y) + numberLine(k.ColorIndex) + booleanLine(k.IsBead != 0);
}

QByteArray backstitchLines(const BackStitch& b) {
  return realLine(b.x1) + realLine(b.y1) + realLine(b.x2) + realLine(b.y2) +
         numberLine(b.ColorIndex);
}

// The file puts Name before Number, while Mot_Palette's initializer lists Number first;
// readPalette follows the file order.
QByteArray paletteLines(const Mot_Palette& p) {
  return textLine(p.Name) + textLine(p.Number) + numberLine(p.RGB) + booleanLine(p.InUse);
}

// Reads one motif after the header, checking each value as it comes.
class MotifParser {
 public:
  explicit MotifParser(FieldReader& in) : m_in(in) {}

  // The sections must come in this order, and && stops at the first section that fails.
  // coloursInUse runs last because the palette follows the items that name its colours.
  bool read(Motif& m) {
    const auto w = m_in.whole(1, MaxMotifSide), h = m_in.whole(1, MaxMotifSide);
    if (!w || !h) return false;
    m.Width = int16_t(*w);
    m.Height = int16_t(*h);
    return readStitches(m) && readKnots(m) && readBackstitches(m) && readPalette(m) &&
           coloursInUse(m);
  }

 private:
  std::optional<int64_t> count(int64_t most) { return m_in.whole(0, most); }

  bool readStitches(Motif& m) {
    // A stitch count can be at most one per cell, so a 3 x 2 motif allows 6. The product is formed
    // in 64 bits.
    const auto n = count(int64_t(m.Width) * m.Height);
    if (!n) return false;
    m.Stitches.reserve(size_t(*n));
    for (int64_t i = 0; i < *n; ++i) {
      const auto x = m_in.whole(0, m.Width - 1), y = m_in.whole(0, m.Height - 1);
      // 0 means no colour. Whether a nonzero colour exists and is marked in use is only checked
      // once the palette is read.
      const auto c1 = m_in.whole(0, MaxMotifThreads), c2 = m_in.whole(0, MaxMotifThreads);
      const auto dir = m_in.whole(0, 2);
      if (!x || !y || !c1 || !c2 || !dir) return false;
      m.Stitches.push_back(
          {{}, int16_t(*x), int16_t(*y), uint8_t(*c1), uint8_t(*c2), uint8_t(*dir)});
      m_used.push_back(int(*c1));
      m_used.push_back(int(*c2));
    }
    return true;
  }

  // Knots and backstitch ends sit on grid lines, so both 0 and the side itself are accepted: a
  // width of 3 takes 3 but refuses 3.5.
  std::optional<float> position(int side) {
    const auto v = m_in.real();
    if (!v || *v < 0 || *v > side) return std::nullopt;
    return float(*v);
  }

  bool readKnots(Motif& m) {
    const auto n = count(std::numeric_limits<int32_t>::max());
    if (!n) return false;
    for (int64_t i = 0; i < *n; ++i) {
      const auto x = position(m.Width), y = position(m.Height);
      const auto colour = m_in.whole(1, MaxMotifThreads);
      const auto bead = m_in.boolean();
      if (!x || !y || !colour || !bead) return false;
      // A knot that Add refuses fails the whole read. A bead is stored as -1.
      if (!m.Knots.Add({}, *x, *y, int16_t(*colour), *bead ? -1 : 0)) return false;
      m_used.push_back(int(*colour));
    }
    return true;
  }

  bool readBackstitches(Motif& m) {
    const auto n = count(std::numeric_limits<int32_t>::max());
    if (!n) return false;
    for (int64_t i = 0; i < *n; ++i) {
      const auto x1 = position(m.Width), y1 = position(m.Height);
      const auto x2 = position(m.Width), y2 = position(m.Height);
      const auto colour = m_in.whole(1, MaxMotifThreads);
      if (!x1 || !y1 || !x2 || !y2 || !colour) return false;
      // A line whose ends coincide is nothing to stitch: it is left out.
      m.Backstitches.Add({}, *x1, *y1, *x2, *y2, int16_t(*colour));
      m_used.push_back(int(*colour));
    }
    return true;
  }

  bool readPalette(Motif& m) {
    const auto n = count(MaxMotifThreads);
    if (!n) return false;
    for (int64_t i = 0; i < *n; ++i) {
      const auto name = m_in.text(), number = m_in.text();
      // A colour must fit in 24 bits, so 16777216 is refused.
      const auto rgb = m_in.whole(0, 0xFFFFFF);
      const auto inUse = m_in.boolean();
      if (!name || !number || !rgb || !inUse) return false;
      m.Palette.push_back({{}, *number, *name, int32_t(*rgb), *inUse});
    }
    return true;
  }

  // Every colour a stitch, knot or backstitch names is an entry marked in use.
  bool coloursInUse(const Motif& m) const {
    // Colour 0 is always allowed. A stitch naming colour 2 fails the read when the palette has
    // fewer than 2 entries or entry 2 is #FALSE#.
    for (int c : m_used)
      if (c != 0 && (c > int(m.Palette.size()) || !m.Palette[size_t(c - 1)].InUse)) return false;
    return true;
  }

  FieldReader& m_in;
  std::vector<int> m_used;
};

}  // namespace

QByteArray motifText(const Motif& m) {
  // Each list is preceded by its count, which the parser uses as its loop bound.
  QByteArray t = '"' + Header + "\"\r\n" + numberLine(m.Width) + numberLine(m.Height);
  t += numberLine(qsizetype(m.Stitches.size()));
  for (const Mot_Stitch& s : m.Stitches) t += stitchLines(s);
  t += numberLine(m.Knots.count());
  for (const Knot& k : m.Knots) t += knotLines(k);
  t += numberLine(m.Backstitches.count());
  for (const BackStitch& b : m.Backstitches) t += backstitchLines(b);
  t += numberLine(qsizetype(m.Palette.size()));
  for (const Mot_Palette& p : m.Palette) t += paletteLines(p);
  return t;
}

MotifRead parseMotif(const QByteArray& bytes, Motif& out) {
  FieldReader in(bytes);
  // An empty file gives nullopt here, which also counts as a wrong header.
  if (in.next() != Header) return MotifRead::WrongHeader;
  Motif m;
  // Parsing fills a fresh motif and moves it into `out` only on success, so `out` keeps its
  // contents after any failure.
  if (!MotifParser(in).read(m)) return MotifRead::Damaged;
  out = std::move(m);
  return MotifRead::Ok;
}

bool Motif::Write_To_file(const QString& path) const {
  return platform::writeWholeFile(path, motifText(*this));
}

bool Motif::Read_From_File(const QString& path) {
  // Reading is capped at MaxMotifFileBytes. A file that cannot be read returns false with no
  // message; only a wrong header gets one here.
  const std::optional<QByteArray> bytes = platform::readPlainFile(path, MaxMotifFileBytes);
  if (!bytes) return false;
  const MotifRead r = parseMotif(*bytes, *this);
  if (r == MotifRead::WrongHeader)
    showMessage(DefaultTitle + QCoreApplication::translate(
                                   "wz::motifs::Commands",
                                   " does not recognise\nthe file as a valid motif file."),
                MsgIcon::Critical);
  return r == MotifRead::Ok;
}

}  // namespace wz::motifs
