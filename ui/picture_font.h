// The fonts that travel inside every program: Liberation Sans, in which map pictures are
// labelled and which stands in for the window's "MS Sans Serif" off Windows, and
// Liberation Mono for listings, so that nothing drawn depends on a machine's fonts.
#pragma once

inline constexpr const char* PictureFamily = "Liberation Sans";
inline constexpr const char* ListingFamily = "Liberation Mono";

// Makes the carried fonts known to the running QGuiApplication, whatever fonts the
// machine has; raises a TFailure when that fails, rather than draw with whatever font
// would stand in for them.
void LoadPictureFont();
