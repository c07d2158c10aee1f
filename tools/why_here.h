// The verb "warum": the proof at a point of a map, for scripts and tests, on the map's
// description as choosing it in the program reads it.
#pragma once

#include <ostream>
#include <string_view>

#include "tools/exact_problem.h"

// Prints ProofText of the map's sites at x, with the regions the description holds
// (ReadRegions). A description that cannot be opened, and a fault of its
// sites or regions, raise a TFailure before anything is printed.
void ShowWhyHere(std::string_view name, const TExactPoint& x, std::ostream& out);

// A coordinate as a user writes it (ParseRational), raising a TFailure that names the
// value `name` and the forms it may take.
TRational TypedCoordinate(std::string_view text, std::string_view name);
