#include <gtest/gtest.h>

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

TEST(EngineBinding, OnlyListedNamesAreExported) {
  EXPECT_FALSE(wz::eng::engineHas("_ZN2wz6engine6memoryEv")) << "core symbols stay hidden";
}

}  // namespace
