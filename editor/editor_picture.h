// The picture in the editor's map area: the map's picture as mapmaker build draws it,
// with the layers the user chose, the level curves, the program's markers on the
// minimal candidates, and a ring around the selected site.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "editor/map_state.h"
#include "tools/map_picture.h"

struct TEditorLayers {
  TPictureLayers picture;
  bool minima = true;
  bool levels = true;
};

// selected numbers the site from 1; 0 for none. The markers are drawn at the candidates
// in the problem store, where AnalyseAndEvaluate put them. Raises the picture's
// failure for a map whose lines have no pixels (a site at x = 1E10).
QImage EditorPicture(const TMapSource& source, const TMapState& state,
                     const TEditorLayers& layers, int selected);

// The label of a level curve: its text where it is drawn, on the curve's longest piece.
struct TLevelLabel {
  QString text;
  QPointF baseline;  // where the text begins, on its baseline
  QRectF box;        // the text's bounds there
};
std::vector<TLevelLabel> LevelLabels(const TLevelCurves& curves);

// Each level's value in as many decimals as its step needs ("12.5" for steps of 0.5).
std::string LevelText(double level, double step);
