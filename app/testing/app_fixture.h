// A test's own program folder (AppDir) holding copies of the built data
// files, and a scripted message seam.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "scripted_prompter.h"

namespace wz::test {

// The folder the build puts the program and its data in.
inline QString builtAppDir() { return QStringLiteral(WZ_APPDIR "/"); }

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scripted = std::make_unique<ScriptedPrompter>();
    prompter_ = scripted.get();
    previous_ = setPrompter(std::move(scripted));
    appDir_ = dir_.path() + '/';
  }
  void TearDown() override { setPrompter(std::move(previous_)); }

  // Copies data files of the built program into this test's AppDir.
  void copyData(const QStringList& names) {
    for (const QString& name : names) QFile::copy(builtAppDir() + name, appDir_ + name);
  }
  void writeFile(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(appDir_ + name).path());
    QFile f(appDir_ + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }
  QStringList shownTexts() const {
    QStringList texts;
    for (const ShownMessage& m : prompter_->shown()) texts << m.text;
    return texts;
  }

  QTemporaryDir dir_;
  QString appDir_;
  ScriptedPrompter* prompter_ = nullptr;

 private:
  std::unique_ptr<Prompter> previous_;
};

}  // namespace wz::test
