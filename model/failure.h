// Failures that end a running event handler: the platform's file and floating-point
// errors with their German messages, and the text rules of the error box that shows them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// One failure; what() is the message in UTF-8, without the error box's full stop.
struct TFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr const char* ZeroDivideMessage = "Gleitkommadivision durch Null";
inline constexpr const char* InvalidOpMessage = "Ungültige Gleitkommaoperation";
inline constexpr const char* OverflowMessage = "Gleitkommaüberlauf";

// "Datei %s kann nicht geöffnet werden", with the path as the program spelled it.
TFailure FileOpenError(std::string_view path);
// "Datei %s kann nicht erstellt werden".
TFailure FileCreateError(std::string_view path);
// "Datei %s ist kein gültiges Bitmap".
TFailure BitmapError(std::string_view path);

// The program file's name up to its first dot, every character after the first in
// lower case ("vadoredizavoz.exe" -> "vadoredizavoz", "MAPMAKER" -> "Mapmaker").
std::string ApplicationTitle(std::string_view programFile);

// The message with a full stop appended when its last character comes after "."
// in character order (a letter or digit, not "." "," " " or ")").
std::string ErrorBoxText(std::string_view message);
