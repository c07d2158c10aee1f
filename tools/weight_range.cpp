#include "tools/weight_range.h"

#include <algorithm>
#include <cassert>

#include "model/failure.h"
#include "tools/descent_proof.h"
#include "tools/exact_objective.h"
#include "tools/map_source.h"

namespace {

struct TLineOfWeight {
  TRational a, b;
  std::vector<int> candidates;
};

// f at the candidate as a + w * b, w the weight of site `site`.
TLineOfWeight LineAt(const std::vector<TExactSite>& sites, const TExactPoint& c, int site,
                     int candidate)
{
  TLineOfWeight line{0, 0, {candidate}};
  for (int i = 1; i <= int(sites.size()); ++i) {
    const TExactSite& s = sites[i - 1];
    const TRational g = ExactGauge(s, c.x - s.x, c.y - s.y);
    if (i == site)
      line.b = g;
    else
      line.a += s.w * g;
  }
  return line;
}

// The weight where line q starts to lie below line p, whose slope is larger.
TRational Crossing(const TLineOfWeight& p, const TLineOfWeight& q)
{
  return (q.a - p.a) / (p.b - q.b);
}

// The lower envelope by increasing weight: for w towards -infinity the steepest line is
// lowest, so the lines are taken by decreasing slope, each dropping the ones before it
// that it undercuts before they come into their own.
std::vector<TEnvelopePiece> LowerEnvelope(std::vector<TLineOfWeight> lines)
{
  std::stable_sort(lines.begin(), lines.end(), [](const TLineOfWeight& p, const TLineOfWeight& q) {
    return p.b != q.b ? p.b > q.b : p.a < q.a;
  });
  std::vector<TLineOfWeight> hull;
  for (const TLineOfWeight& line : lines) {
    if (!hull.empty() && hull.back().b == line.b) {
      // The same line is a tie all along; a parallel one above is never lowest.
      if (hull.back().a == line.a)
        hull.back().candidates.push_back(line.candidates.front());
      continue;
    }
    while (hull.size() >= 2 &&
           Crossing(hull.back(), line) <= Crossing(hull[hull.size() - 2], hull.back()))
      hull.pop_back();
    hull.push_back(line);
  }
  std::vector<TEnvelopePiece> pieces;
  for (std::size_t k = 0; k < hull.size(); ++k) {
    TEnvelopePiece piece;
    piece.fromOpen = k == 0;
    piece.toOpen = k + 1 == hull.size();
    if (!piece.fromOpen)
      piece.from = Crossing(hull[k - 1], hull[k]);
    if (!piece.toOpen)
      piece.to = Crossing(hull[k], hull[k + 1]);
    piece.candidates = hull[k].candidates;
    std::sort(piece.candidates.begin(), piece.candidates.end());
    piece.a = hull[k].a;
    piece.b = hull[k].b;
    pieces.push_back(piece);
  }
  return pieces;
}

// Narrows the range to the weights where `line` lies on or below every one of `lines`.
void KeepMinimal(const TLineOfWeight& line, const std::vector<TLineOfWeight>& lines,
                 TWeightRange& range)
{
  for (const TLineOfWeight& other : lines) {
    if (other.b == line.b)
      continue;  // not above it at the current weight, so nowhere
    const TRational w = Crossing(line.b > other.b ? line : other, line.b > other.b ? other : line);
    if (line.b > other.b && (range.stayHighOpen || w < range.stayHigh)) {
      range.stayHigh = w;
      range.stayHighOpen = false;
    }
    if (line.b < other.b && (range.stayLowOpen || w > range.stayLow)) {
      range.stayLow = w;
      range.stayLowOpen = false;
    }
  }
}

// f has a lower bound exactly when its rate far out, sum of w_i * gauge_i(d), is
// nowhere negative, which holds when it holds at the fundamental directions. The rate
// grows with the site's weight at gauge_s(d) > 0.
void UnboundedBelow(const std::vector<TExactSite>& sites, int site, TWeightRange& range)
{
  bool first = true;
  for (const TExactPoint& d : FundamentalDirections(sites)) {
    TRational others = 0, own = 0;
    for (int i = 1; i <= int(sites.size()); ++i) {
      const TExactSite& s = sites[i - 1];
      const TRational g = ExactGauge(s, d.x, d.y);
      if (i == site)
        own = g;
      else
        others += s.w * g;
    }
    const TRational bound = -others / own;
    if (first || bound > range.unboundedBelow) {
      range.unboundedBelow = bound;
      range.unboundedDirection = d;
      first = false;
    }
  }
}

} // namespace

TWeightRange WeightRange(const std::vector<TSite>& sites,
                         const std::vector<TExactPoint>& candidates, int site)
{
  assert(site >= 1 && site <= int(sites.size()));
  const std::vector<std::string> faults = SiteFaults(sites);
  if (!faults.empty())
    throw TFailure(faults.front());
  const std::vector<TExactSite> exact = ExactSites(sites);
  TWeightRange range;
  range.site = site;
  std::vector<TLineOfWeight> lines;
  for (int c = 0; c < int(candidates.size()); ++c)
    lines.push_back(LineAt(exact, candidates[c], site, c));
  range.pieces = LowerEnvelope(lines);

  const TRational w = exact[site - 1].w;
  range.stayLowOpen = range.stayHighOpen = true;
  if (!lines.empty()) {
    const auto value = [&w](const TLineOfWeight& line) -> TRational { return line.a + w * line.b; };
    TRational lowest = value(lines.front());
    for (const TLineOfWeight& line : lines)
      lowest = std::min(lowest, value(line));
    for (const TLineOfWeight& line : lines)
      if (value(line) == lowest)
        KeepMinimal(line, lines, range);
  }

  range.sumNotPositiveFrom = 0;
  for (int i = 1; i <= int(sites.size()); ++i)
    if (i != site)
      range.sumNotPositiveFrom -= exact[i - 1].w;
  UnboundedBelow(exact, site, range);
  return range;
}
