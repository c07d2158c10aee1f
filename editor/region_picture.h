// The forbidden regions on a map: each shaded and hatched, so that the grid, the lines
// and the level curves show through, outlined, and labelled "Sperrgebiet 1", "Sperrgebiet
// 2", … at a point inside it.
#pragma once

#include <QColor>
#include <QPainter>
#include <functional>
#include <vector>

#include "tools/map_source.h"

inline const QColor RegionColour(90, 60, 110);

// pixel takes a map point to the painter's coordinates.
void DrawRegions(QPainter& painter, const std::vector<TRegion>& regions,
                 const std::function<QPointF(TPoint)>& pixel);
