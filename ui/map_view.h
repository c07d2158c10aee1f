// The map view's geometry and drawing: pixels of the map picture against map
// coordinates (60 pixels per unit, origin at pixel (60, 600), y upwards), the readout
// of a press, and the minimum markers drawn into the picture itself.
#pragma once

#include <QImage>
#include <string>

#include "model/evaluation.h"
#include "model/problem.h"

inline constexpr int PixelsPerUnit = 60;
inline constexpr int OriginColumn = 60;
inline constexpr int OriginRow = 600;
inline constexpr int MapAreaSize = 660;

struct TPixel {
  int px;
  int py;
};

// x = (px - 60) / 60, y = (600 - py) / 60, not rounded.
TPoint PixelToMap(int px, int py);
// px = Trunc(x * 60) + 60, py = 600 - Trunc(y * 60), the products in extended precision
// and Trunc cutting toward zero. Where a pixel does not fit an int (a candidate at
// x = 1E10, or NaN), Trunc raises the invalid-operation failure.
TPixel MapToPixel(TPoint p);

// "(" x " / " y ")  ->  " f(x, y), each in the "0.00" form.
std::string ReadoutText(TPoint p);

// The ellipse of the platform's primitive for the box (l, t, r, b): it covers columns
// l to r-1 and rows t to b-1; pixels of the ellipse that touch its outside are outlined
// with the pen colour, the others filled with the brush colour; pixels beyond the
// picture's edges are cut off.
void DrawEllipse(QImage& picture, int l, int t, int r, int b, QRgb pen, QRgb brush);

// The minimum marker centred on pixel (px, py): black and white rings with a black core.
void DrawMarker(QImage& picture, int px, int py);

// DrawMarker at the pixel of each selected candidate of the problem (the store's where
// none is named) in turn; the markers drawn before a candidate without a pixel
// (MapToPixel's failure) stay.
void MarkMinima(QImage& picture, const TProblem& problem, const TSelection& minima);
void MarkMinima(QImage& picture, const TSelection& minima);
