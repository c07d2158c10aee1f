// Windows bitmap files as the window reads its pictures: decoded by Qt, refused where
// the file ends before the pixel data its headers announce, and with the pixels that
// run-length code leaves out in the first palette colour rather than leftover memory.
#pragma once

#include <QImage>
#include <string>

// The picture in the file, which the name's ".bmp" says is a bitmap. A file that cannot
// be opened raises FileOpenError, one that is no readable bitmap BitmapError (one cut
// short too, or larger than Qt's image allocation limit), both with the path as spelled.
QImage ReadBitmapFile(const std::string& path);
