// Kartenwerkstatt's window: the map area, the sites table, the forbidden regions, the
// title and the analysis, the panels "Warum hier?" and "Gewicht von A…", the menus
// "Datei", "Bearbeiten" and "Ansicht". Everything shown is the document's; the mouse, the
// keys, the cells and the weight's slider make undo steps on it.
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "editor/analysis_text.h"
#include "editor/edit_commands.h"
#include "editor/editor_picture.h"
#include "editor/proof_panel.h"
#include "editor/map_document.h"
#include "editor/random_map.h"
#include "editor/regions_model.h"
#include "editor/sites_model.h"
#include "tools/worksheet.h"

class QAction;
class QLineEdit;
class QTreeWidget;
class TMapArea;
class TProofPanel;
class TRegionsPanel;
class TSitesTable;
class TWeightPanel;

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
  bool WorksheetTo(const QString& path, const TWorksheetOptions& options = {});
  void MakeRandomMap(std::uint32_t seed, const TRandomOptions& options = {});

  // While the map has changes not saved, its draft is kept in the file (editor/map_draft.h),
  // written after each change and removed once the map is saved or its changes dropped.
  void KeepDraftIn(const QString& file);
  // Asks whether to restore the draft, which then opens as a changed map and goes: this
  // window keeps it in its own file. "Verwerfen" removes it; one that cannot be read is
  // refused in the error box and stays.
  void OfferDraft(const QString& file);

  // Its size for a start: what it asks for, within the screen's free area, where a small
  // screen (a school laptop's 1366 x 768, a projector's 1280 x 720) shrinks the map.
  void FitToScreen();

  const TMapSource& Source() const { return document_.Source(); }
  const TMapState& State() const { return document_.State(); }
  const TExactState& Exact() const { return document_.Exact(); }
  int Selected() const { return selected_; }
  int SelectedRegion() const { return selectedRegion_; }
  // The corners of the region being drawn.
  const std::vector<TPoint>& Draft() const { return draft_; }
  QUndoStack* UndoStack() { return document_.UndoStack(); }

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

  void Push(QUndoCommand* step);
  // The draft follows the map: written while it has changes not saved, removed once it
  // has none. A write that fails is said in the status bar and stops nothing.
  void KeepDraft();
  // Shows the document after each change.
  void Refresh();
  void Redraw();
  void UpdateTitle();
  // A site or a region is selected, never both: "Löschen" deletes the one selected.
  void Select(int site);
  void SelectRegion(int region);
  // Another map, with no site selected and no point chosen.
  void ReplaceMap(const TMapSource& source, const QString& path, bool isSource);

  // The proof at the chosen point and the selected site's weight range, derived from
  // the map as it now is whenever they are shown.
  void ChoosePoint(TPoint at);
  void ChooseTypedPoint(const TExactPoint& at);
  void ShowProof();
  void ShowWeight();
  void SweepWeight(int site, double weight, int sweep);

  void AddSiteAt(TPoint at);
  void PressSite(int site);
  void DragSite(int site, TPoint at);
  // A site or a corner pressed where the program marks a minimum: its point is proved.
  void ProveIfMinimum(TPoint at);
  void MoveSelected(int dx, int dy);
  void DeleteSelected();
  void DeleteSite(int site);
  void SetKind(int site, std::int32_t kind);
  TPoint Snapped(TPoint at) const;

  // Drawing a region: the corners are kept here until the region is closed, which makes
  // it one step; a region that is none is refused and stays open.
  void SetDrawing(bool on);
  void AddCorner(TPoint at);
  void CloseDraft();
  void CancelDraft();
  void ShortenDraft();
  void PressCorner(int region, int corner);
  void DragCorner(int region, int corner, TPoint at);
  void DeleteRegion(int region);

  // Takes what is still being typed into the title and into a cell; false when a
  // value was refused, with the reason in the status bar.
  bool CommitTyping();
  bool TakeTitle();
  // Asks what to do with unsaved changes; false when the user cancels, a typed value is
  // refused or saving fails.
  bool MayDiscardChanges();
  void NewMap();
  void OpenChosen();
  bool Save();
  bool SaveAs();
  void ExportChosen();
  void RandomChosen();
  bool Export(const QString& name, const QString& folder);
  void WorksheetChosen();
  // For slides: the pictures and texts of the map and the panels, into the clipboard.
  void CopyMap();
  void CopyPlot();
  void CopyProof();
  void CopyProofText();
  void CopyListing();

  TMapDocument document_;
  TSitesModel sitesModel_;
  TRegionsModel regionsModel_;
  int selected_ = 0;
  int selectedRegion_ = 0;
  std::vector<TPoint> draft_;
  int gesture_ = TMoveSite::ArrowGesture;  // the last drag's number
  double gridStep_ = 0.25;  // 0: no snapping
  TEditorLayers layers_;
  TEditorPicture picture_;
  std::optional<TChosenPoint> probe_;  // the point chosen for the proof
  std::optional<TProbeMark> probeMark_;  // its mark, with the proof shown

  TMapArea* mapArea_;
  QLineEdit* title_;
  TSitesTable* table_;
  QTreeWidget* analysis_;
  std::vector<TAnalysisLine> shownAnalysis_;
  std::vector<TAnalysisLine> spokenAnalysis_;  // as the page's screen reader last heard it
  QAction* export_ = nullptr;
  QAction* probing_;
  QAction* drawing_;
  QAction* delete_ = nullptr;
  TRegionsPanel* regionsPanel_;
  TProofPanel* proofPanel_;
  TWeightPanel* weightPanel_;
  QAction* worksheet_ = nullptr;
  QAction* copyPlot_ = nullptr;
  QAction* copyProof_ = nullptr;
  QAction* copyProofText_ = nullptr;
  QAction* copyListing_ = nullptr;
  TRandomOptions randomOptions_;  // the last ones chosen, offered again
  QString draftFile_;  // none: no draft is kept
};
