// The location model's paths on the largest problem, beside the arithmetic floor of
// the evaluation: the same extended divisions, maxima and sums in a bare loop.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "full_map.h"
#include "model/evaluation.h"
#include "model/extended.h"

namespace {

// Gathers the evaluation's output in memory, one newline after each line, so that no window
// control is part of the measured time.
struct TStringSink : TLineSink {
  std::string text;
  void Clear() override { text.clear(); }
  void Append(const std::string& line) override { (text += line) += '\n'; }
};

void BM_GaugeDistance(benchmark::State& state)
{
  const auto kind = static_cast<std::int32_t>(state.range(0));
  TPoint A{1.25, 3.5}, X{7.75, -0.5};
  for (auto _ : state) {
    // Makes the compiler assume A may have changed, so the distance cannot be computed once and
    // reused for all iterations.
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(GaugeDistance(kind, A, X, 1.5, 0.75));
  }
}
BENCHMARK(BM_GaugeDistance)->Arg(GaugeBox)->Arg(GaugeDiamond);

void BM_Objective255(benchmark::State& state)
{
  FillFullProblem();
  TPoint X{4.5, 4.5};
  for (auto _ : state) {
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(Objective(X));
  }
}
BENCHMARK(BM_Objective255);

void BM_Evaluate255x255(benchmark::State& state)
{
  FillFullProblem();
  TStringSink sink;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Evaluate(sink));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Evaluate255x255)->Unit(benchmark::kMicrosecond);

// The floor: nothing but the arithmetic that the evaluation cannot avoid.
void BM_EvaluateFloor255x255(benchmark::State& state)
{
  FillFullProblem();
  for (auto _ : state) {
    for (int j = 1; j <= MaxSlots; ++j) {
      double sum = 0;
      for (int i = 1; i <= MaxSlots; ++i) {
        const TSite& s = Sites[i];
        // Site 1 and candidate 1: dx = |2.7 - 1.9| / 1.25 = 0.64 and dy = |4.3 - 2.1| / 1.125,
        // about 1.956. Site 1 is a box, so g is the larger, 1.956; a diamond would add them to
        // 2.596. With the weight 4/3 the sum grows by about 2.607.
        const TExtended dx = Fabs(TExtended(s.x) - Candidates[j].x) / s.gx;
        const TExtended dy = Fabs(TExtended(s.y) - Candidates[j].y) / s.gy;
        const double g = static_cast<double>(s.kind == GaugeBox ? std::max(dx, dy) : dx + dy);
        // Quotients and products stay extended, but the distance and the running sum are rounded
        // to double at each site, so the order of the sites can affect the last bits.
        sum = static_cast<double>(sum + TExtended(s.w) * g);
      }
      Candidates[j].value = sum;
    }
    // Counts the stored values as read, so the loops' work cannot be dropped as unused.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EvaluateFloor255x255)->Unit(benchmark::kMicrosecond);

void BM_MinimalCandidates255(benchmark::State& state)
{
  FillFullProblem();
  TStringSink sink;
  // FillFullProblem leaves every candidate's value at 0; without this run the search would start
  // from a tie of all 255.
  Evaluate(sink);
  for (auto _ : state)
    benchmark::DoNotOptimize(MinimalCandidates());
}
BENCHMARK(BM_MinimalCandidates255);

} // namespace
