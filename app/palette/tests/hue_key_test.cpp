#include "hue_key.h"

#include <gtest/gtest.h>

#include "platform/rgb.h"

namespace wz::palette {
namespace {

using platform::rgb;

struct HueCase {
  int32_t colour;
  const char* key;
};

class HueKeyTest : public ::testing::TestWithParam<HueCase> {};

TEST_P(HueKeyTest, GivesTheKey) { EXPECT_EQ(HueKey(GetParam().colour), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(
    Colours, HueKeyTest,
    ::testing::Values(HueCase{rgb(255, 0, 0), "3000F"}, HueCase{rgb(0, 255, 0), "200F0"},
                      HueCase{rgb(0, 0, 255), "10F00"}, HueCase{rgb(255, 255, 0), "250FF"},
                      HueCase{rgb(128, 128, 128), "30000"}, HueCase{rgb(255, 255, 255), "30000"},
                      HueCase{rgb(0, 0, 0), "30000"},
                      // 7.5 and 12.5 go to the even neighbour; a band below 10 keeps two digits.
                      HueCase{rgb(100, 0, 200), "08C06"}, HueCase{rgb(0, 100, 200), "12C60"},
                      // Bits above the colour are not part of it.
                      HueCase{int32_t(0x7F0000FF), "3000F"}));

}  // namespace
}  // namespace wz::palette
