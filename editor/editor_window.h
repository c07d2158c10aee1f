// Kartenwerkstatt's window: the map area, the sites table, the title and the analysis,
// the menus "Datei", "Bearbeiten" and "Ansicht", and the steps of every edit, each of
// which can be undone. The map being edited is a map source; everything shown about it
// is computed from it afresh after every change.
#pragma once

#include <QMainWindow>
#include <QUndoStack>
#include <functional>

#include "editor/editor_picture.h"
#include "editor/map_state.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class TMapArea;
class TSitesTable;

class TEditorWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit TEditorWindow(QWidget* parent = nullptr);
  ~TEditorWindow() override;

  // The steps behind the menu's dialogs, each reporting its failure in the error box;
  // false when it failed or was cancelled.
  bool OpenFile(const QString& path);
  bool SaveTo(const QString& path);
  bool ExportTo(const QString& name, const QString& folder);
  void MakeRandomMap(std::uint32_t seed);

  const TMapSource& Source() const { return source_; }
  const TMapState& State() const { return state_; }
  int Selected() const { return selected_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  // The one place where failures end (any std::exception): the step stops where it
  // failed, what it did before stays done, and the program's error box shows the
  // message. False when the step failed.
  bool Guard(const std::function<void()>& step);
  // The handler run through Guard, for connecting it.
  template <class R, class... Args>
  auto Guarded(R (TEditorWindow::*handler)(Args...));

  void BuildMenus();
  void AddLayer(QMenu* menu, const QString& text, const QString& name, bool* shown);

  // Pushes the edit as one step to undo and shows its result.
  void Edit(const QString& text, const TMapSource& after);
  // The same for an edit already shown, as a drag is while it goes on.
  void Push(const QString& text, const TMapSource& before, const TMapSource& after);
  void Apply(const TMapSource& source);
  void Refresh();
  void Redraw();
  void UpdateTitle();
  void Select(int site);

  void AddSiteAt(TPoint at);
  void DragSite(int site, TPoint at);
  void PressSite(int site);
  void FinishDrag(int site);
  void MoveSelected(int dx, int dy);
  void DeleteSelected();
  void DeleteSite(int site);
  void SetKind(int site, std::int32_t kind);
  void SetSite(int site, const TSite& edited);
  TPoint Snapped(TPoint at) const;

  // Takes what is still being typed into the title and into a cell.
  void CommitTyping();
  void TakeTitle();
  // Asks what to do with unsaved changes; false when the user cancels or saving fails.
  bool MayDiscardChanges();
  void ShowMap(const TMapSource& source, const QString& savePath, const QString& shownName);
  void NewMap();
  void OpenChosen();
  bool Save();
  bool SaveAs();
  void ExportChosen();
  void RandomChosen();
  bool Export(const QString& name, const QString& folder);

  TMapSource source_;
  TMapState state_;
  TMapSource dragStart_;
  int selected_ = 0;
  QString savePath_;  // empty until the map is saved as, or opened from, a source
  QString shownName_;
  double gridStep_ = 0.25;  // 0: no snapping
  TEditorLayers layers_;

  QUndoStack undo_;
  TMapArea* mapArea_;
  QLineEdit* title_;
  TSitesTable* table_;
  QPlainTextEdit* analysis_;
  QAction* export_ = nullptr;
};
