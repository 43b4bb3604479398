// SANE's `test` backend alone, from a configuration folder of this run's own.
#pragma once

#include <QByteArray>

namespace wz::test {

// Writes a dll.conf listing only `test` and a test.conf holding `testConf`
// into a temporary folder, and points SANE_CONFIG_DIR there; true when set.
// SANE reads its configuration when first initialised, which may be as early
// as the first main window: call it from an initialiser, before main runs.
bool useSaneTestBackend(const QByteArray& testConf);

// SANE with no backend at all: it initialises and lists no device.
bool useSaneWithoutDevices();

}  // namespace wz::test
