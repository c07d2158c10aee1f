// The decimal separator of the user's locale, as Qt reads it: on Linux from LC_ALL,
// LC_NUMERIC or LANG, on Windows from the regional settings.
#pragma once

// Sets the program's decimal separator from QLocale::system(); a separator that is not
// a single ASCII character (as in Arabic locales) becomes ".", since the map files are
// 8-bit text.
void UseSystemDecimalSeparator();
