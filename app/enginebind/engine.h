// The program's view of libwze32: every exported function, bound by name at
// its first call from the library that bindEngineLibrary named.
//
// A call whose library cannot be loaded, or whose name the library lacks,
// throws EngineUnavailable; start-up turns that into its failure message.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace wz::eng {

class EngineUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names the library file to load at the first engine call. Call it before
// any engine call; later calls keep the library already loaded.
void bindEngineLibrary(const std::string& path);

// Whether `name` resolves in the bound library (loads it if needed).
bool engineHas(const char* name);

#define WZ_FUNC(result, name, params, args) result name params;
#include "wze32/api_list.h"
#undef WZ_FUNC

}  // namespace wz::eng
