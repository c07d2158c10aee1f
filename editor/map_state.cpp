/*
 * Computes what is shown about a map in two steps: AnalyseAndEvaluate makes the state, and
 * ExactState builds on that state's analysis and verdict. A TFailure from the curves or the
 * evaluation is kept in the state as text and not passed on.
 */
#include "editor/map_state.h"

#include "model/failure.h"

namespace {

// Evaluate writes a listing as it goes; only its verdict is wanted here.
class TNoListing : public TLineSink {
public:
  void Clear() override {}
  void Append(const std::string&) override {}
};

} // namespace

TMapState AnalyseAndEvaluate(const TMapSource& source)
{
  TMapState state;
  state.problem = ProblemOf(source.sites);
  state.analysis = AnalyseMap(state.problem, source.regions);
  // A source without a title can be saved as work in progress, but not built.
  if (const std::string fault = TitleFault(source.title); !fault.empty())
    state.analysis.refusals.insert(state.analysis.refusals.begin(),
                                   fault + "; mapmaker build braucht einen");
  if (!state.analysis.sitesSound)
    return state;
  try {
    // The level curves need no candidates, so they are shown even for a map with more
    // than the program holds.
    state.curves = LevelCurves(state.problem, state.analysis.map);
    const std::vector<TPoint>& candidates = state.analysis.map.candidates;
    if (candidates.size() <= MaxSlots && !state.analysis.unbounded) {
      LoadCandidates(state.problem, candidates);
      TNoListing listing;
      state.verdict = Evaluate(state.problem, listing);
      // The count is tested first because number[0] means nothing without a minimum. The marked
      // candidates share one value, so the first will do.
      if (state.verdict->minima.count > 0)
        state.minimum = state.problem.candidates[state.verdict->minima.number[0]].value;
    }
  } catch (const TFailure& failure) {
    // Both go, so that no curves stay beside a failed evaluation; the problem and the analysis are
    // kept.
    state.verdict.reset();
    state.curves = {};
    state.failure = failure.what();
  }
  return state;
}

TExactState ExactState(const TMapSource& source, const TMapState& state)
{
  TExactState exact;
  exact.problem = ExactProblem(source.sites, state.analysis.map);
  if (state.verdict && state.verdict->sign == TSumSign::Positive) {
    exact.minimum = ExactMinimum(exact.problem);
    for (const std::string& note :
         {MarkedMinimaNote(state.verdict->minima, exact.minimum, exact.problem.candidates),
          RestrictedMinimumText(exact.problem, exact.minimum),
          UnrestrictedMinimumNote(exact.problem)})
      if (!note.empty())
        exact.notes.push_back(note);
  }
  return exact;
}
