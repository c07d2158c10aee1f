// Kartenwerkstatt's window: the map area, the sites table, the title and the analysis,
// the menus "Datei", "Bearbeiten" and "Ansicht", and the steps of every edit, each of
// which can be undone. The map being edited is a map source; everything shown about it
// is computed from it afresh after every change.
#pragma once

#include <QMainWindow>
#include <QUndoStack>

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

  // The steps behind the menu's dialogs, each reporting its failure in a message box.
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
  void FinishDrag(int site);
  void MoveSelected(int dx, int dy);
  void DeleteSite(int site);
  void SetKind(int site, std::int32_t kind);
  void SetSite(int site, const TSite& edited);
  TPoint Snapped(TPoint at) const;

  // Asks what to do with unsaved changes; false when the user cancels or saving fails.
  bool MayDiscardChanges();
  void NewMap();
  void OpenChosen();
  bool Save();
  bool SaveAs();
  void ExportChosen();
  void RandomChosen();
  void ShowFailure(const std::string& message);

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
