/*
 * Implements each edit as a command that QUndoStack runs: pushing it calls redo() at once, so the
 * constructors only record what is needed and change nothing. Undo and redo then write to the
 * document by site or region number. Those numbers stay right because the stack undoes and redoes
 * strictly in order, which brings the document back to the state each command was made for.
 * Commands with equal ids are offered to mergeWith, which is how a whole drag or sweep becomes one
 * step.
 */
#include "editor/edit_commands.h"

#include <cstring>

TAddSite::TAddSite(TMapDocument* document, const TSite& site)
  : QUndoCommand("Ort hinzufügen"), document_(document), site_(site)
{
}

void TAddSite::undo()
{
  // Redo appended the site, and any later step is undone before this one, so the last site is the
  // one added.
  document_->RemoveSite(document_->Sites());
}

void TAddSite::redo()
{
  document_->InsertSite(document_->Sites() + 1, site_);
}

// The start position is read here, so the command must be built while the site still stands there.
TMoveSite::TMoveSite(TMapDocument* document, int site, TPoint to, int gesture)
  : QUndoCommand("Ort verschieben"), document_(document), site_(site),
    from_{document->Site(site).x, document->Site(site).y}, to_(to), gesture_(gesture)
{
}

void TMoveSite::undo()
{
  MoveTo(from_);
}

void TMoveSite::redo()
{
  MoveTo(to_);
}

int TMoveSite::id() const
{
  // The stack tries to merge only commands with the same id, other than -1. Each merging class has
  // its own number, 1, 2 or 3, and the casts in mergeWith rely on that.
  return 1;
}

bool TMoveSite::mergeWith(const QUndoCommand* other)
{
  const auto* move = static_cast<const TMoveSite*>(other);
  if (move->site_ != site_ || move->gesture_ != gesture_)
    return false;
  // Only the end moves on. Steps from 1 to 2 and from 2 to 3 become one from 1 to 3, whose undo
  // leads back to 1.
  to_ = move->to_;
  // Moved back to where it began: no step at all.
  setObsolete(to_.x == from_.x && to_.y == from_.y);
  return true;
}

void TMoveSite::MoveTo(TPoint at)
{
  TSite site = document_->Site(site_);
  site.x = at.x;
  site.y = at.y;
  document_->SetSite(site_, site);
}

TDeleteSite::TDeleteSite(TMapDocument* document, int site)
  : QUndoCommand("Ort löschen"), document_(document), site_(site),
    deleted_(document->Site(site))
{
}

void TDeleteSite::undo()
{
  // Reinserting at the old number also gives the sites behind it their former numbers back.
  document_->InsertSite(site_, deleted_);
}

void TDeleteSite::redo()
{
  document_->RemoveSite(site_);
}

// The member pointer lets one class serve every double field of a site; the old value is read
// through it before anything is changed.
TChangeNumber::TChangeNumber(TMapDocument* document, int site, double TSite::*field,
                             double value, int sweep)
  : QUndoCommand("Ort ändern"), document_(document), site_(site), field_(field),
    before_(document->Site(site).*field), after_(value), sweep_(sweep)
{
}

void TChangeNumber::undo()
{
  Set(before_);
}

void TChangeNumber::redo()
{
  Set(after_);
}

int TChangeNumber::id() const
{
  // An id of -1 tells the stack not to merge, so two values typed one after the other stay two
  // steps.
  return sweep_ == Typed ? -1 : 2;
}

bool TChangeNumber::mergeWith(const QUndoCommand* other)
{
  const auto* change = static_cast<const TChangeNumber*>(other);
  if (change->site_ != site_ || change->field_ != field_ || change->sweep_ != sweep_)
    return false;
  after_ = change->after_;
  // Bit for bit, so that a sweep back to a -0 or a NaN weight typed before is no step.
  setObsolete(std::memcmp(&after_, &before_, sizeof after_) == 0);
  return true;
}

void TChangeNumber::Set(double value)
{
  // The whole site is read, one field replaced and the site written back, so the other fields keep
  // their present values.
  TSite site = document_->Site(site_);
  site.*field_ = value;
  document_->SetSite(site_, site);
}

TChangeGauge::TChangeGauge(TMapDocument* document, int site, std::int32_t kind)
  : QUndoCommand("Eichfunktion ändern"), document_(document), site_(site),
    before_(document->Site(site).kind), after_(kind)
{
}

void TChangeGauge::undo()
{
  Set(before_);
}

void TChangeGauge::redo()
{
  Set(after_);
}

void TChangeGauge::Set(std::int32_t kind)
{
  TSite site = document_->Site(site_);
  site.kind = kind;
  document_->SetSite(site_, site);
}

TChangeTitle::TChangeTitle(TMapDocument* document, std::string title)
  : QUndoCommand("Titel ändern"), document_(document), before_(document->Source().title),
    after_(std::move(title))
{
}

void TChangeTitle::undo()
{
  document_->SetTitle(before_);
}

void TChangeTitle::redo()
{
  document_->SetTitle(after_);
}

TAddRegion::TAddRegion(TMapDocument* document, TRegion region)
  : QUndoCommand("Sperrgebiet hinzufügen"), document_(document), region_(std::move(region))
{
}

void TAddRegion::undo()
{
  document_->RemoveRegion(document_->Regions());
}

void TAddRegion::redo()
{
  document_->InsertRegion(document_->Regions() + 1, region_);
}

// The region counts from 1 but the corner from 0, and the corner must exist, since its old place
// is read here.
TMoveCorner::TMoveCorner(TMapDocument* document, int region, int corner, TPoint to,
                         int gesture)
  : QUndoCommand("Ecke verschieben"), document_(document), region_(region), corner_(corner),
    from_(document->Region(region).corners[corner]), to_(to), gesture_(gesture)
{
}

void TMoveCorner::undo()
{
  MoveTo(from_);
}

void TMoveCorner::redo()
{
  MoveTo(to_);
}

int TMoveCorner::id() const
{
  return 3;
}

bool TMoveCorner::mergeWith(const QUndoCommand* other)
{
  const auto* move = static_cast<const TMoveCorner*>(other);
  if (move->region_ != region_ || move->corner_ != corner_ || move->gesture_ != gesture_)
    return false;
  to_ = move->to_;
  // Ending where the drag began marks the step obsolete, and the stack then drops it.
  setObsolete(to_.x == from_.x && to_.y == from_.y);
  return true;
}

void TMoveCorner::MoveTo(TPoint at)
{
  TRegion region = document_->Region(region_);
  region.corners[corner_] = at;
  document_->SetRegion(region_, region);
}

TDeleteRegion::TDeleteRegion(TMapDocument* document, int region)
  : QUndoCommand("Sperrgebiet löschen"), document_(document), region_(region),
    deleted_(document->Region(region))
{
}

void TDeleteRegion::undo()
{
  // The kept copy holds all corners, so the region returns whole and under its old number.
  document_->InsertRegion(region_, deleted_);
}

void TDeleteRegion::redo()
{
  document_->RemoveRegion(region_);
}
