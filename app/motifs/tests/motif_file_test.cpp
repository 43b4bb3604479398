/*
 * Tests the motif file format through motifText, parseMotif, Write_To_file and Read_From_File.
 * SmallFile is a hand-written 3 x 2 file and smallMotif is the same motif built in code. The tests
 * cover byte-exact writing, round trips, the cleaning of names, failed writes, a refused pipe and
 * oversized file, a full disk and the wrong-header message. A table of single-value damages
 * follows, where each must give Damaged, leave the motif unchanged and show no message.
 */
#include <QFile>
#include <QTemporaryDir>

#include "app_fixture.h"
#include "file_size_limit.h"
#include "odd_files.h"
#include "motif.h"

namespace wz::motifs {
namespace {

using test::FileSizeLimit;
using test::makeFifo;
using test::makeSparseFile;

// A 3 x 2 motif in its file form: a name with a comma, fractional positions
// written with and without a leading zero, a bead and a knot.
const QByteArray SmallFile =
    "\"Studio Motif V1\"\r\n3\r\n2\r\n"
    "2\r\n0\r\n0\r\n1\r\n0\r\n0\r\n"
    "2\r\n1\r\n1\r\n2\r\n1\r\n"
    "2\r\n.5\r\n0.5\r\n1\r\n#TRUE#\r\n3\r\n2\r\n2\r\n#FALSE#\r\n"
    "1\r\n0\r\n0\r\n1.5\r\n2\r\n2\r\n"
    "2\r\n\"Red, dark\"\r\n\"DMC    321\"\r\n255\r\n#TRUE#\r\n"
    "\"Blue\"\r\n\"DMC    820\"\r\n16711680\r\n#TRUE#\r\n";

// What the writer makes of it: every number in its shortest plain form.
const QByteArray WrittenFile = QByteArray(SmallFile).replace("\r\n.5\r\n", "\r\n0.5\r\n");

// Matches SmallFile field for field: a bead at (0.5, 0.5) in colour 1, a plain knot on the far
// corner (3, 2), and one backstitch in colour 2.
Motif smallMotif() {
  Motif m;
  m.Width = 3;
  m.Height = 2;
  m.Stitches = {{{}, 0, 0, 1, 0, 0}, {{}, 2, 1, 1, 2, 1}};
  m.Knots.Add({}, 0.5f, 0.5f, 1, -1);
  m.Knots.Add({}, 3, 2, 2, 0);
  m.Backstitches.Add({}, 0, 0, 1.5f, 2, 2);
  m.Palette = {{{}, "DMC    321", "Red, dark", 255, true},
               {{}, "DMC    820", "Blue", 0xFF0000, true}};
  return m;
}

class MotifFileTest : public test::AppTest {
 protected:
  QString path(const QString& name) { return dir_.path() + '/' + name; }
  QByteArray bytesOf(const QString& name) {
    QFile f(path(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
};

TEST_F(MotifFileTest, WritesTheFormatLineByLine) {
  // The only difference from SmallFile is that ".5" is written as "0.5".
  EXPECT_EQ(motifText(smallMotif()), WrittenFile);
}

TEST_F(MotifFileTest, WriteThenReadGivesTheSameMotif) {
  Motif empty;
  // A 1 x 1 motif with empty lists is the smallest one accepted, since a width or height of 0 is
  // refused.
  empty.Width = 1;
  empty.Height = 1;
  for (const Motif& m : {smallMotif(), empty}) {
    ASSERT_TRUE(m.Write_To_file(path("a.MOTIF")));
    Motif back;
    ASSERT_TRUE(back.Read_From_File(path("a.MOTIF")));
    EXPECT_EQ(back, m);
  }
}

TEST_F(MotifFileTest, LoadThenSaveKeepsTheFileAndItsSize) {
  writeFile("in.MOTIF", SmallFile);
  Motif m;
  ASSERT_TRUE(m.Read_From_File(appDir_ + "in.MOTIF"));
  EXPECT_EQ(m, smallMotif());
  ASSERT_TRUE(m.Write_To_file(path("out.MOTIF")));
  // Reading SmallFile and writing it again gives WrittenFile, which differs only in the leading
  // zero.
  EXPECT_EQ(bytesOf("out.MOTIF"), WrittenFile);
  Motif again;
  ASSERT_TRUE(again.Read_From_File(path("out.MOTIF")));
  EXPECT_EQ(again.Width, 3);
  EXPECT_EQ(again.Height, 2);
}

TEST_F(MotifFileTest, NamesAreLatin1WithoutQuotesOrLineBreaks) {
  Motif m = smallMotif();
  // é is Latin-1 byte 0xE9. The quotes become apostrophes, and CR LF becomes two spaces.
  m.Palette[0].Name = QStringLiteral("Ros\u00e9 \"pale\"\r\nred");
  Motif back;
  ASSERT_EQ(parseMotif(motifText(m), back), MotifRead::Ok);
  EXPECT_EQ(back.Palette[0].Name, QStringLiteral("Ros\u00e9 'pale'  red"));
  EXPECT_TRUE(motifText(m).contains("\"Ros\xe9 'pale'  red\"\r\n"));
}

TEST_F(MotifFileTest, AFailedWriteReturnsFalseAndLeavesNoFile) {
  writeFile("plain", "not a folder");
  QDir(appDir_).mkdir("folder.MOTIF");
  // A path running through a plain file fails, and so does a path that names a directory; the
  // directory is still there afterwards.
  EXPECT_FALSE(smallMotif().Write_To_file(appDir_ + "plain/a.MOTIF"));
  EXPECT_FALSE(smallMotif().Write_To_file(appDir_ + "folder.MOTIF"));
  EXPECT_TRUE(QFileInfo(appDir_ + "folder.MOTIF").isDir());
}

// Neither a named pipe (an ordinary open would wait for a writer) nor a file
// far beyond any motif is read.
TEST_F(MotifFileTest, ANamedPipeOrAHugeFileIsRefusedWithTheMotifUntouched) {
  ASSERT_TRUE(makeFifo(appDir_ + "pipe.MOTIF"));
  // One byte past MaxMotifFileBytes, so the size cap refuses it.
  ASSERT_TRUE(makeSparseFile(appDir_ + "huge.MOTIF", (qint64(256) << 20) + 1));
  for (const char* name : {"pipe.MOTIF", "huge.MOTIF"}) {
    Motif m = smallMotif();
    EXPECT_FALSE(m.Read_From_File(appDir_ + name)) << name;
    // The motif is compared through its written form, so any change to it would show.
    EXPECT_EQ(motifText(m), motifText(smallMotif())) << name;
  }
}

// A full disk fails the last buffered write; the motif on disk stays.
TEST_F(MotifFileTest, AWriteCutShortByAFullDiskFailsAndKeepsTheOldFile) {
  writeFile("old.MOTIF", "old motif");
  {
    // While the limit is in force, both overwriting the old file and creating a new one fail.
    // After the limit goes, only old.MOTIF remains, with its old bytes.
    FileSizeLimit full(16);
    EXPECT_FALSE(smallMotif().Write_To_file(appDir_ + "old.MOTIF"));
    EXPECT_FALSE(smallMotif().Write_To_file(appDir_ + "new.MOTIF"));
  }
  QFile old(appDir_ + "old.MOTIF");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old motif");
  EXPECT_EQ(QDir(appDir_).entryList(QDir::Files), QStringList{"old.MOTIF"});
}

TEST_F(MotifFileTest, AWrongHeaderGetsItsMessageAndLeavesTheMotif) {
  // The header is compared with exact case, so "motif" for "Motif" counts as a wrong header.
  writeFile("bad.MOTIF", QByteArray(SmallFile).replace("Motif", "motif"));
  Motif m = smallMotif();
  EXPECT_FALSE(m.Read_From_File(appDir_ + "bad.MOTIF"));
  EXPECT_EQ(m, smallMotif());
  // The message begins with DefaultTitle.
  EXPECT_EQ(shownTexts(), QStringList{"Weftanza 'Studio' does not recognise\n"
                                      "the file as a valid motif file."});
}

// Each case damages one value of SmallFile.
struct Damage {
  const char* what;
  QByteArray from, to;
};

class DamagedMotifTest : public MotifFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedMotifTest, IsRefusedWithTheMotifUntouched) {
  const Damage& d = GetParam();
  QByteArray bytes = SmallFile;
  // Only the first occurrence is replaced. Each `from` includes neighbouring values so that it
  // hits one spot.
  const qsizetype at = bytes.indexOf(d.from);
  ASSERT_GE(at, 0) << d.what;
  bytes.replace(at, d.from.size(), d.to);
  Motif m = smallMotif();
  EXPECT_EQ(parseMotif(bytes, m), MotifRead::Damaged) << d.what;
  EXPECT_EQ(m, smallMotif());
  writeFile("d.MOTIF", bytes);
  // Through a file as well there is no message, since only a wrong header shows one.
  EXPECT_FALSE(m.Read_From_File(appDir_ + "d.MOTIF")) << d.what;
  EXPECT_TRUE(shownTexts().isEmpty());
}

// Sample cases: "more stitches than cells" sets the count to 7, above the 3 x 2 = 6 cells. "colour
// past the palette" names colour 9 with two entries. "knot outside" puts 3.5 past width 3. "more
// than 90 threads" asks for 91 palette entries, above the palette cap.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedMotifTest,
    ::testing::Values(
        Damage{"width 0", "V1\"\r\n3\r\n", "V1\"\r\n0\r\n"},
        Damage{"width above 1000", "V1\"\r\n3\r\n", "V1\"\r\n1001\r\n"},
        Damage{"height negative", "\r\n3\r\n2\r\n2\r\n", "\r\n3\r\n-2\r\n2\r\n"},
        Damage{"more stitches than cells", "\r\n2\r\n2\r\n0\r\n0\r\n1",
               "\r\n2\r\n7\r\n0\r\n0\r\n1"},
        Damage{"negative stitch count", "\r\n2\r\n2\r\n0\r\n0\r\n1", "\r\n2\r\n-1\r\n0\r\n0\r\n1"},
        Damage{"stitch beyond the width", "2\r\n1\r\n1\r\n2\r\n1\r\n2\r\n.5",
               "3\r\n1\r\n1\r\n2\r\n1\r\n2\r\n.5"},
        Damage{"direction 3", "2\r\n1\r\n1\r\n2\r\n1\r\n2\r\n.5",
               "2\r\n1\r\n1\r\n2\r\n3\r\n2\r\n.5"},
        Damage{"colour past the palette", "2\r\n1\r\n1\r\n2\r\n1\r\n2\r\n.5",
               "2\r\n1\r\n1\r\n9\r\n1\r\n2\r\n.5"},
        Damage{"colour of an unused entry", "16711680\r\n#TRUE#", "16711680\r\n#FALSE#"},
        Damage{"knot not finite", ".5\r\n0.5", "nan\r\n0.5"},
        Damage{"knot outside", ".5\r\n0.5", "3.5\r\n0.5"},
        Damage{"bead flag", "#TRUE#\r\n3", "1\r\n3"},
        Damage{"backstitch colour 0", "1.5\r\n2\r\n2\r\n2", "1.5\r\n2\r\n2\r\n0"},
        Damage{"more than 90 threads", "\r\n2\r\n\"Red", "\r\n91\r\n\"Red"},
        Damage{"colour above 24 bits", "\r\n255\r\n", "\r\n16777216\r\n"},
        Damage{"a word for a number", "\r\n255\r\n", "\r\nred\r\n"},
        Damage{"the file ends inside the stitches", "\r\n2\r\n1\r\n1\r\n2\r\n1\r\n2\r\n.5",
               "\r\n2\r\n1"},
        Damage{"the file ends in the palette",
               "\"Blue\"\r\n\"DMC    820\"\r\n16711680\r\n#TRUE#\r\n", "\"Blue\"\r\n"}),
    [](const auto& param) {
      // Each description becomes a test name, with every character that is not alphanumeric turned
      // into '_', so "width 0" becomes width_0.
      std::string s = param.param.what;
      for (char& c : s)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return s;
    });

}  // namespace
}  // namespace wz::motifs
