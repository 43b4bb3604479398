// Recovery copies on disk: the .info, the lock each running copy holds, the
// claim of a copy left by a run that ended without closing, and copies set
// aside.
#include "recovery_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "file_lock.h"

namespace wz::test {
namespace {

const QString First = QStringLiteral("101-20260102T030405"),
              Second = QStringLiteral("202-20260102T030406"),
              Third = QStringLiteral("303-20260102T030407");

BlockWriter blockOf(const QByteArray& bytes) {
  return [bytes](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::Append) && f.write(bytes) == bytes.size();
  };
}

BlockWriter failingBlock() {
  return [](const QString&) { return false; };
}

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const RecoveryInfo SomeInfo{"/home/ann/Rosé.CHART", "Weftanza Studio - Rosé",
                            QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};

class RecoveryStoreTest : public ::testing::Test {
 protected:
  QString data() const { return m_dir.path() + '/'; }
  // A run that wrote a copy and then ended without closing.
  void leaveOrphan(const QString& copy, const BlockWriter& block = blockOf("block")) {
    RecoveryStore crashed(data(), copy);
    ASSERT_TRUE(crashed.writeChart("head", block).saved);
    ASSERT_TRUE(crashed.writeInfo(SomeInfo));
  }
  QString orphanPath(const QString& copy) const { return data() + "RECOVERY/R" + copy + ".CHART"; }
  QTemporaryDir m_dir;
};

TEST(RecoveryInfo, RoundTripsItsFieldsAsUtf8Lines) {
  const struct {
    RecoveryInfo info;
    RecoveryInfo expected;
  } cases[] = {
      {SomeInfo, SomeInfo},
      {{"", "Weftanza Studio - Noname.CHART", SomeInfo.changed},
       {"", "Weftanza Studio - Noname.CHART", SomeInfo.changed}},
      {{"/a\nb.CHART", "x\ry", SomeInfo.changed}, {"/a b.CHART", "x y", SomeInfo.changed}},
  };
  for (const auto& c : cases) {
    const QByteArray bytes = encodeRecoveryInfo(c.info);
    EXPECT_TRUE(bytes.contains("path=" + c.expected.path.toUtf8() + '\n'));
    const std::optional<RecoveryInfo> back = decodeRecoveryInfo(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->path, c.expected.path);
    EXPECT_EQ(back->caption, c.expected.caption);
    EXPECT_EQ(back->changed, c.expected.changed);
  }
  EXPECT_FALSE(decodeRecoveryInfo("path=/a.CHART\ncaption=x\n"));
  EXPECT_FALSE(decodeRecoveryInfo("changed=yesterday\n"));
}

TEST_F(RecoveryStoreTest, AFailedWriteKeepsThePreviousCopy) {
  RecoveryStore store(data(), First);
  ASSERT_TRUE(store.writeChart("head", blockOf("one")).saved);
  EXPECT_EQ(contents(store.chartPath()), "headone");
  EXPECT_FALSE(store.writeChart("newer", failingBlock()).saved);
  EXPECT_EQ(contents(store.chartPath()), "headone");
  EXPECT_EQ(QDir(store.folder()).entryList({"*.CHART*"}, QDir::Files),
            QStringList{"R" + First + ".CHART"})
      << "no temporary file is left";
  store.remove();
  EXPECT_FALSE(store.hasCopy());
}

TEST_F(RecoveryStoreTest, ARunningCopysFileIsNoOrphan) {
  RecoveryStore running(data(), First);
  ASSERT_TRUE(running.writeChart("head", blockOf("b")).saved);
  RecoveryStore starting(data(), Second);
  EXPECT_TRUE(starting.orphans().isEmpty());
  EXPECT_FALSE(starting.claim(running.chartPath()));
  EXPECT_TRUE(running.hasCopy());
}

// What runs that ended without closing left beside no copy goes: a lock
// file (nothing was unsaved), a .info (a claim cut short) and half-written
// temporary files. A run's own files, a running copy's, fresh ones (their
// run may be about to take its lock) and an orphan's copy stay.
TEST_F(RecoveryStoreTest, OnlyOldLeftoversOfEndedRunsAreRemoved) {
  leaveOrphan(Third);
  RecoveryStore running(data(), Second);
  const QString own = QStringLiteral("404-20260102T030408");
  const RecoveryStore mine(data(), own);
  const QString folder = data() + "RECOVERY/";
  const QString r = folder + "R";
  const QStringList gone = {r + First + ".lock", r + First + ".info", r + First + ".info.x9Y8z7",
                            r + Third + ".CHART.a1B2c3"};
  const QStringList kept = {
      r + Third + ".CHART", r + Third + ".info",  r + Third + ".lock",
      r + Second + ".lock", r + Second + ".info", r + Second + ".CHART.q1W2e3",
      r + own + ".lock",    r + own + ".info",    folder + "notes.txt"};
  const QString fresh = r + "505-20260102T030409.lock";
  const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
  for (const QString& path : gone + kept) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite) &&
                f.setFileTime(old, QFileDevice::FileModificationTime));
  }
  QFile(fresh).open(QIODevice::WriteOnly);
  mine.removeLeftovers();
  for (const QString& path : gone) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
  for (const QString& path : kept + QStringList{fresh})
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
  EXPECT_EQ(mine.orphans(), QStringList{orphanPath(Third)});
}

TEST_F(RecoveryStoreTest, TwoCopiesStartedTogetherClaimAnOrphanOnce) {
  leaveOrphan(First);
  RecoveryStore a(data(), Second), b(data(), Third);
  ASSERT_EQ(a.orphans(), QStringList{orphanPath(First)});
  ASSERT_EQ(b.orphans(), QStringList{orphanPath(First)});
  EXPECT_TRUE(a.claim(orphanPath(First)));
  EXPECT_FALSE(b.claim(orphanPath(First))) << "the loser finds it gone";
  EXPECT_FALSE(b.hasCopy());
  EXPECT_EQ(contents(a.chartPath()), "headblock");
  ASSERT_TRUE(a.readInfo());
  EXPECT_EQ(a.readInfo()->path, SomeInfo.path);
  EXPECT_FALSE(QFile::exists(orphanPath(First)));
  EXPECT_TRUE(b.orphans().isEmpty()) << "a claimed copy belongs to a running copy";
}

// A run's bookmarks wait for its copy's question: not asked yet, being
// asked by another copy, kept for the next start, or claimed by a copy that
// ended before it was answered.
TEST_F(RecoveryStoreTest, ACopyIsPendingUntilItsQuestionIsAnswered) {
  leaveOrphan(First);
  leaveOrphan(Third);
  const QString gone = QStringLiteral("404-20260102T030408");
  const RecoveryStore starting(data(), QStringLiteral("505-20260102T030409"));
  EXPECT_TRUE(starting.isPending(First)) << "not asked yet";
  {
    RecoveryStore asking(data(), Second);
    ASSERT_TRUE(asking.claim(orphanPath(First)));
    EXPECT_TRUE(starting.isPending(First)) << "its question is open";
    ASSERT_TRUE(asking.readInfo()) << "the .info still reads";
    EXPECT_EQ(asking.readInfo()->path, SomeInfo.path);
    asking.answered();
    EXPECT_FALSE(starting.isPending(First)) << "answered";
    ASSERT_TRUE(asking.readInfo());
    EXPECT_EQ(asking.readInfo()->path, SomeInfo.path);
  }
  {
    RecoveryStore ended(data(), gone);
    ASSERT_TRUE(ended.claim(orphanPath(Third)));
  }
  EXPECT_TRUE(starting.isPending(Third)) << "claimed by a run that ended while asking";
  {
    RecoveryStore cancelling(data(), QStringLiteral("707-20260102T030411"));
    ASSERT_TRUE(cancelling.claim(orphanPath(gone)));
    EXPECT_TRUE(cancelling.release());
  }
  EXPECT_TRUE(starting.isPending(gone)) << "kept for the next start";
  EXPECT_FALSE(contents(data() + "RECOVERY/R" + gone + ".info").contains(gone.toUtf8()))
      << "its .info back as it was";
  EXPECT_TRUE(starting.isPending(Third));
  EXPECT_FALSE(starting.isPending(QStringLiteral("606-20260102T030410")));
}

TEST_F(RecoveryStoreTest, AReleasedCopyIsAnOrphanAgain) {
  leaveOrphan(First);
  {
    RecoveryStore a(data(), Second);
    ASSERT_TRUE(a.claim(orphanPath(First)));
    EXPECT_TRUE(a.release());
    EXPECT_FALSE(a.hasCopy());
  }
  RecoveryStore later(data(), Third);
  ASSERT_EQ(later.orphans(), QStringList{orphanPath(First)});
  ASSERT_TRUE(later.claim(orphanPath(First)));
  EXPECT_EQ(later.readInfo()->caption, SomeInfo.caption);
}

TEST_F(RecoveryStoreTest, ACopySetAsideIsKeptAndNeverAnOrphanAgain) {
  leaveOrphan(First);
  leaveOrphan(Second);
  RecoveryStore a(data(), Third);
  ASSERT_TRUE(a.claim(orphanPath(First)));
  const QString kept = a.setAside().value_or(QString());
  EXPECT_EQ(kept, data() + "RECOVERY/damaged/R" + First + ".CHART");
  EXPECT_EQ(contents(kept), "headblock");
  EXPECT_TRUE(QFile::exists(data() + "RECOVERY/damaged/R" + First + ".info"));
  EXPECT_FALSE(a.hasCopy());
  EXPECT_EQ(a.orphans(), QStringList{orphanPath(Second)});
  // A second copy of the same name beside it keeps the first.
  leaveOrphan(First);
  ASSERT_TRUE(a.claim(orphanPath(First)));
  EXPECT_NE(a.setAside(), kept);
  EXPECT_TRUE(QFile::exists(kept));
}

// A claimed copy that can be neither set aside (a file stands where the
// folder for damaged copies would be) nor given back (a folder has taken
// its old name) stays whole under this run's name: the keeper's next copy
// does not write over it, its removal gives it back instead, and no other
// copy is claimed meanwhile.
TEST_F(RecoveryStoreTest, AClaimedCopyThatCannotMoveIsKeptWhole) {
  leaveOrphan(First);
  leaveOrphan(Third);
  RecoveryStore a(data(), Second);
  ASSERT_TRUE(QFile(data() + "RECOVERY/damaged").open(QIODevice::WriteOnly));
  ASSERT_TRUE(a.claim(orphanPath(First)));
  EXPECT_FALSE(a.setAside());
  ASSERT_TRUE(QDir().mkpath(orphanPath(First) + "/in-the-way"));
  EXPECT_FALSE(a.release());
  EXPECT_FALSE(a.writeChart("newer", blockOf("design")).saved);
  a.remove();
  EXPECT_EQ(contents(a.chartPath()), "headblock");
  EXPECT_FALSE(a.claim(orphanPath(Third)));
  ASSERT_TRUE(QDir(orphanPath(First)).removeRecursively());
  a.remove();
  EXPECT_FALSE(QFile::exists(a.chartPath()));
  EXPECT_EQ(contents(orphanPath(First)), "headblock");
  const std::optional<RecoveryInfo> info =
      decodeRecoveryInfo(contents(data() + "RECOVERY/R" + First + ".info"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->path, SomeInfo.path);
}

// A copy starting meanwhile may hold the orphan's lock while it tries to
// claim it: the copy goes back only once that lock is free, so that it is
// never claimed half-moved.
TEST_F(RecoveryStoreTest, ACopyGoesBackUnderItsRunsLock) {
  leaveOrphan(First);
  RecoveryStore a(data(), Second);
  ASSERT_TRUE(a.claim(orphanPath(First)));
  const int claiming = takeFileLock(data() + "RECOVERY/R" + First + ".lock");
  ASSERT_GE(claiming, 0);
  EXPECT_FALSE(a.release(std::chrono::milliseconds(50)));
  EXPECT_TRUE(QFile::exists(a.chartPath()));
  ::close(claiming);
  EXPECT_TRUE(a.release());
  EXPECT_EQ(contents(orphanPath(First)), "headblock");
}

}  // namespace
}  // namespace wz::test
