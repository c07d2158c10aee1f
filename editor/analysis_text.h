// The analysis panel's text: the candidates against the program's limit, the weight
// sum, the program's verdict, and every refusal and warning of mapmaker build.
#pragma once

#include <string>
#include <vector>

#include "editor/map_state.h"

std::vector<std::string> AnalysisLines(const TMapState& state);

// A map is taken into a map folder only as mapmaker build would write it.
bool MayExport(const TMapState& state);
