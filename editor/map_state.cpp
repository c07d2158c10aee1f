#include "editor/map_state.h"

#include "model/failure.h"

namespace {

class TNoListing : public TLineSink {
public:
  void Clear() override {}
  void Append(const std::string&) override {}
};

} // namespace

TMapState AnalyseAndEvaluate(const TMapSource& source)
{
  TMapState state;
  LoadSites(source.sites);
  state.analysis = AnalyseMap();
  // A source without a title can be saved as work in progress, but not built.
  if (const std::string fault = TitleFault(source.title); !fault.empty())
    state.analysis.refusals.insert(state.analysis.refusals.begin(),
                                   fault + "; mapmaker build braucht einen");
  if (!state.analysis.sitesSound)
    return state;
  try {
    // The level curves need no candidates, so they are shown even for a map with more
    // than the program holds.
    state.curves = LevelCurves(state.analysis.map);
    const std::vector<TPoint>& candidates = state.analysis.map.candidates;
    if (candidates.size() <= MaxSlots && !state.analysis.unbounded) {
      LoadCandidates(candidates);
      TNoListing listing;
      state.verdict = Evaluate(listing);
      if (state.verdict->minima.count > 0)
        state.minimum = Candidates[state.verdict->minima.number[0]].value;
    }
  } catch (const TFailure& failure) {
    state.verdict.reset();
    state.curves = {};
    state.failure = failure.what();
  }
  return state;
}
