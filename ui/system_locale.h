// The user's locale as Qt reads it: on Linux from LC_ALL, LC_NUMERIC or LANG, on Windows
// from the regional settings.
#pragma once

// Sets the program's decimal separator from QLocale::system(); a separator that is not
// a single ASCII character (as in Arabic locales) becomes ".", since the map files are
// 8-bit text.
void UseSystemDecimalSeparator();

// Qt 6.8, started in a locale whose characters are not UTF-8 (the C locale of a build
// machine), takes them as UTF-8 and says so in English on stderr; the programs' texts
// and files are UTF-8 anyway, so for a console tool, a test program and a window started
// from a terminal that is only noise. From here on that message is dropped; every other
// goes to the handler before.
void DropLocaleNotice();
