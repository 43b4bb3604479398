/*
 * Writes SANE configuration files into a temporary folder kept for the whole run and points
 * SANE_CONFIG_DIR at it. Each function has its own folder, and whichever is called last sets the
 * variable.
 */
#include "sane_test_backend.h"

#include <QFile>
#include <QTemporaryDir>

namespace wz::test {

namespace {

void writeText(const QString& path, const QByteArray& text) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(text);
}

}  // namespace

bool useSaneTestBackend(const QByteArray& testConf) {
  static QTemporaryDir dir;
  writeText(dir.path() + "/dll.conf", "test\n");
  writeText(dir.path() + "/test.conf", testConf);
  return qputenv("SANE_CONFIG_DIR", dir.path().toUtf8());
}

bool useSaneWithoutDevices() {
  static QTemporaryDir dir;
  writeText(dir.path() + "/dll.conf", "");
  return qputenv("SANE_CONFIG_DIR", dir.path().toUtf8());
}

}  // namespace wz::test
