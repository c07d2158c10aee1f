/*
 * Each direction hands a whole stored source to apply_; QUndoStack::push calls redo, which makes
 * the edit take effect.
 */
#include "editor/source_edit.h"

TSourceEdit::TSourceEdit(const QString& text, TMapSource before, TMapSource after,
                         TApply apply)
  : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)),
    apply_(std::move(apply))
{
}

void TSourceEdit::undo()
{
  apply_(before_);
}

void TSourceEdit::redo()
{
  apply_(after_);
}
