#include "tools/level_picture.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "model/number_text.h"
#include "tools/map_picture.h"
#include "ui/map_view.h"

namespace {

const QColor LevelColour(150, 75, 0, 190);

// On the curve's longest segment, where a label has the most room.
QPointF LabelPlace(const TLevelCurve& curve)
{
  const TLevelSegment* longest = &curve.segments.front();
  double length = -1;
  for (const TLevelSegment& s : curve.segments) {
    const double l = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    if (l > length) {
      length = l;
      longest = &s;
    }
  }
  return (PicturePoint(longest->a) + PicturePoint(longest->b)) / 2;
}

QFont LabelFont()
{
  return PictureFont(11, false);
}

} // namespace

void DrawLevelCurves(QPainter& painter, const TLevelCurves& curves)
{
  const QFont font = LabelFont();
  // A cosmetic pen takes the rasteriser's fast path for thin lines, which matters for
  // the thousands of short pieces redrawn on every step of a drag.
  QPen pen(LevelColour, 1);
  pen.setCosmetic(true);
  painter.setPen(pen);
  QList<QLineF> lines;
  for (const TLevelCurve& curve : curves.curves) {
    lines.clear();
    for (const TLevelSegment& s : curve.segments)
      lines.append(QLineF(PicturePoint(s.a), PicturePoint(s.b)));
    painter.drawLines(lines);
  }
  for (const TLevelLabel& label : LevelLabels(curves))
    DrawHaloText(painter, label.baseline, label.text, font, LevelColour.darker(130));
}

std::vector<TLevelLabel> LevelLabels(const TLevelCurves& curves)
{
  const QFontMetricsF metrics(LabelFont());
  std::vector<TLevelLabel> labels;
  for (const TLevelCurve& curve : curves.curves) {
    if (curve.segments.empty())
      continue;
    const QString text = QString::fromStdString(LevelText(curve.level, curves.step));
    QPointF baseline = LabelPlace(curve) + QPointF(2, -2);
    // Moved inside the picture, its white outline too, where the curve's longest piece
    // runs along an edge.
    const QRectF bounds = metrics.boundingRect(text);
    constexpr double Margin = 2;
    baseline.setX(std::clamp(baseline.x(), Margin - bounds.left(),
                             MapAreaSize - Margin - bounds.right()));
    baseline.setY(std::clamp(baseline.y(), Margin - bounds.top(),
                             MapAreaSize - Margin - bounds.bottom()));
    labels.push_back({text, baseline, bounds.translated(baseline)});
  }
  return labels;
}

std::string LevelText(double level, double step)
{
  const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
  return FormatFixed(level, decimals);
}
