// The number form of the map files the tool writes: texts that read as the same double
// whichever decimal separator the reader's locale has, since they contain none.
#pragma once

#include <string>

// An integer in plain decimal ("-3"); any other value as the shortest integer mantissa
// and exponent that reads back as the same double ("25E-1" for 2.5, "1E-1" for 0.1).
std::string LocaleFreeNumber(double value);
