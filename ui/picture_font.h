// The fonts that travel inside every program, so that nothing drawn depends on a
// machine's fonts: Liberation Sans, in which map pictures are labelled and which stands
// in for the window's "MS Sans Serif" off Windows, and Liberation Mono, in which
// listings are set and which stands in for the window's "Courier New".
#pragma once

inline constexpr const char* PictureFamily = "Liberation Sans";
inline constexpr const char* ListingFamily = "Liberation Mono";

// Each makes the carried fonts that a program draws with known to the running
// QGuiApplication, whatever fonts the machine has, and no others, since each font
// registered is read and parsed at every start. They raise a TFailure when that fails,
// rather than draw with whatever font would stand in for them.

// What the map pictures and the worksheets are drawn with (the map editor and the map
// tool): both families, Liberation Sans in its bold face too.
void LoadPictureFont();

// What the program's window is drawn with: the regular faces of both.
void LoadWindowFonts();
