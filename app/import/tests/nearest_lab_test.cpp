// The nearest-colour search against measuring every colour in order: the
// same position for every colour asked, ties included.
#include "nearest_lab.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace wz {
namespace {

// The strict < keeps the earliest of equally near colours, so every tie resolves to the lowest
// position, which the search under test must match.
int measuredInOrder(const std::vector<Lab>& colours, const Lab& c) {
  int best = 0;
  for (int i = 1; i < int(colours.size()); ++i)
    if (squaredDistance(colours[i], c) < squaredDistance(colours[best], c)) best = i;
  return best;
}

Lab randomLab(std::mt19937& random) {
  std::uniform_real_distribution<float> lightness(0, 1), hue(-0.3f, 0.3f);
  return {lightness(random), hue(random), hue(random)};
}

struct SearchCase {
  const char* name;
  std::vector<Lab> colours;
};

std::vector<SearchCase> searchCases() {
  std::mt19937 random(7);
  std::vector<Lab> many, repeated, oneLightness;
  for (int i = 0; i < 255; ++i) many.push_back(randomLab(random));
  // Forty entries cycling the first seven colours, so each recurs and only its first position may
  // be returned.
  for (int i = 0; i < 40; ++i) repeated.push_back(many[size_t(i % 7)]);
  // All at lightness 0.5 and b 0.01, with a stepping from -0.1 to 0.15 by 0.05, each value five
  // times over.
  for (int i = 0; i < 30; ++i) oneLightness.push_back({0.5f, float(i % 6) * 0.05f - 0.1f, 0.01f});
  return {{"one colour", {{0.3f, 0.1f, -0.1f}}},
          {"255 colours", many},
          {"each colour seven times over", repeated},
          {"one lightness, equal distances both ways", oneLightness},
          // Exactly as far from (0.5, 0, 0) up, down and sideways.
          {"equally far, the first lighter", {{0.75f, 0, 0}, {0.25f, 0, 0}, {0.5f, 0.25f, 0}}},
          {"equally far, the first darker", {{0.25f, 0, 0}, {0.5f, 0, 0.25f}, {0.75f, 0, 0}}}};
}

TEST(NearestLab, FindsWhatMeasuringEveryColourInOrderFinds) {
  std::mt19937 random(11);
  for (const SearchCase& c : searchCases()) {
    const NearestLab nearest(c.colours);
    std::vector<Lab> asked = c.colours;  // each colour itself and its ties
    for (int i = 0; i < 2000; ++i) asked.push_back(randomLab(random));
    asked.push_back({0.5f, 0, 0});
    // Midway between a = 0 and a = 0.05 of the one-lightness case, an exact tie; the next two lie
    // outside every lightness the colours use.
    asked.push_back({0.5f, 0.025f, 0.01f});
    asked.push_back({-1, 0, 0});
    asked.push_back({2, 0, 0});
    for (const Lab& lab : asked)
      ASSERT_EQ(nearest(lab), measuredInOrder(c.colours, lab))
          << c.name << " at " << lab.L << " " << lab.a << " " << lab.b;
  }
}

}  // namespace
}  // namespace wz
