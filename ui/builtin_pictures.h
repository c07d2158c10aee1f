// The pictures stored with the program: the pin's arrow, used until "cursor.bmp"
// replaces it, and the 32 x 32 window icon. The map tool writes both to files.
#pragma once

#include <QImage>

// 9 x 15, tip at the top-right pixel; black, white and the transparent magenta.
QImage BuiltInPin();

// Black dots of several sizes on white.
QImage WindowIcon();
