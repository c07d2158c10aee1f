// Random operations on a document through its undo steps, as the editor makes them:
// adding a site, dragging one (moves of one gesture), arrow moves, deleting, typing a
// number into a cell, choosing a gauge, changing the title. Drawn from any source of
// 32-bit numbers: a seeded generator in the tests, the input's bytes in the fuzz stage.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>

#include "editor/edit_commands.h"
#include "editor/sites_model.h"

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

  void Any()
  {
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
