// The decimal separator of the user's locale, as Qt reads it (LC_ALL, LC_NUMERIC, LANG).
#pragma once

// Sets the program's decimal separator from QLocale::system(); a separator that is not
// a single ASCII character (as in Arabic locales) becomes ".", since the map files are
// 8-bit text.
void UseSystemDecimalSeparator();
