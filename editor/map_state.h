// What the editor shows about the map being edited, computed afresh from its source
// after every change: what mapmaker build would say, the program's verdict over the
// candidates, and the level curves of f.
#pragma once

#include <optional>

#include "tools/level_curves.h"
#include "model/evaluation.h"
#include "tools/map_builder.h"
#include "tools/map_source.h"

struct TMapState {
  TMapAnalysis analysis;  // with the title's fault first among the refusals
  // Absent while the sites are faulty, there are more candidates than the program
  // holds, f has no minimum, or the objective fails; the curves are absent only in the
  // first and the last case.
  std::optional<TVerdict> verdict;
  double minimum = 0;  // the marked candidates' value, for a positive verdict
  TLevelCurves curves;
  std::string failure;  // the objective's, where the analysis did not meet it
};

// Loads the sites and the candidates into the problem store, where the program's
// evaluation and the level curves find them.
TMapState AnalyseAndEvaluate(const TMapSource& source);
