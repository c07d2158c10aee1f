#include "editor/random_map.h"

#include <random>
#include <span>

#include "tools/map_builder.h"

namespace {

// mt19937's sequence is fixed by the standard, unlike the distributions' mappings, so
// the pick is made here to give the same map for a seed everywhere. A choice fixed by
// the options still takes its number, so that fixing one leaves the others as drawn.
template <class T>
T Pick(std::mt19937& random, std::span<const T> choices)
{
  return choices[random() % choices.size()];
}

std::span<const std::int32_t> Kinds(TRandomGauges gauges)
{
  static const std::int32_t both[] = {GaugeBox, GaugeDiamond};
  switch (gauges) {
  case TRandomGauges::BoxesOnly: return std::span(both, 1);
  case TRandomGauges::DiamondsOnly: return std::span(both + 1, 1);
  default: return both;
  }
}

TMapSource Draw(std::mt19937& random, std::uint32_t seed, const TRandomOptions& options)
{
  static const double extents[] = {0.5, 1, 2};
  static const double unit[] = {1};
  static const double weights[] = {0.5, 1, 2, 3};
  const auto extent = options.unitGauges ? std::span<const double>(unit) : extents;
  const auto weight = std::span<const double>(weights).subspan(options.wholeWeights ? 1 : 0);
  TMapSource source{"zufall", "Zufallskarte " + std::to_string(seed), {}, {}};
  const int drawn = 2 + int(random() % 16);
  const int count = options.sites != 0 ? options.sites : drawn;
  for (int i = 0; i < count; ++i) {
    TSite site{};
    site.x = int(random() % 37) / 4.0;
    site.y = int(random() % 37) / 4.0;
    site.kind = Pick(random, Kinds(options.gauges));
    site.gx = Pick(random, extent);
    site.gy = Pick(random, extent);
    site.w = Pick(random, weight);
    source.sites.push_back(site);
  }
  return source;
}

} // namespace

TMapSource RandomMap(std::uint32_t seed, const TRandomOptions& options)
{
  std::mt19937 random(seed);
  for (;;) {
    TMapSource source = Draw(random, seed, options);
    if (AnalyseMap(ProblemOf(source.sites)).refusals.empty())
      return source;
  }
}
