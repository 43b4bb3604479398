// Writes the seed sequences of editing_fuzz into the folder named by its
// argument: random steps from fixed seeds, some short, some long.
#include <QByteArray>
#include <QDir>
#include <optional>

#include "edit_sequence.h"
#include "seed_folder.h"

int main(int argc, char** argv) {
  const std::optional<QDir> folder = wz::fuzz::seedFolder(argc, argv);
  if (!folder) return 1;
  const int steps[] = {5, 10, 20, 40, 60, 80};
  for (int i = 0; i < 6; ++i) {
    const QByteArray name = "sequence-" + QByteArray::number(i + 1);
    if (!wz::fuzz::writeSeed(*folder, name.constData(),
                             wz::fuzz::randomSequence(uint32_t(i + 1), steps[i])))
      return 1;
  }
  return 0;
}
