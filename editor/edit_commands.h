// The steps to undo, one per operation on the map: adding, moving, deleting a site,
// changing a number of a site or its gauge, changing the title, and adding a forbidden
// region, moving one of its corners and deleting it. Each holds the
// values before and after, and changes the document through its writes.
#pragma once

#include <QUndoCommand>

#include "editor/map_document.h"

class TAddSite : public QUndoCommand {
public:
  TAddSite(TMapDocument* document, const TSite& site);
  void undo() override;
  void redo() override;

private:
  TMapDocument* document_;
  TSite site_;
};

// Moves of the same site in the same gesture merge into one step: the steps of one drag
// (numbered from 1), and arrow presses one after another (ArrowGesture).
class TMoveSite : public QUndoCommand {
public:
  static constexpr int ArrowGesture = 0;

  TMoveSite(TMapDocument* document, int site, TPoint to, int gesture);
  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

private:
  void MoveTo(TPoint at);

  TMapDocument* document_;
  int site_;
  TPoint from_;
  TPoint to_;
  int gesture_;
};

class TDeleteSite : public QUndoCommand {
public:
  TDeleteSite(TMapDocument* document, int site);
  void undo() override;
  void redo() override;

private:
  TMapDocument* document_;
  int site_;
  TSite deleted_;
};

// One of the numbers of a site: x, y, gx, gy or w. A typed value is a step of its own;
// the values of one sweep of the weight's slider (numbered from 1) merge into one step,
// which is none when the sweep ends where it began.
class TChangeNumber : public QUndoCommand {
public:
  static constexpr int Typed = 0;

  TChangeNumber(TMapDocument* document, int site, double TSite::*field, double value,
                int sweep);
  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

private:
  void Set(double value);

  TMapDocument* document_;
  int site_;
  double TSite::*field_;
  double before_;
  double after_;
  int sweep_;
};

class TChangeGauge : public QUndoCommand {
public:
  TChangeGauge(TMapDocument* document, int site, std::int32_t kind);
  void undo() override;
  void redo() override;

private:
  void Set(std::int32_t kind);

  TMapDocument* document_;
  int site_;
  std::int32_t before_;
  std::int32_t after_;
};

class TChangeTitle : public QUndoCommand {
public:
  TChangeTitle(TMapDocument* document, std::string title);
  void undo() override;
  void redo() override;

private:
  TMapDocument* document_;
  std::string before_;
  std::string after_;
};

class TAddRegion : public QUndoCommand {
public:
  TAddRegion(TMapDocument* document, TRegion region);
  void undo() override;
  void redo() override;

private:
  TMapDocument* document_;
  TRegion region_;
};

// Moves of the same corner in the same drag (numbered from 1, as TMoveSite's) merge
// into one step.
class TMoveCorner : public QUndoCommand {
public:
  TMoveCorner(TMapDocument* document, int region, int corner, TPoint to, int gesture);
  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

private:
  void MoveTo(TPoint at);

  TMapDocument* document_;
  int region_;
  int corner_;  // from 0
  TPoint from_;
  TPoint to_;
  int gesture_;
};

class TDeleteRegion : public QUndoCommand {
public:
  TDeleteRegion(TMapDocument* document, int region);
  void undo() override;
  void redo() override;

private:
  TMapDocument* document_;
  int region_;
  TRegion deleted_;
};
