// Off-screen surfaces for drawing tests, released with the test.
#pragma once

#include <vector>

#include "engine_fixture.h"
#include "platform/surface.h"

namespace wz::test {

// The handle must name a live surface, because the result of surfaceFor is used directly.
inline platform::Rgb pixel(int32_t dc, int x, int y) {
  return platform::surfaceFor(dc)->pixel(x, y);
}

// Every surface made through surface() is recorded and released in TearDown, before the engine
// fixture's own teardown.
class DrawingTest : public EngineTest {
 protected:
  void TearDown() override {
    for (auto h : m_surfaces) platform::releaseSurface(h);
    EngineTest::TearDown();
  }
  int32_t surface(int w, int h, platform::Rgb fill = platform::White) {
    const int32_t handle = platform::createSurface(w, h);
    m_surfaces.push_back(handle);
    // The whole surface is filled, so any pixel a renderer leaves untouched reads as fill, white
    // by default.
    platform::surfaceFor(handle)->fillRect(QRect(0, 0, w, h), fill);
    return handle;
  }
  // Threads 1..n with distinct colours, alternative colours and symbols.
  static void palette(int n) {
    eng::SetMaxPal(v16(n));
    eng::SetPalColor(v16(0), v32(ClothColour));
    for (int i = 1; i <= n; ++i) {
      eng::SetPalColor(v16(i), v32(threadColour(i)));
      eng::SetPalSymbolColor(v16(i), v32(altColour(i)));
      eng::SetPalSymbol(v16(i), v16(33 + i));
      int16_t two = 2;
      // Every thread starts with two strands; tests that need another count set it again.
      eng::SetPalStrands(v16(i), &two);
    }
  }
  static constexpr platform::Rgb ClothColour = platform::rgb(240, 230, 200);
  // Threads vary in red and alternative colours in green, so for i up to 12 (20 * 12 = 240) they
  // differ from each other and from ClothColour; thread 3 is (60, 0, 100) and its alternative (0,
  // 60, 50).
  static platform::Rgb threadColour(int i) { return platform::rgb(20 * i, 0, 100); }
  static platform::Rgb altColour(int i) { return platform::rgb(0, 20 * i, 50); }

 private:
  std::vector<int32_t> m_surfaces;
};

}  // namespace wz::test
