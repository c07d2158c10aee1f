// Random operations on a document through its undo steps, as the editor makes them:
// adding a site, dragging one (moves of one gesture), arrow moves, deleting, typing a
// number into a cell, choosing a gauge, changing the title; adding a forbidden region,
// dragging one of its corners, deleting it. Drawn from any source of
// 32-bit numbers: a seeded generator in the tests, the input's bytes in the fuzz stage.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "editor/edit_commands.h"
#include "editor/sites_model.h"
#include "tools/map_writer.h"

class TUndoOperations {
public:
  using TNumbers = std::function<std::uint32_t()>;

  TUndoOperations(TMapDocument& document, TNumbers numbers)
    : document_(document), model_(&document), next_(std::move(numbers))
  {
  }

  // Quarter-grid values, which the editor's snapping makes, and any others.
  static double Number(const TNumbers& next)
  {
    return next() % 2 ? int(next() % 48) / 4.0 - 1 : int(next() % 1400000) / 1e5 - 2;
  }

  static TSite Site(const TNumbers& next)
  {
    return {Number(next), Number(next), Number(next), next() % 2 ? GaugeBox : GaugeDiamond,
            0.5 + next() % 4, 0.5 + next() % 4};
  }

  // The steps take any corners; the window refuses those of no region before.
  static TRegion Region(const TNumbers& next)
  {
    TRegion region;
    for (int j = 3 + int(next() % 4); j > 0; --j)
      region.corners.push_back({Number(next), Number(next)});
    return region;
  }

  // The source's text with every region's corners beside it, each bit of them, so that
  // no step on a region escapes a comparison whatever the text holds of regions.
  static std::string Text(const TMapSource& source)
  {
    std::ostringstream text;
    text << SourceText(source) << std::hexfloat;
    for (const TRegion& region : source.regions) {
      text << "\n";
      for (TPoint p : region.corners)
        text << p.x << ' ' << p.y << ' ';
    }
    return text.str();
  }

  void Any()
  {
    if (const int operation = int(next_() % 10); operation >= 7) {
      AnyOnRegions(operation);
      return;
    }
    const int sites = document_.Sites();
    const int site = sites == 0 ? 0 : 1 + int(next_() % sites);
    switch (site == 0 ? 0 : next_() % 7) {
    case 0:
      if (sites < MaxSlots)
        Push(new TAddSite(&document_, Site(next_)));
      break;
    case 1: Drag(site); break;
    case 2: Push(new TMoveSite(&document_, site, Moved(site), TMoveSite::ArrowGesture)); break;
    case 3: Push(new TDeleteSite(&document_, site)); break;
    case 4: TypeNumber(site); break;
    case 5: model_.setData(model_.index(site - 1, ColumnGauge), KindNames[next_() % 2]); break;
    default: Push(new TChangeTitle(&document_, Titles[next_() % std::size(Titles)]));
    }
  }

private:
  void AnyOnRegions(int operation)
  {
    const int regions = document_.Regions();
    const int region = 1 + int(next_() % std::max(regions, 1));
    if (regions == 0 || operation == 7)
      Push(new TAddRegion(&document_, Region(next_)));
    else if (operation == 8)
      DragCorner(region);
    else
      Push(new TDeleteRegion(&document_, region));
  }

  // As a site's drag: a few steps of one gesture, now and then back to where it began.
  void DragCorner(int region)
  {
    ++gesture_;
    const int corner = int(next_() % document_.Region(region).corners.size());
    const TPoint start = document_.Region(region).corners[corner];
    for (int k = int(next_() % 4); k >= 0; --k) {
      const TPoint at = document_.Region(region).corners[corner];
      const double step = 0.25 * (int(next_() % 3) - 1);
      Push(new TMoveCorner(&document_, region, corner, {at.x + step, at.y - step}, gesture_));
    }
    if (next_() % 4 == 0)
      Push(new TMoveCorner(&document_, region, corner, start, gesture_));
  }

  static constexpr const char* Titles[] = {"", "Übung 1", "Karte", "Täler und Höhen"};

  void Push(QUndoCommand* step) { document_.UndoStack()->push(step); }

  TPoint Moved(int site)
  {
    const TSite& s = document_.Site(site);
    const double step = 0.25 * (int(next_() % 3) - 1);
    return {s.x + step, s.y - step};
  }

  // A few steps, one gesture; now and then back to where it began.
  void Drag(int site)
  {
    ++gesture_;
    const TSite start = document_.Site(site);
    for (int k = int(next_() % 4); k >= 0; --k)
      Push(new TMoveSite(&document_, site, Moved(site), gesture_));
    if (next_() % 4 == 0)
      Push(new TMoveSite(&document_, site, {start.x, start.y}, gesture_));
  }

  // As typed: the number's text in the locale's form, which the table shows.
  void TypeNumber(int site)
  {
    const int columns[] = {ColumnX, ColumnY, ColumnGx, ColumnGy, ColumnWeight};
    const int column = columns[next_() % std::size(columns)];
    model_.setData(model_.index(site - 1, column), NumberText(Number(next_)));
  }

  TMapDocument& document_;
  TSitesModel model_;
  TNumbers next_;
  int gesture_ = TMoveSite::ArrowGesture;
};
