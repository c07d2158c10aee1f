// The analysis panel's text: the candidates against the program's limit, the weight
// sum, the program's verdict, and every refusal and warning of mapmaker build.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/map_state.h"

// One line of the panel, and the lines it opens into: the warnings of inexact
// candidates, where there are several, are one line with their count.
struct TAnalysisLine {
  std::string text;
  std::vector<std::string> details;

  bool operator==(const TAnalysisLine&) const = default;
};
// exactNotes are the exact layer's notes (TExactState), none while it is not derived.
std::vector<TAnalysisLine> AnalysisLines(const TMapState& state,
                                         const std::vector<std::string>& exactNotes);

// The listing as mapmaker show prints it for the map built from the state's source: the
// program's header and a line per candidate, then VerdictLines. Empty without a verdict.
std::vector<std::string> ListingLines(const TMapState& state);

// What a screen reader says of the map area: how many sites and forbidden regions, where
// the program marks the minimum or why it marks none, the selected site or region (each
// from 1, 0 for none) with the region's corners, the corners of the region being drawn,
// and the chosen point.
std::string MapAreaText(const TMapSource& source, const TMapState& state, int selected,
                        int selectedRegion, const std::vector<TPoint>& draft,
                        const std::optional<TExactPoint>& chosen);

// A map is taken into a map folder, or made a worksheet, only as mapmaker build would
// write it.
bool MayExport(const TMapState& state);
