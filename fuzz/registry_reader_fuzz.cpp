// libFuzzer harness for the settings store. The store is a text file the
// user may edit, copy from another system or find damaged, so it must read
// every byte string without touching memory outside it.
//
// Beyond not crashing: the parsed store, written out and parsed again, is
// the same; writing one setting into the file keeps every other value a
// reader finds there, and finds the new one; and that write keeps every line
// of the file, understood or not, changing only the one line that held the
// setting (or adding it, with its key's header when the key was missing).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_temp.h"
#include "platform/registry.h"
#include "registry_file.h"

namespace {

using platform::detail::RegistryKey;
using platform::detail::RegistryValue;

bool same(const std::vector<RegistryKey>& a, const std::vector<RegistryKey>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].values.size() != b[i].values.size()) return false;
    for (std::size_t j = 0; j < a[i].values.size(); ++j)
      if (a[i].values[j].name != b[i].values[j].name ||
          a[i].values[j].value != b[i].values[j].value)
        return false;
  }
  return true;
}

// What Registry::read answers, from a parsed store: the first key and the
// first value of each name, letter case aside.
std::optional<std::string> lookUp(const std::vector<RegistryKey>& keys, const std::string& key,
                                  const std::string& name) {
  for (const RegistryKey& k : keys) {
    if (!platform::detail::sameName(k.name, key)) continue;
    for (const RegistryValue& v : k.values)
      if (platform::detail::sameName(v.name, name)) return v.value;
    return std::nullopt;
  }
  return std::nullopt;
}

// Lines as the store splits them: a line ends in LF, or in one or more CRs
// with or without an LF after them.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '\r' && text[i] != '\n') {
      line += text[i++];
      continue;
    }
    while (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool sameLines(const std::vector<std::string>& a, std::size_t i, const std::vector<std::string>& b,
               std::size_t j) {
  return i <= a.size() && j <= b.size() && a.size() - i == b.size() - j &&
         std::equal(a.begin() + i, a.end(), b.begin() + j);
}

// The written file's lines are the input's with one line changed (perhaps to
// itself), one line added, or a header and a line added at the end.
bool keepsEveryLine(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::size_t i = 0;
  while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
  if (i == before.size()) return after.size() - i <= 2;
  return sameLines(before, i + 1, after, i + 1) || sameLines(before, i, after, i + 1);
}

const std::string WrittenKey = "SOFTWARE\\PELLINOR\\SETTINGS", WrittenName = "FuzzValue",
                  WrittenValue = "a\\b=c\r\n[d]";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<RegistryKey> keys = platform::detail::parseRegistry(text);
  if (!same(platform::detail::parseRegistry(platform::detail::formatRegistry(keys)), keys))
    std::abort();

  const auto file = wz::fuzz::tempFolder() / "registry";
  wz::fuzz::writeFile(file, data, size);
  platform::Registry store(file);
  if (!store.write(WrittenKey, WrittenName, WrittenValue)) std::abort();
  if (store.read(WrittenKey, WrittenName) != WrittenValue) std::abort();
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) std::abort();
  std::string written;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) written.append(buffer, n);
  std::fclose(f);
  if (!keepsEveryLine(linesOf(text), linesOf(written))) std::abort();
  const std::vector<RegistryKey> now = platform::detail::parseRegistry(written);
  for (const RegistryKey& k : keys) {
    for (const RegistryValue& v : k.values) {
      const bool overwritten = platform::detail::sameName(k.name, WrittenKey) &&
                               platform::detail::sameName(v.name, WrittenName);
      if (!overwritten && lookUp(now, k.name, v.name) != lookUp(keys, k.name, v.name)) std::abort();
    }
  }
  return 0;
}
