/*
 * Joins the map area, the side panels and the menus to one document and its undo stack. A handler
 * turns what the user did into a command and pushes it; the document's change signal then leads to
 * Refresh, which reads the state again and updates the views. Selection, open draft and chosen
 * point are the window's own state, so handlers set them before they push, or call Redraw when the
 * document stays as it is. Exact results and the saved draft wait until a drag or sweep has ended.
 * Failures become an error box through Guard.
 */
#include "editor/editor_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "editor/analysis_text.h"
#ifdef Q_OS_WASM
#include "editor/browser_files.h"
#endif
#include "editor/export_dialog.h"
#include "editor/map_area.h"
#include "editor/map_draft.h"
#include "editor/map_export.h"
#include "editor/map_files.h"
#include "editor/program_start.h"
#include "editor/proof_panel.h"
#include "editor/random_dialog.h"
#include "editor/regions_panel.h"
#include "editor/sites_table.h"
#include "editor/weight_panel.h"
#include "editor/worksheet_dialog.h"
#include "editor/weight_plot.h"
#include "model/failure.h"
#include "tools/descent_proof.h"
#include "tools/weight_range.h"
#include "tools/worksheet.h"
#include "ui/map_view.h"
#include "ui/message_boxes.h"
#include "ui/page_announce.h"

namespace {

const char* const ProgramName = "Kartenwerkstatt";

TMapSource EmptyMap()
{
  // The name "karte" is what the save dialogs suggest until the map is saved under another.
  return {"karte", "Neue Karte", {}, {}};
}

QString Text(const std::string& utf8)
{
  return QString::fromStdString(utf8);
}

// A tree view asks its rows' heights without their width, so a wrapped text would be cut
// to one line: each row is measured at the width its column gives it.
class TWrappedRows : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    // Without a tree view there is no column width to wrap to, so the default size has to do.
    const auto* tree = qobject_cast<const QTreeView*>(option.widget);
    if (!tree)
      return QStyledItemDelegate::sizeHint(option, index);
    // Each level takes one indentation off the text's width, and a decorated root takes one more.
    // With a column of 300 and an indentation of 20, a detail row at depth 2 is measured at 260.
    int depth = tree->rootIsDecorated() ? 1 : 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
      ++depth;
    QStyleOptionViewItem wrapped(option);
    wrapped.rect = QRect(0, 0, tree->columnWidth(index.column()) - depth * tree->indentation(),
                         option.fontMetrics.height());
    return QStyledItemDelegate::sizeHint(wrapped, index);
  }
};

} // namespace

// Returns whether the step ran to its end. Qt does not support exceptions that leave a slot, so
// handlers run in here; whatever the step had changed before it threw stays changed.
bool TEditorWindow::Guard(const std::function<void()>& step)
{
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    ShowErrorBox(this, failure.what());
    return false;
  }
}

template <class R, class... Args>
auto TEditorWindow::Guarded(R (TEditorWindow::*handler)(Args...))
{
  // The lambda takes the handler's own arguments, so it fits the same signal. It drops the result,
  // which lets handlers that return bool, such as Save and TakeTitle, be connected too.
  return [this, handler](Args... args) { Guard([&] { (this->*handler)(args...); }); };
}

// Members are initialised in the order of their declaration, not of this list, so probing_ and
// drawing_ must be declared before the panels that are handed them.
TEditorWindow::TEditorWindow(QWidget* parent)
  : QMainWindow(parent), sitesModel_(&document_), regionsModel_(&document_),
    mapArea_(new TMapArea), title_(new QLineEdit), table_(new TSitesTable(&sitesModel_)),
    analysis_(new QTreeWidget), probing_(new QAction("&Punkt prüfen", this)),
    drawing_(new QAction("Sperrgebiet &zeichnen", this)),
    regionsPanel_(new TRegionsPanel(&regionsModel_, drawing_)),
    proofPanel_(new TProofPanel(probing_)), weightPanel_(new TWeightPanel)
{
  // Replaced before any signal is connected, so that no refresh meets a half-built window; the
  // calls at the end of the constructor show this first map.
  document_.Replace(EmptyMap(), {}, false);
  setObjectName("editorWindow");
  setAccessibleName(ProgramName);
  title_->setObjectName("mapTitle");
  title_->setAccessibleName("Titel");
  analysis_->setObjectName("analysis");
  analysis_->setAccessibleName("Auswertung");
  analysis_->setHeaderHidden(true);
  analysis_->setWordWrap(true);
  analysis_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  analysis_->setItemDelegate(new TWrappedRows(analysis_));
  // A narrower or wider column wraps the lines anew.
  connect(analysis_->header(), &QHeaderView::sectionResized, analysis_, &QTreeView::doItemsLayout);

  auto* titleLabel = new QLabel("&Titel:");
  titleLabel->setBuddy(title_);
  auto* sitesLabel = new QLabel("&Orte:");
  sitesLabel->setBuddy(table_);
  auto* analysisLabel = new QLabel("&Auswertung:");
  analysisLabel->setBuddy(analysis_);
  auto* side = new QVBoxLayout;
  side->addWidget(titleLabel);
  side->addWidget(title_);
  side->addWidget(sitesLabel);
  // Spare height is shared 3 to 1 to 2 between the sites, the regions and the analysis.
  side->addWidget(table_, 3);
  side->addWidget(regionsPanel_, 1);
  side->addWidget(analysisLabel);
  side->addWidget(analysis_, 2);
  auto* panel = new QWidget;
  panel->setLayout(side);
  panel->setMinimumWidth(290);
  auto* teaching = new QVBoxLayout;
  teaching->setContentsMargins(0, 0, 0, 0);
  // The plot needs the height more than the proof, whose lines are few.
  teaching->addWidget(proofPanel_, 2);
  teaching->addWidget(weightPanel_, 3);
  auto* panels = new QWidget;
  panels->setLayout(teaching);
  panels->setMinimumWidth(350);
  auto* central = new QWidget;
  auto* row = new QHBoxLayout(central);
  // Stretch 0 leaves the map area at its size; a wider window gives its extra width to the two
  // columns beside it in equal parts.
  row->addWidget(mapArea_, 0, Qt::AlignTop);
  row->addWidget(panel, 1);
  row->addWidget(panels, 1);
  setCentralWidget(central);
  statusBar()->setObjectName("statusBar");
  statusBar()->setAccessibleName("Meldungen");
  BuildMenus();

  connect(mapArea_, &TMapArea::EmptyClicked, this, Guarded(&TEditorWindow::AddSiteAt));
  connect(mapArea_, &TMapArea::PointChosen, this, Guarded(&TEditorWindow::ChoosePoint));
  connect(proofPanel_, &TProofPanel::PointTyped, this, Guarded(&TEditorWindow::ChooseTypedPoint));
  connect(weightPanel_, &TWeightPanel::WeightChosen, this, Guarded(&TEditorWindow::SweepWeight));
  // Slots run in the order they are connected: Refresh first derives what was left out during the
  // sweep, then KeepDraft writes the draft that was held back. KeepDraft catches its own
  // exceptions and so needs no Guarded. The end of a drag is wired the same way.
  connect(weightPanel_, &TWeightPanel::SweepEnded, this, Guarded(&TEditorWindow::Refresh));
  connect(weightPanel_, &TWeightPanel::SweepEnded, this, &TEditorWindow::KeepDraft);
  connect(mapArea_, &TMapArea::SitePressed, this, Guarded(&TEditorWindow::PressSite));
  connect(mapArea_, &TMapArea::SiteDragged, this, Guarded(&TEditorWindow::DragSite));
  connect(mapArea_, &TMapArea::DragEnded, this, Guarded(&TEditorWindow::Refresh));
  connect(mapArea_, &TMapArea::DragEnded, this, &TEditorWindow::KeepDraft);
  connect(mapArea_, &TMapArea::CornerClicked, this, Guarded(&TEditorWindow::AddCorner));
  connect(mapArea_, &TMapArea::DraftClosed, this, Guarded(&TEditorWindow::CloseDraft));
  connect(mapArea_, &TMapArea::DraftCancelled, this, Guarded(&TEditorWindow::CancelDraft));
  connect(mapArea_, &TMapArea::DraftShortened, this, Guarded(&TEditorWindow::ShortenDraft));
  connect(mapArea_, &TMapArea::CornerPressed, this, Guarded(&TEditorWindow::PressCorner));
  connect(mapArea_, &TMapArea::CornerDragged, this, Guarded(&TEditorWindow::DragCorner));
  connect(mapArea_, &TMapArea::RegionPressed, this, Guarded(&TEditorWindow::SelectRegion));
  connect(mapArea_, &TMapArea::DeleteRegionChosen, this, Guarded(&TEditorWindow::DeleteRegion));
  connect(regionsPanel_, &TRegionsPanel::RegionSelected, this,
          Guarded(&TEditorWindow::SelectRegion));
  connect(mapArea_, &TMapArea::ArrowPressed, this, Guarded(&TEditorWindow::MoveSelected));
  connect(mapArea_, &TMapArea::KindChosen, this, Guarded(&TEditorWindow::SetKind));
  connect(mapArea_, &TMapArea::DeleteChosen, this, Guarded(&TEditorWindow::DeleteSite));
  connect(table_, &TSitesTable::SiteSelected, this, Guarded(&TEditorWindow::Select));
  connect(&sitesModel_, &TSitesModel::Refused, statusBar(),
          [this](const QString& why) { statusBar()->showMessage(why); });
  connect(title_, &QLineEdit::editingFinished, this, Guarded(&TEditorWindow::TakeTitle));
  // Handlers that push a command rely on this connection to bring the change to the views, and so
  // do undo and redo, which pass through no handler of the window.
  connect(&document_, &TMapDocument::Changed, this, Guarded(&TEditorWindow::Refresh));
  connect(&document_, &TMapDocument::FileChanged, this, &TEditorWindow::UpdateTitle);
  // After the undo stack has counted the step, so that its clean state is the map's.
  connect(document_.UndoStack(), &QUndoStack::indexChanged, this, &TEditorWindow::KeepDraft);
  connect(&document_, &TMapDocument::FileChanged, this, &TEditorWindow::KeepDraft);
  Refresh();
  UpdateTitle();
}

// The document goes before the widgets that show it: its undo stack reports its end as
// a change (and as a clean map, which would remove the draft), and the title's field,
// losing the focus as the widgets go, a title typed.
TEditorWindow::~TEditorWindow()
{
  disconnect(&document_, nullptr, this, nullptr);
  disconnect(document_.UndoStack(), nullptr, this, nullptr);
  disconnect(title_, nullptr, this, nullptr);
}

void TEditorWindow::BuildMenus()
{
  menuBar()->setAccessibleName("Menüleiste");
  QMenu* file = menuBar()->addMenu("&Datei");
  file->setAccessibleName("Datei");
  // Each entry made here runs its handler inside Guard. The returned action is kept where Refresh,
  // Redraw or one of the Show methods must enable and disable it.
  const auto add = [this](QMenu* menu, const QString& text, const QString& name,
                          QList<QKeySequence> keys, auto handler) {
    QAction* action = menu->addAction(text, this, Guarded(handler));
    action->setObjectName(name);
    action->setShortcuts(keys);
    return action;
  };
  add(file, "&Neu", "actionNew", {QKeySequence::New}, &TEditorWindow::NewMap);
  add(file, "Ö&ffnen…", "actionOpen", {QKeySequence::Open}, &TEditorWindow::OpenChosen);
  add(file, "&Speichern", "actionSave", {QKeySequence::Save}, &TEditorWindow::Save);
  add(file, "Speichern &unter…", "actionSaveAs", {QKeySequence("Ctrl+Shift+S")},
      &TEditorWindow::SaveAs);
  file->addSeparator();
  add(file, "&Zufallskarte…", "actionRandom", {}, &TEditorWindow::RandomChosen);
  export_ = add(file, "In &Kartenordner übernehmen…", "actionExport",
                {QKeySequence("Ctrl+E")}, &TEditorWindow::ExportChosen);
  worksheet_ =
    add(file, "&Arbeitsblatt…", "actionWorksheet", {}, &TEditorWindow::WorksheetChosen);
  file->addSeparator();
  // Closes the window like its frame button, so closeEvent still asks about unsaved changes.
  QAction* quit = file->addAction("&Beenden", this, &QWidget::close);
  quit->setObjectName("actionQuit");
  quit->setShortcuts(QKeySequence::Quit);

  QMenu* edit = menuBar()->addMenu("&Bearbeiten");
  edit->setAccessibleName("Bearbeiten");
  // The stack's own actions enable themselves and add the command's text to the prefix, as in
  // "Rückgängig Ort löschen".
  QAction* undo = document_.UndoStack()->createUndoAction(this, "Rückgängig");
  undo->setObjectName("actionUndo");
  undo->setShortcuts({QKeySequence("Ctrl+Z")});
  QAction* redo = document_.UndoStack()->createRedoAction(this, "Wiederholen");
  redo->setObjectName("actionRedo");
  redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  // The selected site or region; the map's context menu does the same, but a tablet has
  // no right button.
  delete_ = add(edit, "&Löschen", "actionDelete", {QKeySequence::Delete},
                &TEditorWindow::DeleteSelected);
  edit->addSeparator();
  // In probe mode a click anywhere on the map chooses the point for "Warum hier?".
  probing_->setObjectName("actionProbe");
  probing_->setCheckable(true);
  connect(probing_, &QAction::toggled, mapArea_, &TMapArea::SetProbing);
  // While it is on, clicks add no sites, which the status bar says for as long.
  auto* probeStatus = new QLabel("Punkt prüfen ist an: ein Klick wählt den Punkt X und setzt "
                                 "keinen Ort. Noch einmal „Punkt prüfen“ beendet es.");
  probeStatus->setObjectName("probeStatus");
  probeStatus->setAccessibleName("Punkt prüfen ist an");
  probeStatus->hide();
  statusBar()->addPermanentWidget(probeStatus);
  connect(probing_, &QAction::toggled, probeStatus, &QWidget::setVisible);
  edit->addAction(probing_);
  // Drawing a region, as probing, takes every click; so only one of them is on.
  drawing_->setObjectName("actionDrawRegion");
  drawing_->setCheckable(true);
  connect(drawing_, &QAction::toggled, this, Guarded(&TEditorWindow::SetDrawing));
  // The counterpart is in SetDrawing. Each mode switches the other off only when it is itself
  // switched on, so the two cannot call each other in a circle. Unchecking drawing_ here also
  // discards a region begun but not closed.
  connect(probing_, &QAction::toggled, this, [this](bool on) {
    if (on)
      drawing_->setChecked(false);
  });
  auto* drawStatus = new QLabel("Sperrgebiet zeichnen ist an: ein Klick setzt eine Ecke, ein "
                                "Doppelklick oder ein Klick auf die erste Ecke schließt es, Esc "
                                "verwirft es.");
  drawStatus->setObjectName("drawRegionStatus");
  drawStatus->setAccessibleName("Sperrgebiet zeichnen ist an");
  drawStatus->hide();
  statusBar()->addPermanentWidget(drawStatus);
  connect(drawing_, &QAction::toggled, drawStatus, &QWidget::setVisible);
  edit->addAction(drawing_);
  edit->addSeparator();
  // Pictures at the sizes shown, the map at its picture's full size.
  QMenu* copy = edit->addMenu("&Kopieren");
  copy->setObjectName("menuCopy");
  copy->setAccessibleName("Kopieren");
  add(copy, "&Karte als Bild", "actionCopyMap", {QKeySequence("Ctrl+Shift+C")},
      &TEditorWindow::CopyMap);
  copyPlot_ = add(copy, "&Gewichtsplot als Bild", "actionCopyPlot", {}, &TEditorWindow::CopyPlot);
  copyProof_ = add(copy, "&Beweis als Bild", "actionCopyProof", {}, &TEditorWindow::CopyProof);
  copyProofText_ = add(copy, "Beweis als &Text", "actionCopyProofText",
                       {QKeySequence("Ctrl+Shift+B")}, &TEditorWindow::CopyProofText);
  copyListing_ = add(copy, "&Liste der Schnittpunkte als Text", "actionCopyListing",
                     {QKeySequence("Ctrl+Shift+L")}, &TEditorWindow::CopyListing);

  QMenu* view = menuBar()->addMenu("&Ansicht");
  view->setAccessibleName("Ansicht");
  AddLayer(view, "&Gitter", "layerGrid", &layers_.picture.grid);
  AddLayer(view, "&Achsen", "layerAxes", &layers_.picture.axes);
  AddLayer(view, "&Konstruktionslinien", "layerLines", &layers_.picture.lines);
  AddLayer(view, "&Einheitsfiguren", "layerFigures", &layers_.picture.figures);
  AddLayer(view, "&Schnittpunkte", "layerCandidates", &layers_.picture.candidates);
  AddLayer(view, "&Orte", "layerSites", &layers_.picture.sites);
  AddLayer(view, "&Minimum", "layerMinima", &layers_.minima);
  AddLayer(view, "&Höhenlinien", "layerLevels", &layers_.levels);
  view->addSeparator();
  QMenu* grid = view->addMenu("&Raster");
  grid->setAccessibleName("Raster");
  auto* steps = new QActionGroup(this);
  // A step of 0 means no grid. It is named "gridOff", which also avoids dividing by 0 for the
  // name; 1/4 becomes "grid4".
  const std::pair<const char*, double> choices[] = {
    {"1", 1}, {"1/2", 0.5}, {"1/4", 0.25}, {"1/8", 0.125}, {"aus", 0}};
  for (const auto& [text, step] : choices) {
    QAction* action = grid->addAction(text);
    action->setObjectName(QString("grid") + (step == 0 ? QString("Off")
                                                       : QString::number(1 / step)));
    action->setCheckable(true);
    action->setChecked(step == gridStep_);
    steps->addAction(action);
    // Only later clicks and moves use the new step; sites already placed keep their coordinates.
    connect(action, &QAction::triggered, this, [this, step = step] { gridStep_ = step; });
  }
}

// The action keeps the pointer for as long as it lives, so shown must point to a member of the
// window. A toggled layer leaves the map's state untouched, which is why a redraw is enough.
void TEditorWindow::AddLayer(QMenu* menu, const QString& text, const QString& name,
                             bool* shown)
{
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  action->setCheckable(true);
  action->setChecked(*shown);
  connect(action, &QAction::toggled, this, [this, shown](bool on) {
    *shown = on;
    Redraw();
  });
}

void TEditorWindow::Push(QUndoCommand* step)
{
  // The stack takes ownership and runs redo before push returns. By then the document has changed,
  // and the command may already be merged into the one before and deleted, so neither it nor a
  // site reference read earlier should be used afterwards.
  document_.UndoStack()->push(step);
}

void TEditorWindow::KeepDraft()
{
  // Until KeepDraftIn has named a file, no draft is written or removed.
  if (draftFile_.isEmpty())
    return;
  // This runs after each change of the stack, so a failure is told in the status bar, where it
  // does not interrupt the work as a box would.
  try {
    if (document_.UndoStack()->isClean())
      RemoveDraft(draftFile_);
    // A drag or a sweep is kept once it ends, not on each of its steps.
    else if (!mapArea_->Dragging() && !weightPanel_->Sweeping())
      WriteDraft(draftFile_, {document_.Source(), document_.Path(), document_.IsSource(),
                              QDateTime::currentDateTime()});
  } catch (const std::exception& failure) {
    statusBar()->showMessage(QString("Der Entwurf ist nicht gesichert: ") + failure.what());
  }
}

// Kept from the next change on: a draft there now is the one a start may still offer.
void TEditorWindow::KeepDraftIn(const QString& file)
{
  draftFile_ = file;
}

void TEditorWindow::OfferDraft(const QString& file)
{
  TMapDraft draft;
  // The draft is read before the user is asked about the open map. If it cannot be read, or the
  // user keeps the open map, the draft's file stays where it is.
  if (!Guard([&] { draft = ReadDraft(file); }) || !MayDiscardChanges())
    return;
  QMessageBox ask(QMessageBox::Question, ProgramName, DraftQuestion(draft),
                  QMessageBox::Yes | QMessageBox::No, this);
  ask.setObjectName("draftPrompt");
  ask.button(QMessageBox::Yes)->setText("Wiederherstellen");
  ask.button(QMessageBox::No)->setText("Verwerfen");
  ask.setDefaultButton(QMessageBox::Yes);
  const bool restore = ask.exec() == QMessageBox::Yes;
  // Removal comes last in the guarded step: if restoring throws, the draft is still there for
  // another try.
  Guard([&] {
    if (restore) {
      // ReplaceMap also clears the selection and the chosen point; MarkChanged follows it, since
      // the restored content is not yet saved in any map file.
      ReplaceMap(draft.source, draft.path, draft.isSource);
      document_.MarkChanged();
    }
    // A draft restored into this window's own file is that file's again.
    if (!restore || file != draftFile_)
      RemoveDraft(file);
  });
}

void TEditorWindow::Refresh()
{
  // A message was about the map as it was.
  statusBar()->clearMessage();
  // Undoing the addition of site 5 while it is selected moves the selection to site 4; with no
  // sites left it becomes 0, which means none.
  if (selected_ > document_.Sites())
    selected_ = document_.Sites();
  const TMapState& state = document_.State();
  // The exact layer is derived once a gesture has ended, not on each of its steps.
  const bool gesture = mapArea_->Dragging() || weightPanel_->Sweeping();
  // Faulty sites have no exact layer to ask, so the notes are then empty. They are also absent
  // during a gesture and come back with the Refresh at its end.
  const std::vector<std::string> notes =
    state.analysis.sitesSound && !gesture ? document_.Exact().notes : std::vector<std::string>{};
  // Shown anew only when it changed, so that a drag keeps the panel as it is opened.
  if (std::vector<TAnalysisLine> lines = AnalysisLines(state, notes); lines != shownAnalysis_) {
    // Clearing the tree closes all opened rows, the reason for comparing the lines first.
    analysis_->clear();
    for (const TAnalysisLine& line : lines) {
      auto* item = new QTreeWidgetItem(analysis_, {Text(line.text)});
      for (const std::string& detail : line.details)
        new QTreeWidgetItem(item, {Text(detail)});
    }
    shownAnalysis_ = std::move(lines);
  }
  // Read out once a change has come to rest, not at every step of a drag.
  if (!gesture && shownAnalysis_ != spokenAnalysis_) {
    // Only the rows themselves are spoken; of several warnings one hears the count, not each text.
    std::vector<std::string> spoken;
    for (const TAnalysisLine& line : shownAnalysis_)
      spoken.push_back(line.text);
    AnnounceInPage(spoken);
    spokenAnalysis_ = shownAnalysis_;
  }
  export_->setEnabled(MayExport(state));
  worksheet_->setEnabled(MayExport(state));
  copyListing_->setEnabled(state.verdict.has_value());
  // Setting a text moves the cursor to its end, so the field is left alone when it already agrees.
  if (title_->text().toStdString() != document_.Source().title)
    title_->setText(Text(document_.Source().title));
  // Unlike a site, a region that is gone leaves nothing selected.
  if (selectedRegion_ > document_.Regions())
    selectedRegion_ = 0;
  table_->SelectSite(selected_);
  regionsPanel_->SelectRegion(selectedRegion_);
  // ShowProof must come before Redraw, because it sets the mark that Redraw paints on the map.
  ShowProof();
  ShowWeight();
  Redraw();
}

// Draws from the present state and the window's own marks, and derives neither proof nor weight
// range. It is enough after a change of layer, draft or selection; after a change of the chosen
// point or of the document, ShowProof must have run first.
void TEditorWindow::Redraw()
{
  const TMapState& state = document_.State();
  std::optional<TExactPoint> chosen;
  if (probe_)
    chosen = probe_->exact;
  const TMapSource& source = document_.Source();
  delete_->setEnabled(selected_ != 0 || selectedRegion_ != 0);
  const QImage picture =
    picture_.Draw(source, state, layers_, {selected_, selectedRegion_, draft_, probeMark_});
  mapArea_->Show(picture, source.sites, state.analysis.map.candidates, source.regions, draft_,
                 Text(MapAreaText(source, state, selected_, selectedRegion_, draft_, chosen)));
}

// A candidate is proved at its exact crossing; any other point on the grid, at the
// decimals it snaps to.
void TEditorWindow::ChoosePoint(TPoint at)
{
  const TMapState& state = document_.State();
  const std::vector<TPoint>& candidates = state.analysis.map.candidates;
  // The coordinates must be equal, not just close: a point beside a candidate counts as a free
  // point and is snapped to the grid.
  const auto candidate = std::find_if(candidates.begin(), candidates.end(), [at](TPoint c) {
    return c.x == at.x && c.y == at.y;
  });
  // Both candidate vectors are in the same order, so the index found in the rounded ones picks the
  // exact crossing in the other.
  if (candidate != candidates.end() && state.analysis.sitesSound)
    probe_ = TChosenPoint{at, document_.Exact().problem.candidates[candidate - candidates.begin()]};
  else
    probe_ = TChosenPoint{Snapped(at), DecimalPoint(Snapped(at))};
  ShowProof();
  Redraw();
}

void TEditorWindow::ChooseTypedPoint(const TExactPoint& at)
{
  // A typed point is not snapped. The proof works on its exact value; the nearest doubles serve
  // only to place the mark.
  probe_ = TChosenPoint{{NearestDouble(at.x), NearestDouble(at.y)}, at};
  ShowProof();
  Redraw();
}

// The sites' faults stand in the analysis; the proof needs gauges without them. The
// mark on the map is kept with the proof shown, for redrawing it until the next change.
void TEditorWindow::ShowProof()
{
  // Reset before the early returns, so that no mark of an earlier point survives them.
  probeMark_.reset();
  copyProof_->setEnabled(probe_.has_value());
  copyProofText_->setEnabled(probe_.has_value());
  if (!probe_) {
    proofPanel_->ShowNone();
    return;
  }
  // Set without an arrow before the proof is tried, so that the point stays visible on the map
  // even when there is no proof.
  probeMark_ = TProbeMark{probe_->at, {}};
  if (!document_.State().analysis.sitesSound) {
    proofPanel_->ShowWithout(*probe_, "Kein Beweis, solange Orte fehlerhaft sind (siehe "
                                      "Auswertung).");
    return;
  }
  // A region being changed may be faulty for a moment; the analysis names its fault.
  TDescentProof proof;
  // Caught here and not left to Guard: Refresh still has the weight panel and the picture to
  // update after this, and an exception would skip both.
  try {
    proof = ProveAt(document_.Source().sites, document_.Source().regions, probe_->exact);
  } catch (const TFailure& failure) {
    proofPanel_->ShowWithout(*probe_, "Kein Beweis: " + std::string(failure.what()) + ".");
    return;
  }
  proofPanel_->Show(*probe_, proof);
  // A negative index means that no direction leads downwards; the mark then keeps its ring and
  // cross but gets no arrow.
  if (proof.steepest >= 0)
    probeMark_->falling = DirectionPoint(proof.slopes[proof.steepest].direction);
}

// The exact range takes longer than a step of a gesture (16 ms on gross): while the
// slider is dragged only the weight moves on the plot, and while a site is dragged the
// panel is dimmed; the end of each gesture derives the range anew.
void TEditorWindow::ShowWeight()
{
  weightPanel_->setEnabled(!mapArea_->Dragging());
  const TMapState& state = document_.State();
  // The order of the branches matters: the later ones read the selected site, so the case of none
  // comes first, and both gestures come before the branches that look at the exact layer, which
  // would be too slow for them.
  if (selected_ == 0)
    weightPanel_->ShowNone();
  else if (weightPanel_->Sweeping())
    weightPanel_->ShowSweptWeight(document_.Site(selected_).w);
  else if (mapArea_->Dragging())
    ;  // dimmed as it was until the drag ends
  else if (!state.analysis.sitesSound)
    weightPanel_->ShowWithout(selected_, document_.Site(selected_).w,
                              "Kein Bereich, solange Orte fehlerhaft sind (siehe Auswertung).");
  else if (state.analysis.map.candidates.empty())
    weightPanel_->ShowWithout(selected_, document_.Site(selected_).w,
                              "Kein Bereich: die Karte hat keinen Schnittpunkt im Kartenbereich.");
  else {
    const std::vector<TExactPoint>& candidates = document_.Exact().problem.candidates;
    weightPanel_->Show(selected_, document_.Site(selected_).w,
                       WeightRange(document_.Source().sites, candidates, selected_), candidates);
  }
  copyPlot_->setEnabled(weightPanel_->Plot()->HasRange());
}

void TEditorWindow::SweepWeight(int site, double weight, int sweep)
{
  // A slider event that leaves the weight as it is pushes nothing, so it neither fills the undo
  // stack nor cuts off the steps that could be redone.
  if (weight != document_.Site(site).w)
    Push(new TChangeNumber(&document_, site, &TSite::w, weight, sweep));
}

void TEditorWindow::UpdateTitle()
{
  const QString& path = document_.Path();
  // Qt replaces "[*]" with its sign for unsaved changes while the window is marked modified and
  // hides it otherwise.
  setWindowTitle((path.isEmpty() ? QString("Unbenannt") : QFileInfo(path).fileName()) +
                 "[*] – " + ProgramName);
  setWindowModified(!document_.UndoStack()->isClean());
}

void TEditorWindow::Select(int site)
{
  // Also ends the circle with the table: SelectSite below may report the selection back, and by
  // then selected_ already has that value.
  if (site == selected_)
    return;
  selected_ = site;
  if (site != 0) {
    // At most one site or one region is selected, so choosing a site gives up the region; choosing
    // no site leaves the region as it is.
    selectedRegion_ = 0;
    regionsPanel_->SelectRegion(0);
  }
  table_->SelectSite(selected_);
  ShowWeight();
  Redraw();
}

void TEditorWindow::SelectRegion(int region)
{
  if (region == selectedRegion_)
    return;
  selectedRegion_ = region;
  // Select(0) does not touch the region just set, and the picture it redraws already shows that
  // region as selected.
  if (region != 0)
    Select(0);
  regionsPanel_->SelectRegion(selectedRegion_);
  Redraw();
}

void TEditorWindow::FitToScreen()
{
  const QRect free = screen()->availableGeometry();
  // The minimum is applied last and wins. A wish of 1400 by 900 on a free area of 1280 by 800,
  // with a minimum of 1000 by 850, gives 1280 by 850.
  resize(sizeHint().boundedTo(free.size()).expandedTo(minimumSizeHint()));
}

void TEditorWindow::ReplaceMap(const TMapSource& source, const QString& path, bool isSource)
{
  // Numbers, corners and point belong to the old map. They are cleared before the document is
  // replaced, so that the refresh it sets off does not apply them to the new one. Unsaved changes
  // are not asked about here; callers do that first.
  selected_ = 0;
  selectedRegion_ = 0;
  draft_.clear();
  probe_.reset();
  document_.Replace(source, path, isSource);
}

TPoint TEditorWindow::Snapped(TPoint at) const
{
  if (gridStep_ == 0)
    return at;
  // The step is a power of two, so each multiple of it is exact in binary.
  return {std::round(at.x / gridStep_) * gridStep_ + 0.0,
          std::round(at.y / gridStep_) * gridStep_ + 0.0};
}

void TEditorWindow::AddSiteAt(TPoint at)
{
  if (document_.Sites() >= MaxSlots) {
    statusBar()->showMessage(QString("Eine Karte hat höchstens %1 Orte.").arg(MaxSlots));
    return;
  }
  const TPoint p = Snapped(at);
  // Selected before the push, since the refresh runs within it: the new site then appears at once
  // as the selected one.
  selected_ = document_.Sites() + 1;
  selectedRegion_ = 0;
  // A new site starts with weight 1 and the box gauge, to be changed afterwards.
  Push(new TAddSite(&document_, {p.x, p.y, 1, GaugeBox, 1, 1}));
}

// Each press on a site begins a drag of its own, so that two drags are two steps.
// A minimum is often a site, whose press would otherwise only select it: it is selected
// and its point proved.
void TEditorWindow::PressSite(int site)
{
  // The number is raised before the first move is pushed; every move of this drag carries it, and
  // mergeWith joins only equal numbers.
  ++gesture_;
  Select(site);
  ProveIfMinimum({document_.Site(site).x, document_.Site(site).y});
}

void TEditorWindow::ProveIfMinimum(TPoint at)
{
  const TMapState& state = document_.State();
  // Without a positive weight sum no minimum is marked on the map, so a press there only selects.
  if (!state.verdict || state.verdict->sign != TSumSign::Positive)
    return;
  const TSelection& minima = state.verdict->minima;
  for (int k = 0; k < minima.count; ++k) {
    // The problem's candidates are indexed by their number itself, from 1, unlike those of the
    // built map, where number 3 stands at index 2.
    const TCandidate& c = state.problem.candidates[minima.number[k]];
    if (c.x == at.x && c.y == at.y)
      ChoosePoint({c.x, c.y});
  }
}

void TEditorWindow::DragSite(int site, TPoint at)
{
  const TPoint p = Snapped(at);
  const TSite& s = document_.Site(site);
  // Many mouse events snap to the same grid point: with a step of 1, moving from 2.1 to 2.4 stays
  // at 2 and pushes nothing.
  if (p.x != s.x || p.y != s.y)
    Push(new TMoveSite(&document_, site, p, gesture_));
}

void TEditorWindow::MoveSelected(int dx, int dy)
{
  if (selected_ == 0)
    return;
  // With the grid off, one press moves the site by one pixel of the picture.
  const double step = gridStep_ == 0 ? 1.0 / PixelsPerUnit : gridStep_;
  const TSite& s = document_.Site(selected_);
  // The step is added, not snapped to: with a step of 0.5, a site at 0.3 goes to 0.8. Presses in a
  // row share one gesture number and so become a single undo step.
  Push(new TMoveSite(&document_, selected_, {s.x + dx * step, s.y + dy * step},
                     TMoveSite::ArrowGesture));
}

void TEditorWindow::DeleteSelected()
{
  if (selectedRegion_ != 0)
    DeleteRegion(selectedRegion_);
  else
    DeleteSite(selected_);
}

void TEditorWindow::DeleteSite(int site)
{
  if (site == 0)
    return;
  // Cleared before the push: the next site takes over the deleted one's number, and the refresh
  // would otherwise show that site as selected.
  selected_ = 0;
  Push(new TDeleteSite(&document_, site));
}

void TEditorWindow::SetKind(int site, std::int32_t kind)
{
  // Choosing the gauge the site already has leaves no step to undo.
  if (kind != document_.Site(site).kind)
    Push(new TChangeGauge(&document_, site, kind));
}

void TEditorWindow::SetDrawing(bool on)
{
  // Switching the mode off discards an open draft. After a region has been closed the draft is
  // empty, and CancelDraft then does and says nothing.
  mapArea_->SetDrawing(on);
  if (on)
    probing_->setChecked(false);
  else
    CancelDraft();
}

// A click on the last corner again sets none, so that nothing comes twice of a click
// too many.
void TEditorWindow::AddCorner(TPoint at)
{
  // Snapped before the comparison, so two clicks a little apart that fall on one grid point count
  // as the same corner.
  const TPoint p = Snapped(at);
  if (!draft_.empty() && draft_.back().x == p.x && draft_.back().y == p.y)
    return;
  draft_.push_back(p);
  Redraw();
}

void TEditorWindow::CloseDraft()
{
  const int region = document_.Regions() + 1;
  // The draft is checked under the number the region would receive. With a fault, only the first
  // is told, and the draft stays as it is for the user to go on.
  if (const std::vector<std::string> faults = RegionFaults({draft_}, region); !faults.empty()) {
    statusBar()->showMessage(Text(faults.front()) + ". Es bleibt offen: weitere Ecken setzen, die "
                                           "Rücktaste nimmt die letzte zurück, Esc verwirft "
                                           "es.");
    return;
  }
  // The corners are copied before the draft is cleared. Draft and selection must both be settled
  // before the push, whose refresh draws them.
  const TRegion drawn{draft_};
  draft_.clear();
  selected_ = 0;
  selectedRegion_ = region;
  Push(new TAddRegion(&document_, drawn));
}

void TEditorWindow::CancelDraft()
{
  // Leaving the drawing mode comes through here too, and without corners there is nothing to
  // report.
  if (draft_.empty())
    return;
  draft_.clear();
  statusBar()->showMessage("Das offene Sperrgebiet ist verworfen.");
  Redraw();
}

void TEditorWindow::ShortenDraft()
{
  if (draft_.empty())
    return;
  // Taking back the only corner leaves an empty draft while drawing stays on, so the next click
  // begins a new region.
  draft_.pop_back();
  Redraw();
}

// As for a site: each press begins a drag of its own.
void TEditorWindow::PressCorner(int region, int corner)
{
  ++gesture_;
  SelectRegion(region);
  // The corner is looked up after the selection, and its point is proved only if a minimum lies
  // exactly on it.
  ProveIfMinimum(document_.Region(region).corners[corner]);
}

// A move that would make the region none is not taken: the corner waits where it was
// for the mouse to come to a point it may have.
void TEditorWindow::DragCorner(int region, int corner, TPoint at)
{
  const TPoint p = Snapped(at);
  // The move is tried on a copy, so the document never receives a shape from a drag that
  // RegionFaults objects to.
  TRegion moved = document_.Region(region);
  const TPoint was = moved.corners[corner];
  if (p.x == was.x && p.y == was.y)
    return;
  moved.corners[corner] = p;
  if (const std::vector<std::string> faults = RegionFaults(moved, region); !faults.empty()) {
    statusBar()->showMessage(Text(faults.front()) + ". Die Ecke bleibt, wo sie war.");
    return;
  }
  Push(new TMoveCorner(&document_, region, corner, p, gesture_));
}

void TEditorWindow::DeleteRegion(int region)
{
  if (region == 0)
    return;
  // Cleared first for the same reason as in DeleteSite: the following region would inherit the
  // number and the selection.
  selectedRegion_ = 0;
  Push(new TDeleteRegion(&document_, region));
}

bool TEditorWindow::CommitTyping()
{
  // Both calls are made before their results are combined; joined directly with &&, a bad title
  // would keep the open table cell from being taken over.
  const bool title = TakeTitle();
  const bool cell = table_->CommitEdit();
  return title && cell;
}

bool TEditorWindow::TakeTitle()
{
  // A title with a character that may not be used is thrown away for the document's present one,
  // and the result false stops whatever wanted to save or leave the map.
  if (const QString fault = TitleCharacterFault(title_->text()); !fault.isEmpty()) {
    title_->setText(Text(document_.Source().title));
    statusBar()->showMessage(fault);
    return false;
  }
  const std::string title = title_->text().toStdString();
  if (title != document_.Source().title)
    Push(new TChangeTitle(&document_, title));
  return true;
}

bool TEditorWindow::MayDiscardChanges()
{
  // Typed text must reach the document first, or a clean undo stack would let it be lost without a
  // question.
  if (!CommitTyping())
    return false;
  if (document_.UndoStack()->isClean())
    return true;
  QMessageBox box(QMessageBox::Question, ProgramName,
                  QString("Die Karte „%1“ ist geändert. Sollen die Änderungen gespeichert "
                          "werden?")
                    .arg(Text(document_.Source().title)),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName("unsavedPrompt");
  box.button(QMessageBox::Save)->setText("Speichern");
  box.button(QMessageBox::Discard)->setText("Verwerfen");
  box.button(QMessageBox::Cancel)->setText("Abbrechen");
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
  // A cancelled file dialog or a failed write makes Save return false, which keeps the map open
  // just as Cancel does.
  case QMessageBox::Save: return Save();
  case QMessageBox::Discard: return true;
  default: return false;
  }
}

void TEditorWindow::closeEvent(QCloseEvent* event)
{
  // Stays false if the question ends in an exception, and the window then stays open. A draft that
  // cannot be removed is reported but does not prevent closing.
  bool discard = false;
  Guard([&] { discard = MayDiscardChanges(); });
  // Changes the user dropped leave no draft to offer.
  if (discard && !draftFile_.isEmpty())
    Guard([&] { RemoveDraft(draftFile_); });
  event->setAccepted(discard);
}

void TEditorWindow::NewMap()
{
  if (MayDiscardChanges())
    ReplaceMap(EmptyMap(), {}, false);
}

void TEditorWindow::OpenChosen()
{
  if (!MayDiscardChanges())
    return;
#ifdef Q_OS_WASM
  // The browser calls back later, when this handler and the Guard around it have long returned, so
  // the copy needs a Guard of its own. An empty name means that nothing was chosen.
  QFileDialog::getOpenFileContent("Karten (*.ini)", [this](const QString& name, const QByteArray& bytes) {
    QString path;
    if (!name.isEmpty() && Guard([&] { path = PageCopy(name, bytes); }))
      OpenFile(path);
  });
#else
  const QString path = QFileDialog::getOpenFileName(this, "Öffnen", QString(),
                                                    "Karten (*.ini);;Alle Dateien (*)");
  if (!path.isEmpty())
    OpenFile(path);
#endif
}

bool TEditorWindow::OpenFile(const QString& path)
{
  return Guard([&] {
    // The file is read completely before anything is replaced, so a failure leaves the present map
    // untouched. Callers must have asked about unsaved changes.
    const TOpenedMap opened = OpenMap(path.toStdString());
    ReplaceMap(opened.source, path, opened.isSource);
  });
}

bool TEditorWindow::Save()
{
  // Only a map that came from or went to a source file is written back to its path; new and random
  // maps, among others, ask for a name.
  return document_.IsSource() ? SaveTo(document_.Path()) : SaveAs();
}

bool TEditorWindow::SaveAs()
{
#ifdef Q_OS_WASM
  // The browser's download asks where to keep the file, if it asks at all.
  return SaveTo(QString(PageFolder) + "/" + Text(document_.Source().name) + ".ini");
#else
  QString path = QFileDialog::getSaveFileName(this, "Speichern unter",
                                              Text(document_.Source().name) + ".ini",
                                              "Kartenquellen (*.ini)");
  if (path.isEmpty())
    return false;
  if (!path.endsWith(".ini"))
    path += ".ini";
  return SaveTo(path);
#endif
}

// A source may have any name: the map's name, which the program's chooser limits, is
// asked for when the map is exported. It starts as the file's name.
bool TEditorWindow::SaveTo(const QString& path)
{
  return CommitTyping() && Guard([&] {
    // The name is changed on a copy. The document takes it over in MarkSaved, after the write has
    // succeeded, so a failed save leaves name, path and unsaved state as they were.
    TMapSource saved = document_.Source();
    saved.name = QFileInfo(path).completeBaseName().toStdString();
    SaveSource(saved, path.toStdString());
#ifdef Q_OS_WASM
    OfferDownload(path);
#endif
    document_.MarkSaved(path, saved.name);
  });
}

void TEditorWindow::ExportChosen()
{
  // Tested again although the menu entry is disabled for a refused map, because taking over typed
  // text may just have changed it; hence also the order of the two conditions.
  if (!CommitTyping() || !MayExport(document_.State()))
    return;
  TExportDialog dialog(Text(document_.Source().name), DefaultMapFolder(), this);
  if (dialog.exec() == QDialog::Accepted)
    ExportTo(dialog.Name(), dialog.Folder());
}

bool TEditorWindow::ExportTo(const QString& name, const QString& folder)
{
  // Guard's own result would not do here: it is true as well when the user declines to overwrite,
  // and nothing has been exported then.
  bool exported = false;
  Guard([&] { exported = CommitTyping() && Export(name, folder); });
  return exported;
}

// Reports faults by throwing and so has to run inside Guard, as ExportTo arranges. A result of
// false means that the user kept the existing map.
bool TEditorWindow::Export(const QString& name, const QString& folder)
{
  if (const QString fault = MapNameFault(name); !fault.isEmpty())
    throw TFailure(fault.toStdString());
  if (!MayExport(document_.State()))
    throw TFailure("Die Karte wird abgelehnt");
  // Exported under the chosen name from a copy; the document keeps its own name, and its unsaved
  // state is not touched.
  TMapSource exported = document_.Source();
  exported.name = name.toStdString();
  if (MapExists(folder.toStdString(), exported.name)) {
    QMessageBox ask(QMessageBox::Question, ProgramName,
                    QString("Im %1 gibt es die Karte „%2“ schon. Soll sie überschrieben werden?")
                      .arg(MapFolderName(folder), name),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName("overwritePrompt");
    ask.button(QMessageBox::Yes)->setText("Überschreiben");
    ask.button(QMessageBox::No)->setText("Abbrechen");
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
      return false;
  }
  ExportMap(exported, document_.State().analysis.map, folder.toStdString());
  QString said = QString("Die Karte „%1“ steht jetzt im %2.").arg(name, MapFolderName(folder));
#ifdef Q_OS_WASM
  OfferExportZip(folder.toStdString(), exported.name);
  said += QString(" Für das Programm auf einem Computer ist sie als „%1.zip“ "
                  "heruntergeladen: im Ordner des Programms entpacken.").arg(name);
#endif
  QMessageBox done(QMessageBox::Information, ProgramName, said, QMessageBox::Close, this);
  done.setObjectName("exportDone");
  done.button(QMessageBox::Close)->setText("Schließen");
  QPushButton* show = done.addButton("Im Programm ansehen", QMessageBox::ActionRole);
  show->setObjectName("showInProgram");
  done.exec();
  // The start has its own Guard: if it fails, a box says so, yet the export itself is done and
  // still returns true.
  if (done.clickedButton() == show)
    Guard([&] {
      if (!StartProgramIn(folder))
        throw TFailure("Das Programm vadoredizavoz lässt sich nicht starten");
    });
  return true;
}

void TEditorWindow::WorksheetChosen()
{
  if (!CommitTyping() || !MayExport(document_.State()))
    return;
#ifdef Q_OS_WASM
  // As a saved source, the worksheet leaves the page as a download.
  WorksheetTo(QString(PageFolder) + "/" + Text(document_.Source().name) + ".pdf");
#else
  TWorksheetDialog ask(Text(document_.Source().title), this);
  if (ask.exec() != QDialog::Accepted)
    return;
  QString path = QFileDialog::getSaveFileName(this, "Arbeitsblatt speichern",
                                              Text(document_.Source().name) + ".pdf",
                                              "PDF-Dateien (*.pdf)");
  if (path.isEmpty())
    return;
  // An ending such as ".PDF" is accepted as it is and gets no second one.
  if (!path.endsWith(".pdf", Qt::CaseInsensitive))
    path += ".pdf";
  WorksheetTo(path, ask.Options());
#endif
}

// The worksheet is mapmaker blatt's, of the map as it is now; a map that cannot be built
// is refused there with its first refusal.
bool TEditorWindow::WorksheetTo(const QString& path, const TWorksheetOptions& options)
{
  return CommitTyping() && Guard([&] {
    WriteWorksheet(document_.Source(), path.toStdString(), options);
#ifdef Q_OS_WASM
    OfferDownload(path);
#endif
    statusBar()->showMessage("Arbeitsblatt " + QFileInfo(path).fileName() + " geschrieben");
  });
}

void TEditorWindow::RandomChosen()
{
  if (!MayDiscardChanges())
    return;
  // Suggests a seed from 0 to 999999; the options of the last accepted dialog are offered again.
  TRandomDialog dialog(randomOptions_, std::uint32_t(QRandomGenerator::global()->bounded(1000000)),
                       this);
  if (dialog.exec() != QDialog::Accepted)
    return;
  randomOptions_ = dialog.Options();
  MakeRandomMap(dialog.Seed(), randomOptions_);
}

void TEditorWindow::MakeRandomMap(std::uint32_t seed, const TRandomOptions& options)
{
  // The message has to follow the replacement, because Refresh clears the status bar.
  ReplaceMap(RandomMap(seed, options), {}, false);
  statusBar()->showMessage(QString("Zufallskarte mit dem Startwert %1").arg(seed));
}

void TEditorWindow::CopyMap()
{
  QGuiApplication::clipboard()->setImage(mapArea_->Picture());
  statusBar()->showMessage("Die Karte ist als Bild kopiert.");
}

void TEditorWindow::CopyPlot()
{
  // Takes the widget as it is drawn at its present size, not a picture made anew.
  QGuiApplication::clipboard()->setPixmap(weightPanel_->Plot()->grab());
  statusBar()->showMessage("Der Gewichtsplot ist als Bild kopiert.");
}

void TEditorWindow::CopyProof()
{
  QGuiApplication::clipboard()->setPixmap(proofPanel_->grab());
  statusBar()->showMessage("Der Beweis ist als Bild kopiert.");
}

void TEditorWindow::CopyProofText()
{
  QGuiApplication::clipboard()->setText(proofPanel_->Lines().join('\n'));
  statusBar()->showMessage("Der Beweis ist als Text kopiert.");
}

void TEditorWindow::CopyListing()
{
  QStringList lines;
  // Without a verdict there would be no lines and the clipboard would become empty; Refresh
  // disables the entry in that case.
  for (const std::string& line : ListingLines(document_.State()))
    lines << Text(line);
  QGuiApplication::clipboard()->setText(lines.join('\n'));
  statusBar()->showMessage("Die Liste der Schnittpunkte ist als Text kopiert.");
}
