// The number syntax of map files and of the weights text. Written here rather than
// with strtol/strtod, whose rules differ: "$1F" and "0x1F" are hexadecimal integers,
// a real has no hexadecimal, infinity or NaN form, and its decimal separator is the
// one given (the user's locale's for map files), not the C locale's.
#pragma once

#include <cstdint>
#include <string_view>

// Optional blanks, optional sign, then decimal digits, or hexadecimal digits after
// "$" (or "0x", "0X"). Anything else, and a value beyond 32 bits, reads as fallback.
std::int32_t ParseInteger(std::string_view text, std::int32_t fallback);

// Optional blanks, optional sign, digits with at most one `separator`, an optional
// exponent after E or e, trailing blanks. Anything else, and a value beyond the range
// of a double either way (1E400, 1E-400), reads as fallback.
double ParseReal(std::string_view text, double fallback, char separator);
