// Exact rational arithmetic for the teaching features: every double is a dyadic
// rational, so the objective, its slopes and the weight's envelope of a map can be
// computed without rounding. Header-only Boost.Multiprecision, no GMP.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

using TRational = boost::multiprecision::cpp_rational;

// The double's exact value; it must be finite.
TRational ExactValue(double value);

// A short decimal where the value has one with at most 6 decimals ("3", "-1.25"), else
// the reduced fraction "p/q" ("-1/3"); the decimal separator is the one of the program's
// number texts.
std::string RationalText(const TRational& value);
