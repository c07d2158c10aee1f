// The verb "show": a map loaded as choosing it in the program loads it (reset, read the
// description, evaluate), printed as the listing and the verdict, so that map authors
// see what the program will show without starting it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/evaluation.h"

// Prints each listing line as soon as it is made, then the verdict's message for a
// negative or zero weight sum, or one line "Minimum: Pj (x / y)" per minimal candidate.
// A failure of the evaluation propagates after the lines made before it.
void ShowMap(std::string_view name, std::ostream& out);

// The lines after the listing: the verdict's message, or "Minimum: Pj (x / y)" for each
// minimal candidate of the problem.
std::vector<std::string> VerdictLines(const TProblem& problem, const TVerdict& verdict);
