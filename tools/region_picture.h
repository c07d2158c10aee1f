// The forbidden regions drawn on a map's picture: the written map's picture, the editor's
// map area and the worksheet, with the same painter code.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <vector>

#include "tools/map_source.h"

// The regions' outline and label, and the editor's handles on their corners.
inline const QColor RegionColour(30, 90, 160);

// Each region shaded (a light blue wash and a hatch), outlined and labelled "Sperrgebiet
// k" at a point inside it, the painter's coordinates being the picture's pixels; the
// corners lie on the pixels of the map view's grid, where the candidates are drawn.
// Regions of fewer than 3 corners are outlined only; corners beyond any pixel are left
// out. Nothing is drawn without regions.
void DrawRegions(QPainter& painter, const std::vector<TRegion>& regions);

// Where the region's label is centred, in map coordinates: the middle of the widest
// stretch inside it on the horizontal through the middle of its height.
TPoint RegionLabelPoint(const TRegion& region);
