// Exact rational arithmetic for the teaching features: a map's numbers are decimals as
// their author wrote them, so the objective, its slopes and the weight's envelope can be
// computed without rounding. Header-only Boost.Multiprecision, no GMP. The syntax of a
// number a user types is the program's own (a comma or a point, fractions), so it is
// parsed here rather than by a library.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <string_view>

using TRational = boost::multiprecision::cpp_rational;

// The double's exact binary value; it must be finite.
TRational ExactValue(double value);

// The decimal a double stands for: the shortest one that reads back as it, which is what
// the map files hold (LocaleFreeNumber) and, for every decimal of up to 15 significant
// digits, the one that was typed or read (0.3 for the double nearest 3/10). Finite only.
TRational DecimalValue(double value);

// The double nearest the value, ties to even: what a reader makes of its exact text.
double NearestDouble(const TRational& value);

// A number as a user writes it: "-3", "2.25", "2,25", "225E-2", "9/4" (blanks around
// it allowed); nothing for any other text.
std::optional<TRational> ParseRational(std::string_view text);

// A short decimal where the value has one with at most 6 decimals ("3", "-1.25"), else
// the reduced fraction "p/q" ("-1/3"); the decimal separator is the one of the program's
// number texts.
std::string RationalText(const TRational& value);
