/*
 * Checks startDetached: a shell script started through it writes a mark file that the test waits
 * for, and a path with no program behind it gives false.
 */
#include "platform/process_start.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

TEST(StartDetached, RunsTheProgramAndReturnsAtOnce) {
  QTemporaryDir dir;
  const QString script = dir.filePath("touch.sh"), mark = dir.filePath("ran");
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(("#!/bin/sh\necho > '" + mark + "'\n").toUtf8());
  file.close();
  // Owner read and execute bits let the script run through its #! line.
  file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  ASSERT_TRUE(platform::startDetached(script));
  // Polls up to 500 times every 10 ms, about five seconds, since the program runs on its own.
  for (int i = 0; i < 500 && !QFileInfo::exists(mark); ++i) QThread::msleep(10);
  EXPECT_TRUE(QFileInfo::exists(mark));
}

TEST(StartDetached, AMissingProgramIsReported) {
  QTemporaryDir dir;
  EXPECT_FALSE(platform::startDetached(dir.filePath("no-such-program")));
}

}  // namespace
