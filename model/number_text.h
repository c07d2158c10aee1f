// Number texts as the program writes them: fixed point with a given number of decimals
// ("0.00", "0.000") and the locale's decimal separator, the one piece of state that the
// writing here and the reading of map files share.
#pragma once

#include <string>

// The decimal separator of the user's locale; '.' until the program sets it at start.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// value rounded half away from zero on its exact binary expansion, with `decimals`
// digits after the separator (0.125 -> "0.13", 2.675 -> "2.67"). A value that rounds
// to zero has no minus sign, since "-0.00" would read as a negative number.
std::string FormatFixed(double value, int decimals);
