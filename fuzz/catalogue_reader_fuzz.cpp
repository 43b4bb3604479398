// libFuzzer harness for the thread catalogue reader. A user's own catalogue
// (the THREADS/ folder) is outside input, often made by hand or by another
// program, so readCatalogueFile must answer every byte string.
//
// Beyond not crashing: it keeps at most MaxCatalogueThreads threads, each
// with a number of at most ten characters, padded to ten, and a 24-bit colour.
#include <cstdint>
#include <cstdlib>

#include "fuzz_temp.h"
#include "thread_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = wz::fuzz::tempFolder() / "input.Threads";
  wz::fuzz::writeFile(file, data, size);
  const wz::ThreadCatalogue read = wz::readCatalogueFile(QString::fromStdString(file.string()));
  if (read.threads.size() > std::size_t(wz::MaxCatalogueThreads) || read.skipped < 0) std::abort();
  for (const wz::CatalogueThread& t : read.threads)
    if (t.number.size() != wz::MaxThreadNumberLength || t.number.trimmed().isEmpty() ||
        t.colour < 0 || t.colour > 0xFFFFFF)
      std::abort();
  return 0;
}
