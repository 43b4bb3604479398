// The text key the sort by hue compares: the hue band as two digits, then
// the colour's distance from grey per channel (blue, green, red) as one
// hexadecimal digit each. Reds get the highest keys, blues the lowest.
#pragma once

#include <QString>
#include <cstdint>

namespace wz::palette {

QString HueKey(int32_t colour);

}  // namespace wz::palette
