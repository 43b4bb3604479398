// Writes the seed catalogues of catalogue_reader_fuzz into the folder named
// by its argument: records as the shipped catalogues have them, a user's
// short numbers, and odd fields.
#include <QByteArray>

#include "seed_folder.h"

int main(int argc, char** argv) {
  const std::optional<QDir> seeds = wz::fuzz::seedFolder(argc, argv);
  if (!seeds) return 2;
  const QDir& folder = *seeds;
  bool ok = wz::fuzz::writeSeed(folder, "shipped.Threads",
                                "\"DMC    310\",\"Black\",0\r\n"
                                "\"DMC    321\",\"Red\",3877831\r\n"
                                "\"DMC  B5200\",\"Snow White\",16777215\r\n");
  ok = wz::fuzz::writeSeed(folder, "user.Threads",
                           "1,Rose,255\n\"22\",\"Leaf, dark\",32768\n"
                           "\"12345678901\",\"too long\",1\nSTOP,,0\nafter,the,end\n") &&
       ok;
  ok = wz::fuzz::writeSeed(folder, "odd-fields.Threads",
                           " x ,, -1\n\"y\"junk,\"z\",99999999999\n\"\",\"empty\",3\n,,\n") &&
       ok;
  return ok ? 0 : 1;
}
