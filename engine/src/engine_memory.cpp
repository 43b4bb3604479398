#include "engine_memory.h"

namespace wz::engine {

EngineMemory& memory() {
  static EngineMemory blocks{};  // static storage: zero at load, no allocation
  return blocks;
}

}  // namespace wz::engine
