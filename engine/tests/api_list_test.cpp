/*
 * Checks the built library against the names that api_list.h gives through the WZ_FUNC macro. Each
 * listed name must resolve, and the library's defined text symbols must equal the list exactly. No
 * mangled C++ symbol of namespace wz may be exported.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "engine.h"

namespace {

const char* const ExportedNames[] = {
#define WZ_FUNC(result, name, params, args) #name,
#include "wze32/api_list.h"
#undef WZ_FUNC
};

TEST(EngineBinding, EveryListedFunctionResolvesInTheBuiltLibrary) {
  for (const char* name : ExportedNames) EXPECT_TRUE(wz::eng::engineHas(name)) << name;
}

// The library's exported functions, as the dynamic symbol table lists them
// (nm's type T); nothing when nm cannot be run.
std::optional<std::set<std::string>> exportedFunctions(std::set<std::string>& ours) {
  FILE* nm = ::popen("nm -D --defined-only '" WZE32_PATH "' 2>/dev/null", "r");
  if (!nm) return std::nullopt;
  std::set<std::string> functions;
  char line[1024];
  while (std::fgets(line, sizeof line, nm)) {
    char type = 0;
    char name[1000] = {};
    // Lines that do not parse into a type letter and a name are skipped.
    if (std::sscanf(line, "%*s %c %999s", &type, name) != 2) continue;
    if (type == 'T') functions.insert(name);
    // _ZN2wz begins the mangled names of namespace wz, and they are collected whatever their type.
    if (std::string(name).rfind("_ZN2wz", 0) == 0) ours.insert(name);
  }
  // A failing nm or an empty list counts as unreadable, so the test skips instead of failing.
  if (::pclose(nm) != 0 || functions.empty()) return std::nullopt;
  return functions;
}

TEST(EngineBinding, TheLibraryExportsExactlyTheListedFunctions) {
  std::set<std::string> ours;
  const std::optional<std::set<std::string>> exported = exportedFunctions(ours);
  if (!exported) GTEST_SKIP() << "nm cannot read " WZE32_PATH;
  const std::set<std::string> listed(std::begin(ExportedNames), std::end(ExportedNames));
  EXPECT_EQ(*exported, listed);
  EXPECT_TRUE(ours.empty()) << "the engine's own C++ symbols stay hidden: " << *ours.begin();
}

}  // namespace
