// The level curves of f drawn on a map's picture, each labelled with its level: the
// editor's map area and the worksheet's solution draw them with the same painter code.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "tools/level_curves.h"

// The curves and their labels, the painter's coordinates being the picture's pixels.
void DrawLevelCurves(QPainter& painter, const TLevelCurves& curves);

// The label of a level curve: its text where it is drawn, on the curve's longest piece.
struct TLevelLabel {
  QString text;
  QPointF baseline;  // where the text begins, on its baseline
  QRectF box;        // the text's bounds there
};
std::vector<TLevelLabel> LevelLabels(const TLevelCurves& curves);

// Each level's value in as many decimals as its step needs ("12.5" for steps of 0.5).
std::string LevelText(double level, double step);
