/*
 * Draws two small pictures in memory, so neither needs a file: the pin from a table of letters,
 * the icon from a list of circles passed to DrawEllipse.
 */
#include "ui/builtin_pictures.h"

#include "ui/map_view.h"

QImage BuiltInPin()
{
  static const char* const rows[15] = {
    "ttttttttB", "tttttttBB", "ttttttBWB", "tttttBWWB", "ttttBWWWB",
    "tttBWWWWB", "ttBWWWWWB", "tBWWWWWWB", "BBBBWWWWB", "tttBWWBWB",
    "ttBWWBtBB", "ttBWWBttB", "tBWWBtttt", "tBWWBtttt", "ttBBttttt",
  };
  QImage pin(9, 15, QImage::Format_RGB32);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 9; ++x) {
      const char c = rows[y][x];
      // Each letter but B and W turns magenta, since RGB32 stores no alpha that could mark a pixel
      // transparent.
      pin.setPixel(x, y, c == 'B' ? qRgb(0, 0, 0) : c == 'W' ? qRgb(255, 255, 255)
                                                             : qRgb(255, 0, 255));
    }
  return pin;
}

QImage WindowIcon()
{
  QImage icon(32, 32, QImage::Format_RGB32);
  icon.fill(Qt::white);
  const QRgb black = qRgb(0, 0, 0);
  // Sites of a small map: dots from 3 to 10 pixels across.
  const struct { int x, y, d; } dots[] = {
    {3, 3, 8}, {20, 4, 5}, {24, 18, 10}, {6, 20, 6}, {14, 13, 4}, {14, 26, 3},
  };
  // The third number is added to both corners: {3, 3, 8} spans 3 to 11.
  for (const auto& dot : dots)
    DrawEllipse(icon, dot.x, dot.y, dot.x + dot.d, dot.y + dot.d, black, black);
  return icon;
}
