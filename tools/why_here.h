// The verb "warum": the proof at a point of a map, for scripts and tests, on the map
// loaded as choosing it in the program loads it.
#pragma once

#include <ostream>
#include <string_view>

#include "model/problem.h"

// Prints ProofText of the map's sites at x. A description that cannot be opened, and a
// fault of its sites, raise a TFailure before anything is printed.
void ShowWhyHere(std::string_view name, TPoint x, std::ostream& out);
