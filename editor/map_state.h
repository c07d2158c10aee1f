// What the editor shows about the map being edited, computed afresh from its source
// after every change: what mapmaker build would say, the program's verdict over the
// candidates, and the level curves of f; and, when a teaching answer asks for it, the
// map in exact numbers with where f is exactly smallest.
#pragma once

#include <optional>

#include "model/evaluation.h"
#include "tools/exact_objective.h"
#include "tools/level_curves.h"
#include "tools/map_builder.h"
#include "tools/map_source.h"

struct TMapState {
  TProblem problem;  // the sites, and the candidates with their values where evaluated
  TMapAnalysis analysis;  // with the title's fault first among the refusals
  // Absent while the sites are faulty, there are more candidates than the program
  // holds, f has no minimum, or the objective fails; the curves are absent only in the
  // first and the last case.
  std::optional<TVerdict> verdict;
  double minimum = 0;  // the marked candidates' value, for a positive verdict
  TLevelCurves curves;
  std::string failure;  // the objective's, where the analysis did not meet it
};

// The program's own functions on a problem of the source's sites and candidates.
TMapState AnalyseAndEvaluate(const TMapSource& source);

// The exact layer of a state whose sites are sound: the exact problem with the map's
// regions, f's exact minimum over the candidates where the program gives a verdict, and
// the notes on it: MarkedMinimaNote, and on a map with regions RestrictedMinimumText and
// UnrestrictedMinimumNote, each where it says something.
struct TExactState {
  TExactProblem problem;
  TExactMinimum minimum;  // empty without a positive verdict
  std::vector<std::string> notes;
};
TExactState ExactState(const TMapSource& source, const TMapState& state);
