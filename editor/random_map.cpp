#include "editor/random_map.h"

#include <random>

#include "tools/map_builder.h"

namespace {

// mt19937's sequence is fixed by the standard, unlike the distributions' mappings, so
// the pick is made here to give the same map for a seed everywhere.
template <class T, std::size_t N>
T Pick(std::mt19937& random, const T (&choices)[N])
{
  return choices[random() % N];
}

TMapSource Draw(std::mt19937& random, std::uint32_t seed)
{
  const double extents[] = {0.5, 1, 2};
  const double weights[] = {0.5, 1, 2, 3};
  const std::int32_t kinds[] = {GaugeBox, GaugeDiamond};
  TMapSource source{"zufall", "Zufallskarte " + std::to_string(seed), {}};
  const int count = 2 + int(random() % 16);
  for (int i = 0; i < count; ++i) {
    TSite site{};
    site.x = int(random() % 37) / 4.0;
    site.y = int(random() % 37) / 4.0;
    site.kind = Pick(random, kinds);
    site.gx = Pick(random, extents);
    site.gy = Pick(random, extents);
    site.w = Pick(random, weights);
    source.sites.push_back(site);
  }
  return source;
}

} // namespace

TMapSource RandomMap(std::uint32_t seed)
{
  std::mt19937 random(seed);
  for (;;) {
    TMapSource source = Draw(random, seed);
    if (AnalyseMap(ProblemOf(source.sites)).refusals.empty())
      return source;
  }
}
