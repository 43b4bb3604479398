/*
 * Reads and writes the chart format: a 4-byte offset to the engine block, a signature, a version,
 * fixed-width texts, numeric header fields, then the backstitch and knot lists, with the optional
 * engine block after. readChart checks the signature, version, header ranges, lists and block in
 * that order and stops at the first failure. encodeChartHead writes the head with a placeholder
 * offset that it fills in last. FieldReader walks the fixed fields and records any short read.
 */
#include "chart_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>

#include "stitch_records.h"

namespace wz {

namespace {

constexpr int SignatureLength = 21;
// The version follows the offset and the signature, so it starts at byte 25.
constexpr int OffsetBytes = 4, VersionAt = OffsetBytes + SignatureLength;
constexpr int MaxDesignSide = 999;
constexpr int MaxThreadIndex = 90;
constexpr float MaxHolesPerInch = 200;

// The engine block: palette (MaxPal, then 100 records) and whole columns.
constexpr int32_t PaletteLength = 34102;
constexpr int32_t ColumnLength = 3000;
// Up to 999 whole columns of 3000 bytes each.
constexpr int32_t MaxGridLength = 999 * ColumnLength;
constexpr int CellBytes = 3, MaxDirection = 2;

int32_t loadI32(const char* p) {
  const auto* b = reinterpret_cast<const uint8_t*>(p);
  return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                 uint32_t(b[3]) << 24);
}

int16_t loadI16(const char* p) {
  const auto* b = reinterpret_cast<const uint8_t*>(p);
  return int16_t(uint16_t(b[0] | b[1] << 8));
}

// Cuts or pads with spaces to exactly `length` bytes: "abc" at 5 gives "abc  ".
QByteArray fixedText(const QString& text, int length) {
  QByteArray bytes = text.toLatin1().left(length);
  return bytes + QByteArray(length - bytes.size(), ' ');
}

// Reads the fixed fields in order; any short field fails the whole read.
class FieldReader {
 public:
  FieldReader(const QByteArray& bytes, qint64 at) : m_bytes(bytes), m_at(at) {}
  bool ok() const { return m_ok; }
  qint64 at() const { return m_at; }
  // Once a take falls short every later one fails too, so callers check ok() once after a run of
  // fields and read zeros or empty text in the meantime.
  const char* take(int n) {
    if (!m_ok || m_at + n > m_bytes.size()) {
      m_ok = false;
      return nullptr;
    }
    const char* p = m_bytes.constData() + m_at;
    m_at += n;
    return p;
  }
  QString text(int n) {
    const char* p = take(n);
    return p ? QString::fromLatin1(p, n) : QString();
  }
  int32_t i32() {
    const char* p = take(4);
    return p ? loadI32(p) : 0;
  }
  int16_t i16() {
    const char* p = take(2);
    return p ? loadI16(p) : 0;
  }
  float f32() {
    const int32_t raw = i32();
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
  }

 private:
  // Held by reference, so the bytes must outlive the reader.
  const QByteArray& m_bytes;
  qint64 m_at;
  bool m_ok = true;
};

// Expects h.version to be set already, since only the current version carries footers; the checks
// then hold the cloth count above 0 and below 200 and each side to 1..999.
bool readHeader(FieldReader& in, ChartHeader& h) {
  h.comments = in.text(CommentsLength);
  if (h.version == ChartVersion) {
    h.footerCredit = in.text(FooterLength).trimmed();
    h.footerMaker = in.text(FooterLength).trimmed();
    h.footerPage = in.text(FooterLength).trimmed();
  }
  h.holesPerInch = in.f32();
  h.width = in.i16();
  h.height = in.i16();
  h.gridColour = in.i32();
  return in.ok() && std::isfinite(h.holesPerInch) && h.holesPerInch > 0 &&
         h.holesPerInch < MaxHolesPerInch && h.width >= 1 && h.width <= MaxDesignSide &&
         h.height >= 1 && h.height <= MaxDesignSide;
}

bool readLists(const QByteArray& bytes, qint64 at, qint64 dataOffset, ChartContents& c) {
  // QBuffer takes a non-const array; here it is only opened for reading.
  QBuffer buffer(const_cast<QByteArray*>(&bytes));
  if (!buffer.open(QIODevice::ReadOnly) || !buffer.seek(at)) return false;
  return c.lines.LoadFromDisk(buffer, dataOffset) && c.knots.LoadFromDisk(buffer, dataOffset);
}

// Lines and marks may lie off the design: a paste puts them wherever they
// fall, and a crop keeps them. Their threads must be the palette's.
bool listsFit(const ChartContents& c, int maxColour) {
  // Backstitches are checked only against the top colour; knots must also use at least thread 1.
  for (const BackStitch& b : c.lines)
    if (b.ColorIndex > maxColour) return false;
  for (const Knot& k : c.knots)
    if (k.ColorIndex < 1 || k.ColorIndex > maxColour) return false;
  return true;
}

// The engine block at `offset`: its lengths, MaxPal and every cell. Returns
// MaxPal, or nothing when the block is damaged.
std::optional<int> checkBlock(const QByteArray& bytes, qint64 offset) {
  FieldReader in(bytes, offset);
  // The block opens with the palette length, which must be exactly the expected one, then the
  // palette, then a grid length.
  if (in.i32() != PaletteLength) return std::nullopt;
  const char* palette = in.take(PaletteLength);
  const int32_t gridLength = in.i32();
  // The grid must be whole columns: 6000 bytes is two columns, and 4500 fails.
  if (!in.ok() || gridLength < 0 || gridLength > MaxGridLength || gridLength % ColumnLength != 0)
    return std::nullopt;
  const char* grid = in.take(gridLength);
  if (!grid) return std::nullopt;
  // MaxPal is the palette's first 16-bit field.
  const int maxPal = loadI16(palette);
  if (maxPal < 0 || maxPal > MaxThreadIndex) return std::nullopt;
  const auto* cell = reinterpret_cast<const uint8_t*>(grid);
  // Each cell is three bytes: two colours no higher than MaxPal and a direction of 0 to 2.
  for (int32_t i = 0; i < gridLength; i += CellBytes)
    if (cell[i] > maxPal || cell[i + 1] > maxPal || cell[i + 2] > MaxDirection) return std::nullopt;
  return maxPal;
}

}  // namespace

QByteArray encodeChartHead(const ChartHeader& h, const BackStitches& lines,
                           const FrenchKnots& knots) {
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  records::writeI32(out, 0);  // the block's offset, known at the end
  out.write(ChartSignature, SignatureLength);
  records::writeI32(out, ChartVersion);
  out.write(fixedText(h.comments, CommentsLength));
  // Always written in the current version's layout, so footers are always present.
  for (const QString* footer : {&h.footerCredit, &h.footerMaker, &h.footerPage})
    out.write(fixedText(*footer, FooterLength));
  records::writeF32(out, h.holesPerInch);
  records::writeI16(out, h.width);
  records::writeI16(out, h.height);
  records::writeI32(out, h.gridColour);
  lines.SaveToDisk(out);
  knots.SaveToDisk(out);
  out.seek(0);
  // The block starts right after the head, so its offset is the head's size: a 500-byte head puts
  // it at 500.
  records::writeI32(out, int32_t(bytes.size()));
  return bytes;
}

ChartReading readChart(const QByteArray& bytes) {
  ChartReading result;
  if (bytes.size() < VersionAt ||
      std::memcmp(bytes.constData() + OffsetBytes, ChartSignature, SignatureLength) != 0) {
    result.problem = ChartProblem::NotAChart;
    return result;
  }
  FieldReader in(bytes, 0);
  const int32_t dataOffset = in.i32();
  in.take(SignatureLength);
  result.version = in.i32();
  if (!in.ok()) {
    result.problem = ChartProblem::Damaged;
    return result;
  }
  if (result.version != ChartVersion && result.version != OldChartVersion) {
    result.problem = ChartProblem::BadVersion;
    return result;
  }
  ChartContents c;
  c.header.version = result.version;
  // From here each early return reports a damaged chart.
  result.problem = ChartProblem::Damaged;
  // The block offset must lie past the header and no further than the file's end; it is also
  // passed to the list reader.
  if (!readHeader(in, c.header) || dataOffset < in.at() || dataOffset > bytes.size() ||
      !readLists(bytes, in.at(), dataOffset, c))
    return result;
  int maxColour = MaxThreadIndex;
  // An offset equal to the file size means no block; colours are then bounded by 90 alone.
  c.hasBlock = dataOffset < bytes.size();
  if (c.hasBlock) {
    const std::optional<int> maxPal = checkBlock(bytes, dataOffset);
    if (!maxPal) return result;
    maxColour = *maxPal;
  }
  if (!listsFit(c, maxColour)) return result;
  result.problem = ChartProblem::None;
  result.contents = std::move(c);
  return result;
}

bool hasChartSignature(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(VersionAt);
  return head.size() == VersionAt &&
         std::memcmp(head.constData() + OffsetBytes, ChartSignature, SignatureLength) == 0;
}

ChartReading readChartFile(const QString& path) {
  // A pipe or a device has no size to check: only plain files are charts.
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    ChartReading result;
    result.problem = ChartProblem::NotAChart;
    return result;
  }
  // Reading one byte past the limit tells an oversized file from one exactly at it.
  const QByteArray bytes = file.read(MaxChartBytes + 1);
  if (bytes.size() > MaxChartBytes) {
    ChartReading result;
    result.problem = ChartProblem::Damaged;
    return result;
  }
  return readChart(bytes);
}

}  // namespace wz
