/*
 * Loads the engine's shared library on demand from one recorded path and resolves each API
 * function by name at its first call, throwing EngineUnavailable when either step fails.
 */
#include "engine.h"

#include <dlfcn.h>

namespace wz::eng {

namespace {

struct Binding {
  std::string path;
  void* handle = nullptr;
};

Binding& binding() {
  static Binding b;
  return b;
}

void* library() {
  Binding& b = binding();
  // Opening is tried again at each call until it succeeds; with no path named, nothing is loaded.
  if (!b.handle && !b.path.empty()) b.handle = ::dlopen(b.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  return b.handle;
}

void* resolve(const char* name) {
  void* lib = library();
  if (!lib) throw EngineUnavailable("cannot load the engine library " + binding().path);
  void* fn = ::dlsym(lib, name);
  if (!fn) throw EngineUnavailable(std::string("the engine library lacks ") + name);
  return fn;
}

}  // namespace

void bindEngineLibrary(const std::string& path) {
  // Once the library is open the path can no longer change.
  if (!binding().handle) binding().path = path;
}

bool engineHas(const char* name) {
  void* lib = library();
  // Reports a missing library or name as false instead of throwing.
  return lib && ::dlsym(lib, name);
}

// Each function looks its address up once; a failed look-up throws and is
// tried again at the next call.
#define WZ_FUNC(result, name, params, args)                    \
  result name params {                                         \
    using Fn = result(*) params;                               \
    static const Fn fn = reinterpret_cast<Fn>(resolve(#name)); \
    return fn args;                                            \
  }
#include "wze32/api_list.h"
#undef WZ_FUNC

}  // namespace wz::eng
