// The picture in the editor's map area: the map's picture as mapmaker build draws it,
// with the layers the user chose, the forbidden regions, the level curves, the program's
// markers on the minimal candidates, a ring around the selected site or an outline around
// the selected region, the region being drawn, and the point whose proof is shown with
// the direction in which f falls fastest there.
#pragma once

#include <QColor>
#include <QImage>
#include <optional>
#include <vector>

#include "editor/map_state.h"
#include "tools/map_picture.h"

// The point chosen for the proof, and the steepest direction in which f falls there,
// where it falls.
struct TProbeMark {
  TPoint at;
  std::optional<TPoint> falling;
};

// The colour of the chosen point's mark and of its arrow.
inline const QColor ProbeColour(0, 90, 200);

// What the user is working on: the selected site or region (each from 1, 0 for none),
// the corners of the region being drawn, and the point chosen for the proof.
struct TEditorMarks {
  int site = 0;
  int region = 0;
  std::vector<TPoint> draft;
  std::optional<TProbeMark> probe;
};

struct TEditorLayers {
  TPictureLayers picture;
  bool minima = true;
  bool levels = true;
};

// The picture drawn anew after every change. Its ground (grid, title, axes, and the
// lines and figures of every site but one) is kept from one picture to the next while
// only that one site changes, as in a drag, and only that site is drawn on it again;
// nothing else is kept.
class TEditorPicture {
public:
  // The markers are drawn at the candidates of the state's problem, as the program
  // evaluated them.
  QImage Draw(const TMapSource& source, const TMapState& state, const TEditorLayers& layers,
              const TEditorMarks& marks);

private:
  bool GroundFits(const TMapSource& source, const TPictureLayers& layers) const;

  // What the ground was drawn for: the sites of the last picture but moving_ (from 1,
  // 0 for none), which the ground leaves out, the title and the layers.
  std::vector<TSite> sites_;
  int moving_ = 0;
  std::string title_;
  TPictureLayers layers_;
  QImage ground_;
};
