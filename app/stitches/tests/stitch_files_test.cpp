/*
 * Tests how BackStitches and FrenchKnots save and load their lists: the exact record bytes, two
 * lists read back to back, records that Add refuses being dropped, damaged or over-limit lists
 * being refused, short sequential streams, failed writes and random damage. RawList writes
 * reference bytes without the code under test, and load and saved wrap a QBuffer. busyLines and
 * busyKnots fill every part of a collection, so comparing with a fresh one after a failed load
 * shows nothing changed.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "back_stitches.h"
#include "french_knots.h"

namespace wz::test {
namespace {

// The largest position, so the limit never stops a read.
constexpr qint64 NoLimit = std::numeric_limits<qint64>::max();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Lists written independently of the code under test.
class RawList {
 public:
  // The count goes first as a little-endian int32; floats go as 4-byte singles, matching the saved
  // layout.
  explicit RawList(int32_t count) : m_out(&m_bytes, QIODevice::WriteOnly) {
    m_out.setByteOrder(QDataStream::LittleEndian);
    m_out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    m_out << count;
  }
  RawList& line(float x1, float y1, float x2, float y2, int16_t colour) {
    // The order stored is x1, x2, y1, y2, then the colour: 18 bytes a line, as the first test's
    // bytes show with 1.5, 3.25, 2 and −1 in that order.
    m_out << x1 << x2 << y1 << y2 << colour;
    return *this;
  }
  RawList& mark(float x, float y, int16_t colour, int16_t bead) {
    // 12 bytes a mark: x, y, colour and bead flag.
    m_out << x << y << colour << bead;
    return *this;
  }
  const QByteArray& bytes() const { return m_bytes; }

 private:
  QByteArray m_bytes;
  QDataStream m_out;
};

// Takes the bytes by value so the buffer reads its own array. The limit is a position in the
// device, not a length, as the start-past-limit case shows.
template <class List>
bool load(List& list, QByteArray bytes, qint64 limit = NoLimit, qint64 start = 0) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  buffer.seek(start);
  return list.LoadFromDisk(buffer, limit);
}

// Returns whatever was written even when the save reports failure; that failure shows up as a test
// error instead.
template <class List>
QByteArray saved(const List& list) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(list.SaveToDisk(buffer));
  return bytes;
}

// Collections with something in every part, to see that a failed load keeps it.
BackStitches busyLines() {
  BackStitches lines;
  lines.Add("a", 1, 1, 2, 2, 3);
  lines.Store();
  lines.Add("b", 4, 4, 5, 6, 7);
  lines.setLength_Used(7, 2.5f);
  return lines;
}

FrenchKnots busyKnots() {
  FrenchKnots knots;
  knots.Add("a", 1, 1, 3, 0);
  knots.Store();
  knots.Add("b", 4, 4, 7, -1);
  knots.setBeadCount(7, 2);
  return knots;
}

TEST(StitchFilesTest, SavedListsMatchTheRecordLayoutByteForByte) {
  BackStitches lines;
  lines.Add({}, 1.5f, 2, 3.25f, -1, 7);
  EXPECT_EQ(saved(lines).toHex(' '),
            "01 00 00 00 00 00 c0 3f 00 00 50 40 00 00 00 40 00 00 80 bf "
            "07 00");
  FrenchKnots knots;
  knots.Add({}, 2.5f, 1, 12, -1);
  EXPECT_EQ(saved(knots).toHex(' '), "01 00 00 00 00 00 20 40 00 00 80 3f 0c 00 ff ff");
  EXPECT_EQ(saved(BackStitches{}).toHex(' '), "00 00 00 00");
}

// Written back to back, the two lists are read from one buffer. The lines must stop exactly after
// their 4+3·18 bytes so the knots start where they should. The targets start busy to show that a
// load replaces the items and leaves the snapshot empty.
TEST(StitchFilesTest, ListsLoadBackAsSavedOneAfterTheOther) {
  BackStitches lines;
  lines.Add({}, 1, 2, 3, 4, 5);
  lines.Add({}, 1, 2, 3, 4, 5);
  lines.Add({}, -7.5f, 0.5f, 90, 12, 90);
  FrenchKnots knots;
  knots.Add({}, 2.5f, 3, 1, 0);
  knots.Add({}, -4, 0.5f, 90, -1);
  const QByteArray bytes = saved(lines) + saved(knots);

  BackStitches linesBack = busyLines();
  FrenchKnots knotsBack = busyKnots();
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  ASSERT_TRUE(linesBack.LoadFromDisk(buffer, bytes.size()));
  EXPECT_EQ(buffer.pos(), 4 + 3 * BackStitches::RecordBytes);
  ASSERT_TRUE(knotsBack.LoadFromDisk(buffer, bytes.size()));
  EXPECT_TRUE(buffer.atEnd());
  EXPECT_EQ(linesBack.items(), lines.items()) << "coinciding lines both come back";
  EXPECT_EQ(knotsBack.items(), knots.items());
  EXPECT_TRUE(linesBack.snapshot().empty());
  EXPECT_TRUE(knotsBack.snapshot().empty());
}

// In order, the lines are refused for zero length, colour 0, colour 91, a NaN, 40000 beyond 32767
// and −1e20; only the last, with colour 9, is kept.
TEST(StitchFilesTest, LoadingDropsRecordsThatAddRefuses) {
  BackStitches lines;
  ASSERT_TRUE(load(lines, RawList(7)
                              .line(3, 4, 3, 4, 1)
                              .line(0, 0, 1, 1, 0)
                              .line(0, 0, 1, 1, 91)
                              .line(NaN, 0, 1, 1, 2)
                              .line(0, 0, 40000, 1, 2)
                              .line(0, -1e20f, 1, 1, 2)
                              .line(1, 2, 3, 4, 9)
                              .bytes()));
  ASSERT_EQ(lines.count(), 1);
  EXPECT_EQ(lines.Item(1), (BackStitch{{}, 1, 2, 3, 4, 9}));

  FrenchKnots knots;
  // Among the marks, 2.25 is kept and snapped to the half at 2.5, and flag 1 becomes bead −1.
  // Colour 0, infinity, −33000 and colour 91 are refused.
  ASSERT_TRUE(load(knots, RawList(6)
                              .mark(2.25f, 1, 4, 0)
                              .mark(1, 1, 4, 1)
                              .mark(1, 1, 0, 0)
                              .mark(1, std::numeric_limits<float>::infinity(), 4, 0)
                              .mark(-33000, 1, 4, 0)
                              .mark(1, 1, 91, -1)
                              .bytes()));
  ASSERT_EQ(knots.count(), 2);
  EXPECT_EQ(knots.Item(1), (Knot{{}, 2.5f, 1, 4, 0})) << "snapped again";
  EXPECT_EQ(knots.Item(2), (Knot{{}, 1, 1, 4, -1})) << "any bead flag is a bead";
}

// Each case is loaded into fresh busy collections. A limit of 4+18 admits only the first of two
// lines, left(30) ends 8 bytes into the second line, and start 20 with limit 10 begins beyond the
// limit.
TEST(StitchFilesTest, DamagedListsFailAndLeaveTheCollectionAsItWas) {
  const QByteArray twoLines = RawList(2).line(1, 1, 2, 2, 1).line(3, 3, 4, 4, 2).bytes();
  const QByteArray twoMarks = RawList(2).mark(1, 1, 1, 0).mark(3, 3, 2, 0).bytes();
  enum Kind { Both, Lines, Marks };
  struct Case {
    const char* what;
    Kind kind;
    QByteArray bytes;
    qint64 limit, start;
  } cases[] = {
      {"negative count", Both, RawList(-1).bytes(), NoLimit, 0},
      {"count larger than any file", Both, RawList(0x7fffffff).bytes() + QByteArray(64, 0), NoLimit,
       0},
      {"lines run into what follows", Lines, twoLines + QByteArray(40, 0), 4 + 18, 0},
      {"marks run into what follows", Marks, twoMarks + QByteArray(40, 0), 4 + 12, 0},
      {"lines end one byte past the limit", Lines, twoLines, twoLines.size() - 1, 0},
      {"marks end one byte past the limit", Marks, twoMarks, twoMarks.size() - 1, 0},
      {"file ends in the second line", Lines, twoLines.left(30), NoLimit, 0},
      {"file ends in the second mark", Marks, twoMarks.left(20), NoLimit, 0},
      {"file ends in the count", Both, twoLines.left(3), NoLimit, 0},
      {"count itself past the limit", Both, twoLines, 3, 0},
      {"list starts past the limit", Both, twoLines + twoLines, 10, 20},
      {"limit below zero", Both, twoLines, -1, 0},
      {"limit at the lowest position", Both, twoLines, std::numeric_limits<qint64>::min(), 0},
  };
  for (const Case& c : cases) {
    if (c.kind != Marks) {
      BackStitches lines = busyLines();
      EXPECT_FALSE(load(lines, c.bytes, c.limit, c.start)) << c.what;
      EXPECT_EQ(lines, busyLines()) << c.what;
    }
    if (c.kind != Lines) {
      FrenchKnots knots = busyKnots();
      EXPECT_FALSE(load(knots, c.bytes, c.limit, c.start)) << c.what;
      EXPECT_EQ(knots, busyKnots()) << c.what;
    }
  }
  BackStitches exact;
  EXPECT_TRUE(load(exact, twoLines, twoLines.size())) << "a list may end at the limit";
}

// Hands out bytes like a pipe: no size to check a count against, so a list cut
// short is only found part way through reading it.
class Stream : public QIODevice {
 public:
  explicit Stream(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 n = std::min(maxSize, qint64(m_bytes.size()) - m_at);
    std::copy_n(m_bytes.constData() + m_at, n, data);
    m_at += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray m_bytes;
  qint64 m_at = 0;
};

// Each stream promises 3 records but holds 2, so the failure is found only after two have been
// read; the collection must still be untouched.
TEST(StitchFilesTest, AListCutShortInAStreamLeavesTheCollectionAsItWas) {
  BackStitches lines = busyLines();
  Stream lineStream(RawList(3).line(1, 1, 2, 2, 1).line(3, 3, 4, 4, 2).bytes());
  EXPECT_FALSE(lines.LoadFromDisk(lineStream, NoLimit));
  EXPECT_EQ(lines, busyLines());

  FrenchKnots knots = busyKnots();
  Stream markStream(RawList(3).mark(1, 1, 1, 0).mark(3, 3, 2, 0).bytes());
  EXPECT_FALSE(knots.LoadFromDisk(markStream, NoLimit));
  EXPECT_EQ(knots, busyKnots());

  // A complete list through the same kind of stream does load, so the refusals above come from the
  // short count alone.
  Stream whole(RawList(1).mark(1, 1, 1, 0).bytes());
  EXPECT_TRUE(knots.LoadFromDisk(whole, NoLimit));
  EXPECT_EQ(knots.count(), 1);
}

// Accepts `room` bytes, then refuses every write.
class FullDevice : public QIODevice {
 public:
  explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  // A write is taken whole or refused whole: one longer than the room left gets −1 and uses up
  // nothing.
  qint64 writeData(const char*, qint64 len) override {
    if (len > m_room) return -1;
    m_room -= len;
    return len;
  }

 private:
  qint64 m_room;
};

TEST(StitchFilesTest, EveryFailedWriteFailsTheSave) {
  BackStitches lines = busyLines();
  FrenchKnots knots = busyKnots();
  const qint64 lineBytes = saved(lines).size(), knotBytes = saved(knots).size();
  // Every room from 0 up to one byte short of the full save must fail, while exactly the full size
  // succeeds.
  for (qint64 room = 0; room < lineBytes; ++room) {
    FullDevice device(room);
    EXPECT_FALSE(lines.SaveToDisk(device)) << room;
  }
  for (qint64 room = 0; room < knotBytes; ++room) {
    FullDevice device(room);
    EXPECT_FALSE(knots.SaveToDisk(device)) << room;
  }
  FullDevice enough(lineBytes);
  EXPECT_TRUE(lines.SaveToDisk(enough));
}

// Mirrors the rules the load test shows: colour 1 to 90, no zero-length line, and every coordinate
// finite and within −32768 to 32767.
bool holdsOnlyGoodLines(const BackStitches& lines) {
  for (const BackStitch& s : lines) {
    if (s.ColorIndex < 1 || s.ColorIndex > 90 || (s.x1 == s.x2 && s.y1 == s.y2)) return false;
    for (float v : {s.x1, s.y1, s.x2, s.y2})
      if (!std::isfinite(v) || v < -32768 || v > 32767) return false;
  }
  return true;
}

// Marks also need a bead flag of 0 or −1 and coordinates on half cells, checked by 2v being whole.
bool holdsOnlyGoodMarks(const FrenchKnots& knots) {
  for (const Knot& k : knots) {
    if (k.ColorIndex < 1 || k.ColorIndex > 90 || (k.IsBead != 0 && k.IsBead != -1)) return false;
    for (float v : {k.X, k.Y})
      if (!std::isfinite(v) || v < -32768 || v > 32767 || 2 * v != std::floor(2 * v)) return false;
  }
  return true;
}

QByteArray damaged(const QByteArray& valid, std::mt19937& rng) {
  // pick(n) gives 0 to n−1; max(n, 1) keeps an empty size from becoming a modulo by zero.
  const auto pick = [&rng](int n) { return int(rng() % unsigned(std::max(n, 1))); };
  QByteArray blob = valid;
  switch (pick(4)) {
    case 0:  // noise
      blob = QByteArray(pick(120), 0);
      for (char& c : blob) c = char(rng());
      break;
    case 1:  // flipped bytes
      for (int i = pick(6) + 1; i > 0; --i) blob[pick(blob.size())] = char(rng());
      break;
    case 2:  // cut short
      // Truncates to between 0 and size−1 bytes, so the list is always cut.
      blob.truncate(pick(blob.size()));
      break;
    default:  // a wild count
      // The first four bytes are the count, and every saved list is at least that long.
      for (int i = 0; i < 4; ++i) blob[i] = char(rng());
  }
  return blob;
}

TEST(StitchFilesTest, DamagedInputNeverCrashesAndAFailedLoadChangesNothing) {
  BackStitches lines;
  for (int i = 0; i < 6; ++i) lines.Add({}, i, i + 0.5f, i * 2, 7, int16_t(i + 1));
  FrenchKnots knots;
  for (int i = 0; i < 6; ++i) knots.Add({}, i * 1.5f, 3, int16_t(i + 1), int16_t(i % 2));
  const QByteArray lineList = saved(lines), markList = saved(knots);
  // A fixed seed, so a failing blob can be found again from its index.
  std::mt19937 rng(1234567);
  int loaded = 0, refused = 0;
  for (int i = 0; i < 300; ++i) {
    const QByteArray blob = damaged(i % 2 ? markList : lineList, rng);
    // Since i%2 picks the source and i%4 the limit, line lists meet the blob's own size or a
    // random limit up to 7 past it. Mark lists meet no limit or 2, which falls inside the count.
    const qint64 limits[] = {blob.size(), NoLimit, qint64(rng() % (blob.size() + 8)), 2};
    const qint64 limit = limits[i % 4];
    BackStitches lineTarget = busyLines();
    const bool linesOk = load(lineTarget, blob, limit);
    // A load that succeeds must leave only good records and an empty snapshot; one that fails must
    // leave the busy collection equal to a new one.
    EXPECT_TRUE(linesOk ? holdsOnlyGoodLines(lineTarget) && lineTarget.snapshot().empty()
                        : lineTarget == busyLines())
        << "blob " << i << ": " << blob.toHex().constData();
    FrenchKnots markTarget = busyKnots();
    const bool marksOk = load(markTarget, blob, limit);
    EXPECT_TRUE(marksOk ? holdsOnlyGoodMarks(markTarget) && markTarget.snapshot().empty()
                        : markTarget == busyKnots())
        << "blob " << i << ": " << blob.toHex().constData();
    loaded += linesOk + marksOk;
    refused += !linesOk + !marksOk;
  }
  // Both counts above 30 show the damage gives a mix of outcomes, so neither branch goes untested.
  EXPECT_GT(loaded, 30);
  EXPECT_GT(refused, 30);
}

}  // namespace
}  // namespace wz::test
