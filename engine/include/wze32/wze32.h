// Declarations of libwze32's exports, for code that links the library
// directly (its own shims and the benchmarks). The program itself binds them
// by name at run time instead (app/enginebind).
#pragma once

#include <cstdint>

#define WZ_EXPORT __attribute__((visibility("default")))

extern "C" {
#define WZ_FUNC(result, name, params, args) WZ_EXPORT result name params;
#include "wze32/api_list.h"
#undef WZ_FUNC
}

namespace wze32 {
// The capacities the program's text-out buffers have.
constexpr int NameBufferSize = 50;
constexpr int InfoBufferSize = 256;
constexpr int SettingBufferSize = 260;
constexpr int FileNameBufferSize = 260;
}  // namespace wze32
