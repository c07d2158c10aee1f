// The verb "gewicht": the range of one site's weight on a map, for scripts and tests, in
// the words of the editor's panel, on the map's description as the program reads it.
#pragma once

#include <ostream>
#include <string_view>

// Prints the site's current weight, StayText, a line per piece of f*(w) (PieceText) and
// the refused weights (RefusedWeightsLines). A description that cannot be opened, a site
// number the map does not have and a fault of its sites raise a TFailure before
// anything is printed.
void ShowWeight(std::string_view name, std::string_view site, std::ostream& out);
