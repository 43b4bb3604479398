/*
 * Checks readPlainFile and openPlainFile against a table of odd paths: a small file, a link to
 * one, a sparse gigabyte file, a named pipe, a folder and a missing path. Each case builds its
 * path in a fresh temporary folder and says whether opening should succeed and whether a read
 * capped at 8 bytes should return the file's eight bytes.
 */
#include "platform/plain_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace platform {
namespace {

// One row of the table; what also names the generated test case.
struct OddPath {
  const char* what;
  bool (*make)(const QString& path);  // makes the path; false when it cannot
  bool plainFile;                     // opened as a plain file
  bool readable;                      // and read, being at most 8 bytes long
};

bool plain(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write("8 bytes!") == 8;
}
// 1 << 30 bytes is far past the 8-byte limit yet still a plain file, so it opens but is not read.
bool tooLong(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30);  // sparse
}
// Creates a named pipe readable and writable by the owner only.
bool fifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }
bool folder(const QString& path) { return QDir().mkpath(path); }
// Writes a plain target beside the path, then puts a symbolic link to it at the path itself.
bool link(const QString& path) {
  return plain(path + ".target") && QFile::link(path + ".target", path);
}
// The missing case makes nothing and reports success, so the ASSERT below passes.
bool nothing(const QString&) { return true; }

class PlainFile : public ::testing::TestWithParam<OddPath> {};

// A pipe without a writer would block an ordinary open for ever.
TEST_P(PlainFile, OnlyPlainFilesWithinTheLimitAreRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("file");
  // Stops this case if the path could not be made.
  ASSERT_TRUE(GetParam().make(path));
  // The limit equals the content length, so the plain and linked files are read whole.
  const std::optional<QByteArray> bytes = readPlainFile(path, 8);
  EXPECT_EQ(bytes.has_value(), GetParam().readable);
  if (bytes) {
    EXPECT_EQ(*bytes, "8 bytes!");
  }
  // A fresh QFile, so openPlainFile's open state is checked on its own.
  QFile file(path);
  EXPECT_EQ(openPlainFile(file), GetParam().plainFile);
  EXPECT_EQ(file.isOpen(), GetParam().plainFile);
  if (GetParam().readable) {
    EXPECT_EQ(file.readAll(), "8 bytes!");
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, PlainFile,
                         ::testing::Values(OddPath{"Plain", plain, true, true},
                                           OddPath{"LinkToAPlainFile", link, true, true},
                                           OddPath{"LongerThanTheLimit", tooLong, true, false},
                                           OddPath{"NamedPipe", fifo, false, false},
                                           OddPath{"Folder", folder, false, false},
                                           OddPath{"Missing", nothing, false, false}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace platform
