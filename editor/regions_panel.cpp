/*
 * Puts the drawing action's button and its hint above a read-only table of the regions. Selection
 * runs both ways: a new current row goes out as RegionSelected, and SelectRegion sets the row from
 * outside, which emits the same signal if the row changes. Region k stands in row k - 1.
 */
#include "editor/regions_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/regions_model.h"

TRegionsPanel::TRegionsPanel(TRegionsModel* model, QAction* draw, QWidget* parent)
  : QGroupBox("Sperrgebiete", parent), table_(new QTableView)
{
  setObjectName("regionsPanel");
  setAccessibleName("Sperrgebiete");
  auto* button = new QToolButton;
  button->setDefaultAction(draw);
  button->setObjectName("drawRegionButton");
  // The '&' in an action's text marks its shortcut letter and has no place in a spoken name.
  button->setAccessibleName(draw->text().remove('&'));
  // A checked tool button looks barely different from an unchecked one.
  connect(draw, &QAction::toggled, this, [this](bool on) {
    setTitle(on ? "Sperrgebiete – Sperrgebiet zeichnen ist an" : "Sperrgebiete");
  });
  auto* hint = new QLabel("Ecken auf die Karte klicken; Doppelklick schließt.");
  hint->setObjectName("drawRegionHint");
  hint->setAccessibleName("Hinweis zum Zeichnen");
  hint->setWordWrap(true);

  table_->setObjectName("regionsTable");
  table_->setAccessibleName("Sperrgebiete");
  // Must come before the lines below: the column to stretch exists only once there is a model, and
  // setModel replaces the selection model that the connection needs.
  table_->setModel(model);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setAccessibleName("Spalten der Sperrgebiete");
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The corners take what is left, cut short with their whole text as the tooltip.
  table_->horizontalHeader()->setSectionResizeMode(ColumnCornerPoints, QHeaderView::Stretch);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With no current row the index is invalid and its row is -1, so 0 goes out for none.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emit RegionSelected(current.row() + 1); });

  auto* top = new QHBoxLayout;
  top->addWidget(hint, 1);
  top->addWidget(button);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(table_);
}

void TRegionsPanel::SelectRegion(int region)
{
  if (region == 0) {
    // Drops the current row as well, which clearSelection would keep.
    table_->selectionModel()->clear();
    return;
  }
  table_->selectionModel()->setCurrentIndex(table_->model()->index(region - 1, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                              QItemSelectionModel::Rows);
}
