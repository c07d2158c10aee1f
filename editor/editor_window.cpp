#include "editor/editor_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>

#include "editor/analysis_text.h"
#include "editor/export_dialog.h"
#include "editor/map_area.h"
#include "editor/map_export.h"
#include "editor/map_files.h"
#include "editor/program_start.h"
#include "editor/random_map.h"
#include "editor/sites_table.h"
#include "editor/source_edit.h"
#include "model/failure.h"
#include "ui/map_view.h"
#include "ui/message_boxes.h"

namespace {

const char* const ProgramName = "Kartenwerkstatt";

TMapSource EmptyMap()
{
  return {"karte", "Neue Karte", {}};
}

QString Text(const std::string& utf8)
{
  return QString::fromStdString(utf8);
}

} // namespace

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
  return [this, handler](Args... args) { Guard([&] { (this->*handler)(args...); }); };
}

TEditorWindow::TEditorWindow(QWidget* parent)
  : QMainWindow(parent), source_(EmptyMap()), mapArea_(new TMapArea),
    title_(new QLineEdit), table_(new TSitesTable), analysis_(new QPlainTextEdit)
{
  setObjectName("editorWindow");
  setAccessibleName(ProgramName);
  title_->setObjectName("mapTitle");
  title_->setAccessibleName("Titel");
  analysis_->setObjectName("analysis");
  analysis_->setAccessibleName("Auswertung");
  analysis_->setReadOnly(true);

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
  side->addWidget(table_, 3);
  side->addWidget(analysisLabel);
  side->addWidget(analysis_, 2);
  auto* panel = new QWidget;
  panel->setLayout(side);
  panel->setMinimumWidth(460);
  auto* central = new QWidget;
  auto* row = new QHBoxLayout(central);
  row->addWidget(mapArea_, 0, Qt::AlignTop);
  row->addWidget(panel, 1);
  setCentralWidget(central);
  statusBar()->setObjectName("statusBar");
  statusBar()->setAccessibleName("Meldungen");
  BuildMenus();

  connect(mapArea_, &TMapArea::EmptyClicked, this, Guarded(&TEditorWindow::AddSiteAt));
  connect(mapArea_, &TMapArea::SitePressed, this, Guarded(&TEditorWindow::PressSite));
  connect(mapArea_, &TMapArea::SiteDragged, this, Guarded(&TEditorWindow::DragSite));
  connect(mapArea_, &TMapArea::DragFinished, this, Guarded(&TEditorWindow::FinishDrag));
  connect(mapArea_, &TMapArea::DeletePressed, this, Guarded(&TEditorWindow::DeleteSelected));
  connect(mapArea_, &TMapArea::ArrowPressed, this, Guarded(&TEditorWindow::MoveSelected));
  connect(mapArea_, &TMapArea::KindChosen, this, Guarded(&TEditorWindow::SetKind));
  connect(mapArea_, &TMapArea::DeleteChosen, this, Guarded(&TEditorWindow::DeleteSite));
  connect(table_, &TSitesTable::SiteEdited, this, Guarded(&TEditorWindow::SetSite));
  connect(table_, &TSitesTable::SiteSelected, this, Guarded(&TEditorWindow::Select));
  connect(title_, &QLineEdit::editingFinished, this, Guarded(&TEditorWindow::TakeTitle));
  connect(&undo_, &QUndoStack::cleanChanged, this, &TEditorWindow::UpdateTitle);
  Refresh();
}

// A title being typed ends when its field loses the focus, as it does when the window's
// widgets are destroyed, after the undo stack that would take it is gone.
TEditorWindow::~TEditorWindow()
{
  disconnect(title_, nullptr, this, nullptr);
}

void TEditorWindow::BuildMenus()
{
  menuBar()->setAccessibleName("Menüleiste");
  QMenu* file = menuBar()->addMenu("&Datei");
  file->setAccessibleName("Datei");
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
  file->addSeparator();
  QAction* quit = file->addAction("&Beenden", this, &QWidget::close);
  quit->setObjectName("actionQuit");
  quit->setShortcuts(QKeySequence::Quit);

  QMenu* edit = menuBar()->addMenu("&Bearbeiten");
  edit->setAccessibleName("Bearbeiten");
  QAction* undo = undo_.createUndoAction(this, "Rückgängig");
  undo->setObjectName("actionUndo");
  undo->setShortcuts({QKeySequence("Ctrl+Z")});
  QAction* redo = undo_.createRedoAction(this, "Wiederholen");
  redo->setObjectName("actionRedo");
  redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  edit->addAction(undo);
  edit->addAction(redo);

  QMenu* view = menuBar()->addMenu("&Ansicht");
  view->setAccessibleName("Ansicht");
  AddLayer(view, "&Gitter", "layerGrid", &layers_.picture.grid);
  AddLayer(view, "&Achsen", "layerAxes", &layers_.picture.axes);
  AddLayer(view, "&Konstruktionslinien", "layerLines", &layers_.picture.lines);
  AddLayer(view, "&Einheitsfiguren", "layerFigures", &layers_.picture.figures);
  AddLayer(view, "&Schnittpunkte", "layerCandidates", &layers_.picture.candidates);
  AddLayer(view, "&Orte", "layerSites", &layers_.picture.sites);
  AddLayer(view, "&Minima", "layerMinima", &layers_.minima);
  AddLayer(view, "&Höhenlinien", "layerLevels", &layers_.levels);
  view->addSeparator();
  QMenu* grid = view->addMenu("&Raster");
  grid->setAccessibleName("Raster");
  auto* steps = new QActionGroup(this);
  const std::pair<const char*, double> choices[] = {
    {"1", 1}, {"1/2", 0.5}, {"1/4", 0.25}, {"1/8", 0.125}, {"aus", 0}};
  for (const auto& [text, step] : choices) {
    QAction* action = grid->addAction(text);
    action->setObjectName(QString("grid") + (step == 0 ? QString("Off")
                                                       : QString::number(1 / step)));
    action->setCheckable(true);
    action->setChecked(step == gridStep_);
    steps->addAction(action);
    connect(action, &QAction::triggered, this, [this, step = step] { gridStep_ = step; });
  }
}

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

void TEditorWindow::Edit(const QString& text, const TMapSource& after)
{
  Push(text, source_, after);
}

void TEditorWindow::Push(const QString& text, const TMapSource& before, const TMapSource& after)
{
  undo_.push(new TSourceEdit(text, before, after,
                             [this](const TMapSource& source) { Apply(source); }));
}

void TEditorWindow::Apply(const TMapSource& source)
{
  source_ = source;
  if (selected_ > int(source_.sites.size()))
    selected_ = int(source_.sites.size());
  Refresh();
}

void TEditorWindow::Refresh()
{
  state_ = AnalyseAndEvaluate(source_);
  std::string text;
  for (const std::string& line : AnalysisLines(state_))
    text += line + "\n";
  if (analysis_->toPlainText() != Text(text))
    analysis_->setPlainText(Text(text));
  export_->setEnabled(MayExport(state_));
  if (title_->text().toStdString() != source_.title)
    title_->setText(Text(source_.title));
  table_->ShowSites(source_.sites, selected_);
  Redraw();
  UpdateTitle();
}

void TEditorWindow::Redraw()
{
  mapArea_->Show(EditorPicture(source_, state_, layers_, selected_), source_.sites, selected_);
}

void TEditorWindow::UpdateTitle()
{
  const QString name = shownName_.isEmpty() ? QString("Unbenannt") : shownName_;
  setWindowTitle(name + (undo_.isClean() ? "" : "*") + " – " + ProgramName);
}

void TEditorWindow::Select(int site)
{
  if (site == selected_)
    return;
  selected_ = site;
  table_->ShowSites(source_.sites, selected_);
  Redraw();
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
  if (source_.sites.size() >= MaxSlots) {
    statusBar()->showMessage(QString("Eine Karte hat höchstens %1 Orte.").arg(MaxSlots));
    return;
  }
  const TPoint p = Snapped(at);
  TMapSource after = source_;
  after.sites.push_back({p.x, p.y, 1, GaugeBox, 1, 1});
  selected_ = int(after.sites.size());
  Edit("Ort hinzufügen", after);
}

void TEditorWindow::DragSite(int site, TPoint at)
{
  const TPoint p = Snapped(at);
  TSite& s = source_.sites[site - 1];
  if (p.x == s.x && p.y == s.y)
    return;
  s.x = p.x;
  s.y = p.y;
  Refresh();
}

void TEditorWindow::PressSite(int site)
{
  dragStart_ = source_;
  Select(site);
}

void TEditorWindow::FinishDrag(int site)
{
  const TSite &before = dragStart_.sites[site - 1], &after = source_.sites[site - 1];
  if (before.x != after.x || before.y != after.y)
    Push("Ort verschieben", dragStart_, source_);
}

void TEditorWindow::MoveSelected(int dx, int dy)
{
  if (selected_ == 0)
    return;
  const double step = gridStep_ == 0 ? 1.0 / PixelsPerUnit : gridStep_;
  TMapSource after = source_;
  after.sites[selected_ - 1].x += dx * step;
  after.sites[selected_ - 1].y += dy * step;
  Edit("Ort verschieben", after);
}

void TEditorWindow::DeleteSelected()
{
  DeleteSite(selected_);
}

void TEditorWindow::DeleteSite(int site)
{
  if (site == 0)
    return;
  TMapSource after = source_;
  after.sites.erase(after.sites.begin() + (site - 1));
  selected_ = 0;
  Edit("Ort löschen", after);
}

void TEditorWindow::SetKind(int site, std::int32_t kind)
{
  TSite edited = source_.sites[site - 1];
  edited.kind = kind;
  SetSite(site, edited);
}

void TEditorWindow::SetSite(int site, const TSite& edited)
{
  TMapSource after = source_;
  after.sites[site - 1] = edited;
  Edit("Ort ändern", after);
}

void TEditorWindow::CommitTyping()
{
  TakeTitle();
  table_->CommitEdit();
}

void TEditorWindow::TakeTitle()
{
  const std::string title = title_->text().toStdString();
  if (title == source_.title)
    return;
  TMapSource after = source_;
  after.title = title;
  Edit("Titel ändern", after);
}

bool TEditorWindow::MayDiscardChanges()
{
  CommitTyping();
  if (undo_.isClean())
    return true;
  QMessageBox box(QMessageBox::Question, ProgramName,
                  QString("Die Karte „%1“ ist geändert. Sollen die Änderungen gespeichert "
                          "werden?")
                    .arg(Text(source_.title)),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName("unsavedPrompt");
  box.button(QMessageBox::Save)->setText("Speichern");
  box.button(QMessageBox::Discard)->setText("Verwerfen");
  box.button(QMessageBox::Cancel)->setText("Abbrechen");
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
  case QMessageBox::Save: return Save();
  case QMessageBox::Discard: return true;
  default: return false;
  }
}

void TEditorWindow::closeEvent(QCloseEvent* event)
{
  bool discard = false;
  Guard([&] { discard = MayDiscardChanges(); });
  event->setAccepted(discard);
}

void TEditorWindow::ShowMap(const TMapSource& source, const QString& savePath,
                            const QString& shownName)
{
  source_ = source;
  savePath_ = savePath;
  shownName_ = shownName;
  selected_ = 0;
  undo_.clear();
  Refresh();
}

void TEditorWindow::NewMap()
{
  if (MayDiscardChanges())
    ShowMap(EmptyMap(), {}, {});
}

void TEditorWindow::OpenChosen()
{
  if (!MayDiscardChanges())
    return;
  const QString path = QFileDialog::getOpenFileName(this, "Öffnen", QString(),
                                                    "Karten (*.ini);;Alle Dateien (*)");
  if (!path.isEmpty())
    OpenFile(path);
}

bool TEditorWindow::OpenFile(const QString& path)
{
  return Guard([&] {
    const TOpenedMap opened = OpenMap(path.toStdString());
    ShowMap(opened.source, opened.isSource ? path : QString(), QFileInfo(path).fileName());
  });
}

bool TEditorWindow::Save()
{
  return savePath_.isEmpty() ? SaveAs() : SaveTo(savePath_);
}

bool TEditorWindow::SaveAs()
{
  QString path = QFileDialog::getSaveFileName(this, "Speichern unter",
                                              Text(source_.name) + ".ini",
                                              "Kartenquellen (*.ini)");
  if (path.isEmpty())
    return false;
  if (!path.endsWith(".ini"))
    path += ".ini";
  return SaveTo(path);
}

bool TEditorWindow::SaveTo(const QString& path)
{
  CommitTyping();
  return Guard([&] {
    // The file's name is the map's name when mapmaker build reads it.
    const QString name = QFileInfo(path).completeBaseName();
    if (const QString fault = MapNameFault(name); !fault.isEmpty())
      throw TFailure(fault.toStdString());
    TMapSource saved = source_;
    saved.name = name.toStdString();
    SaveSource(saved, path.toStdString());
    source_.name = saved.name;
    savePath_ = path;
    shownName_ = QFileInfo(path).fileName();
    undo_.setClean();
    UpdateTitle();
  });
}

void TEditorWindow::ExportChosen()
{
  CommitTyping();
  if (!MayExport(state_))
    return;
  TExportDialog dialog(Text(source_.name), DefaultMapFolder(), this);
  if (dialog.exec() == QDialog::Accepted)
    ExportTo(dialog.Name(), dialog.Folder());
}

bool TEditorWindow::ExportTo(const QString& name, const QString& folder)
{
  CommitTyping();
  bool exported = false;
  Guard([&] { exported = Export(name, folder); });
  return exported;
}

bool TEditorWindow::Export(const QString& name, const QString& folder)
{
  if (const QString fault = MapNameFault(name); !fault.isEmpty())
    throw TFailure(fault.toStdString());
  if (!MayExport(state_))
    throw TFailure("Die Karte wird abgelehnt");
  TMapSource exported = source_;
  exported.name = name.toStdString();
  if (MapExists(folder.toStdString(), exported.name)) {
    QMessageBox ask(QMessageBox::Question, ProgramName,
                    QString("Im Kartenordner %1 gibt es die Karte „%2“ schon. Soll sie "
                            "überschrieben werden?")
                      .arg(folder, name),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName("overwritePrompt");
    ask.button(QMessageBox::Yes)->setText("Überschreiben");
    ask.button(QMessageBox::No)->setText("Abbrechen");
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
      return false;
  }
  ExportMap(exported, state_.analysis.map, folder.toStdString());
  QMessageBox done(QMessageBox::Information, ProgramName,
                   QString("Die Karte „%1“ steht jetzt im Kartenordner %2.").arg(name, folder),
                   QMessageBox::Close, this);
  done.setObjectName("exportDone");
  done.button(QMessageBox::Close)->setText("Schließen");
  QPushButton* show = done.addButton("Im Programm ansehen", QMessageBox::ActionRole);
  show->setObjectName("showInProgram");
  done.exec();
  if (done.clickedButton() == show)
    Guard([&] {
      if (!StartProgramIn(folder))
        throw TFailure("Das Programm vadoredizavoz lässt sich nicht starten");
    });
  return true;
}

void TEditorWindow::RandomChosen()
{
  if (!MayDiscardChanges())
    return;
  bool ok = false;
  const int seed = QInputDialog::getInt(this, "Zufallskarte", "Startwert:",
                                        int(QRandomGenerator::global()->bounded(1000000)), 0,
                                        std::numeric_limits<int>::max(), 1, &ok);
  if (ok)
    MakeRandomMap(std::uint32_t(seed));
}

void TEditorWindow::MakeRandomMap(std::uint32_t seed)
{
  ShowMap(RandomMap(seed), {}, {});
  statusBar()->showMessage(QString("Zufallskarte mit dem Startwert %1").arg(seed));
}
