// Editing sequences through the main window, as the fuzzer plays them:
// random sequences from fixed seeds. The sequences the fuzzer found are
// replayed from its corpus by the short fuzzing runs.
#include "edit_sequence.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app_fixture.h"

namespace wz::fuzz {
namespace {

// Each instance plays one block of seeds, so that the blocks run side by
// side and each stays short under the sanitizers.
class EditSequenceTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  // Every step that saves writes through fsync: the design's folder, the
  // settings and the redo file go to tmpfs where there is one.
  static void SetUpTestSuite() {
    folder_ = QDir(QStringLiteral("/dev/shm")).exists()
                  ? new QTemporaryDir(QStringLiteral("/dev/shm/edit_sequence-XXXXXX"))
                  : new QTemporaryDir;
    const QString work = folder_->path() + '/';
    qputenv("XDG_CONFIG_HOME", (work + "config").toUtf8());
    qputenv("XDG_DATA_HOME", (work + "data").toUtf8());
    QDir().mkpath(work + "app");
    session_ = new EditSession(test::builtAppDir(), work + "app/");
  }
  static void TearDownTestSuite() {
    delete session_;
    delete folder_;
  }
  static QString play(const QByteArray& bytes) {
    return session_->play(reinterpret_cast<const uint8_t*>(bytes.constData()),
                          std::size_t(bytes.size()));
  }
  static inline QTemporaryDir* folder_ = nullptr;
  static inline EditSession* session_ = nullptr;
};

constexpr uint32_t SeedsABlock = 25;

TEST_P(EditSequenceTest, RandomSequencesKeepEveryCheck) {
  const uint32_t first = GetParam() * SeedsABlock + 1;
  for (uint32_t seed = first; seed < first + SeedsABlock; ++seed) {
    const QString failure = play(randomSequence(seed, 12));
    ASSERT_TRUE(failure.isEmpty()) << "seed " << seed << ": " << failure.toStdString();
  }
}

// Two hundred sequences in all.
INSTANTIATE_TEST_SUITE_P(SeedBlocks, EditSequenceTest, ::testing::Range(0u, 8u));

}  // namespace
}  // namespace wz::fuzz
