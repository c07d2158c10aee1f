#include "editor/region_picture.h"

#include <algorithm>

#include "tools/map_picture.h"

namespace {

// The middle of the widest stretch of the polygon on a few horizontal lines across it,
// the middle line first among equals: inside it, convex or not, where its centroid may
// lie outside, and where the label has the most room.
QPointF InsidePoint(const QPolygonF& polygon)
{
  const QRectF bounds = polygon.boundingRect();
  QPointF best = bounds.center();
  double widest = -1;
  for (int line : {4, 3, 5, 2, 6, 1, 7}) {
    const double y = bounds.top() + bounds.height() * line / 8;
    std::vector<double> crossings;
    for (int i = 0; i < polygon.size(); ++i) {
      const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      // Half-open, so that a corner on the line is counted once.
      if ((a.y() <= y) != (b.y() <= y))
        crossings.push_back(a.x() + (y - a.y()) / (b.y() - a.y()) * (b.x() - a.x()));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
      if (crossings[k + 1] - crossings[k] > widest) {
        widest = crossings[k + 1] - crossings[k];
        best = {(crossings[k] + crossings[k + 1]) / 2, y};
      }
  }
  return best;
}

} // namespace

void DrawRegions(QPainter& painter, const std::vector<TRegion>& regions,
                 const std::function<QPointF(TPoint)>& pixel)
{
  painter.save();
  QColor shade = RegionColour;
  shade.setAlpha(45);
  QColor hatch = RegionColour;
  hatch.setAlpha(110);
  const QFont font = PictureFont(13, true);
  const QFontMetricsF metrics(font);
  for (std::size_t k = 0; k < regions.size(); ++k) {
    QPolygonF polygon;
    for (TPoint p : regions[k].corners)
      polygon << pixel(p);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPolygon(polygon);
    painter.setBrush(QBrush(hatch, Qt::BDiagPattern));
    painter.drawPolygon(polygon);
    painter.setPen(QPen(RegionColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);
    const QString label = QString("Sperrgebiet %1").arg(k + 1);
    const QPointF centre = InsidePoint(polygon);
    DrawHaloText(painter,
                 centre + QPointF(-metrics.horizontalAdvance(label) / 2,
                                  (metrics.ascent() - metrics.descent()) / 2),
                 label, font, RegionColour);
  }
  painter.restore();
}
