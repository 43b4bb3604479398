// Writes the seed stores of registry_reader_fuzz into the folder named by
// its argument: one written by the store itself with the program's settings
// key, one with CR LF line ends, one of escapes and odd lines, and one as
// hand edits leave it (blanks around headers, CR CR LF and CR-only line
// ends, comments).
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/registry.h"

namespace {

bool writeText(const std::filesystem::path& file, const std::string& text) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: registry_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::remove(folder / "program.registry", ec);
  platform::Registry store(folder / "program.registry");
  const std::string key = "SOFTWARE\\PELLINOR\\SETTINGS";
  bool ok = store.write(key, "ChartFolder", "/home/user/charts") &&
            store.write(key, "ZoomIndex", "5") && store.write(key, "GridColour", "12632256") &&
            store.write("SOFTWARE\\PELLINOR\\RECENT", "File1", "/home/user/rose.chart");
  ok = writeText(folder / "crlf.registry",
                 "[SOFTWARE\\PELLINOR\\SETTINGS]\r\nZoomIndex=7\r\nChartFolder=C:\\\\Charts\r\n") &&
       ok;
  ok = writeText(folder / "escapes.registry",
                 "stray=before any key\n[A]\nna\\=me=va=lue\n\\[x]=y\nmulti=one\\ntwo\\rthree\n"
                 "[a]\nNAME=shadowed\n[]\n=\nno equals sign\n[B\\]]\nend=\\\\") &&
       ok;
  ok = writeText(folder / "hand-edited.registry",
                 "; my settings\r\r\n  [SOFTWARE\\PELLINOR\\SETTINGS] \r\r\nZoomIndex=7\r\r\n"
                 "# keep this\r\r\n\t[SOFTWARE\\PELLINOR\\RECENT]\rFile1=/a.chart\rFile2=") &&
       ok;
  std::filesystem::remove(folder / "program.registry.lock", ec);  // the store's own, no seed
  return ok ? 0 : 1;
}
