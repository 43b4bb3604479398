// Editing sequences played through the program's own main window, headless:
// bytes decoded into steps (drawing tools with their buttons and cells, area
// menus and pastes, design moves, palette commands, Undo, Redo, a save and
// reload), each step followed by the checks every design must pass. Used by
// the libFuzzer harness (editing_fuzz) and by a test of the normal suite
// that plays fixed sequences.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace wz::fuzz {

class EditSession {
 public:
  // Makes the program's folder in `workFolder` from the data files of the
  // built program in `builtAppDir` (both with a trailing separator), loads
  // the symbol font and opens the main window. The engine library must be
  // bound and a QApplication running.
  EditSession(const QString& builtAppDir, const QString& workFolder);
  ~EditSession();
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  // Starts from the same small design every time and plays the bytes as
  // steps until they run out (at most 40 steps). Returns the first check that failed, with the
  // steps that led to it, or an empty text when every check held.
  QString play(const uint8_t* data, std::size_t size);

 private:
  struct Impl;
  std::unique_ptr<Impl> m;
};

// Bytes of `steps` random steps from the generator seeded with `seed`, for
// seeds and the fixed sequences of the tests.
QByteArray randomSequence(uint32_t seed, int steps);

}  // namespace wz::fuzz
