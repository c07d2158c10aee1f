// The panel "Sperrgebiete" beside the sites' table: the button of the drawing mode, whose
// title says while it is on, and the table of the regions, whose rows select them.
#pragma once

#include <QGroupBox>

class QAction;
class QTableView;
class TRegionsModel;

class TRegionsPanel : public QGroupBox {
  Q_OBJECT

public:
  // draw is the action of the drawing mode.
  TRegionsPanel(TRegionsModel* model, QAction* draw, QWidget* parent = nullptr);

  // region from 1, 0 for none.
  void SelectRegion(int region);

signals:
  void RegionSelected(int region);

private:
  QTableView* table_;
};
