#include "ui/map_view.h"

#include <limits>

#include "model/extended.h"
#include "model/failure.h"
#include "model/number_text.h"

namespace {

// Checked before the cast, whose result would be undefined; NaN fails both comparisons.
// The pixel is a whole number, which the cast keeps exactly.
int PixelOf(TExtended pixel)
{
  if (!(pixel >= std::numeric_limits<int>::min() && pixel <= std::numeric_limits<int>::max()))
    throw TFailure(InvalidOpMessage);
  return static_cast<int>(pixel);
}

// Whether the centre of pixel (x, y) lies inside the ellipse inscribed in the box,
// in integers: twice the offsets from the centre against the box's width and height.
bool Inside(int x, int y, int l, int t, int r, int b)
{
  if (x < l || x >= r || y < t || y >= b)
    return false;
  const long long dx = 2LL * x + 1 - l - r, dy = 2LL * y + 1 - t - b;
  const long long w = r - l, h = b - t;
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

void SetPixel(QImage& picture, int x, int y, QRgb colour)
{
  if (picture.valid(x, y))
    picture.setPixel(x, y, colour);
}

} // namespace

TPoint PixelToMap(int px, int py)
{
  return {(px - OriginColumn) / double(PixelsPerUnit), (OriginRow - py) / double(PixelsPerUnit)};
}

TPixel MapToPixel(TPoint p)
{
  const TExtended column = Trunc(TExtended(p.x) * PixelsPerUnit);
  const TExtended row = Trunc(TExtended(p.y) * PixelsPerUnit);
  return {PixelOf(column + OriginColumn), PixelOf(OriginRow - row)};
}

std::string ReadoutText(TPoint p)
{
  return PointText(p) + "  ->  " + FormatFixed(Objective(p), 2);
}

void DrawEllipse(QImage& picture, int l, int t, int r, int b, QRgb pen, QRgb brush)
{
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) {
      if (!Inside(x, y, l, t, r, b))
        continue;
      const bool edge = !Inside(x - 1, y, l, t, r, b) || !Inside(x + 1, y, l, t, r, b) ||
                        !Inside(x, y - 1, l, t, r, b) || !Inside(x, y + 1, l, t, r, b);
      SetPixel(picture, x, y, edge ? pen : brush);
    }
}

void DrawMarker(QImage& picture, int px, int py)
{
  // A marker wholly beyond the picture draws nothing, and its boxes cannot overflow.
  constexpr int Reach = 8;
  if (px < -Reach || py < -Reach || px > picture.width() + Reach ||
      py > picture.height() + Reach)
    return;
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
  DrawEllipse(picture, px - 8, py - 8, px + 8, py + 8, black, white);
  DrawEllipse(picture, px - 7, py - 7, px + 7, py + 7, black, white);
  SetPixel(picture, px + 6, py - 3, black);
  SetPixel(picture, px + 6, py + 2, black);
  // The pen of a fresh picture is black already, so setting it black changes nothing.
  for (int k = 5; k >= 2; --k)
    DrawEllipse(picture, px - k, py - k, px + k, py + k, black, white);
  SetPixel(picture, px, py, black);
  SetPixel(picture, px, py - 1, black);
  SetPixel(picture, px - 1, py, black);
  SetPixel(picture, px - 1, py - 1, black);
}

void MarkMinima(QImage& picture, const TSelection& minima)
{
  MarkMinima(picture, Store, minima);
}

void MarkMinima(QImage& picture, const TProblem& problem, const TSelection& minima)
{
  for (int k = 0; k < minima.count; ++k) {
    const TCandidate& candidate = problem.candidates[minima.number[k]];
    const TPixel at = MapToPixel({candidate.x, candidate.y});
    DrawMarker(picture, at.px, at.py);
  }
}
