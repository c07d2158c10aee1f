// One step to undo: the whole map source before and after an edit. A source is small,
// and one kind of step then serves every edit, a drag as well as a typed cell.
#pragma once

#include <QUndoCommand>
#include <functional>

#include "tools/map_source.h"

class TSourceEdit : public QUndoCommand {
public:
  using TApply = std::function<void(const TMapSource&)>;

  TSourceEdit(const QString& text, TMapSource before, TMapSource after, TApply apply);

  void undo() override;
  void redo() override;

private:
  TMapSource before_;
  TMapSource after_;
  TApply apply_;
};
