/*
 * Paints polygons given in map coordinates in two passes, first the shaded outlines and then the
 * numbered labels, so that no later region's fill covers an earlier label. Outline corners go
 * through MapToPixel, label points through PicturePoint. The painter's state is saved first and
 * restored last, so pen, brush and render hint do not reach the caller's later drawing.
 */
#include "tools/region_picture.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "model/failure.h"
#include "tools/map_picture.h"
#include "ui/map_view.h"

namespace {

const QColor RegionFill(90, 150, 210, 60);
const QColor RegionHatch(40, 100, 170, 90);
const QColor RegionLabel(20, 60, 120);

bool Finite(TPoint p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// The pixel corner of the map view's grid, as the candidates are drawn.
QPointF At(TPoint p)
{
  const TPixel pixel = MapToPixel(p);
  return QPointF(pixel.px, pixel.py);
}

} // namespace

TPoint RegionLabelPoint(const TRegion& region)
{
  const std::vector<TPoint>& c = region.corners;
  if (c.empty())
    return {};
  double bottom = c.front().y, top = c.front().y, left = c.front().x, right = c.front().x;
  for (const TPoint& p : c) {
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  const double y = (bottom + top) / 2;
  std::vector<double> xs;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const TPoint a = c[k], b = c[(k + 1) % c.size()];
    // An edge counts where just one end lies above y: horizontal edges drop out, the division
    // never meets zero, and a closed outline yields an even number of crossings.
    if ((a.y > y) != (b.y > y))
      xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  TPoint best{(left + right) / 2, y};
  double widest = -1;
  // Sorted crossings pair up as entry and exit. For the corners (0,0), (4,0), (4,1), (1,1), (1,4),
  // (0,4), y is 2 and the crossings are 0 and 1, so the label goes to (0.5, 2); the box's middle
  // (2, 2) lies outside.
  for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
    if (xs[k + 1] - xs[k] > widest) {
      widest = xs[k + 1] - xs[k];
      best = {(xs[k] + xs[k + 1]) / 2, y};
    }
  return best;
}

void DrawRegions(QPainter& painter, const std::vector<TRegion>& regions)
{
  if (regions.empty())
    return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const TRegion& region : regions) {
    QPolygonF outline;
    try {
      for (const TPoint& p : region.corners)
        if (Finite(p))
          outline << At(p);
    } catch (const TFailure&) {
      continue;  // a corner beyond any pixel: the region is faulty and not drawn
    }
    painter.setPen(QPen(RegionColour, 2));
    if (outline.size() >= 3) {
      painter.setBrush(RegionFill);
      painter.drawPolygon(outline);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QBrush(RegionHatch, Qt::BDiagPattern));
      painter.drawPolygon(outline);
    } else
      painter.drawPolyline(outline);
  }
  const QFont font = PictureFont(12, true);
  const QFontMetricsF metrics(font);
  for (int k = 1; k <= int(regions.size()); ++k) {
    const TRegion& region = regions[k - 1];
    if (region.corners.size() < 3 || !std::all_of(region.corners.begin(), region.corners.end(), Finite))
      continue;
    const QString text = "Sperrgebiet " + QString::number(k);
    const QPointF centre = PicturePoint(RegionLabelPoint(region));
    // Text is placed by its baseline: an ascent of 11 and a descent of 3 put it 4 below the
    // centre, so the text reaches 7 up and 7 down.
    const QPointF baseline(centre.x() - metrics.horizontalAdvance(text) / 2,
                           centre.y() + (metrics.ascent() - metrics.descent()) / 2);
    DrawHaloText(painter, baseline, text, font, RegionLabel);
  }
  painter.restore();
}
