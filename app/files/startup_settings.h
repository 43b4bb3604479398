// The settings read at start-up and by New: grid colour, cloth colour and the
// bookmark reminder switch.
#pragma once

#include <cstdint>

namespace wz {

struct StartupSettings {
  int32_t gridColour;
  int32_t backgroundColour;
  bool reminderOn;
};

// Reads the three values (defaults where absent) and makes the background
// the engine's cloth colour.
StartupSettings readStartupSettings();

}  // namespace wz
