// The number form of the map files the tool writes: texts that read as the same double
// whichever decimal separator the reader's locale has, since they contain none.
#pragma once

#include <cstdint>
#include <string>

// mantissa * 10^exponent.
struct TDecimal {
  std::int64_t mantissa;
  int exponent;
};

// The shortest decimal that reads back as the double (an integer below 10^15 as itself,
// with the exponent 0), at most 17 digits; the value must be finite.
TDecimal ShortestDecimal(double value);

// An integer in plain decimal ("-3"); any other value as the shortest integer mantissa
// and exponent that reads back as the same double ("25E-1" for 2.5, "1E-1" for 0.1):
// ShortestDecimal written out.
std::string LocaleFreeNumber(double value);
