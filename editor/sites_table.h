// The table of the sites beside the map, a view of the sites model: cells edited in
// place, numbers typed as text and the gauge chosen from Kasten and Raute.
#pragma once

#include <QTableView>

class TSitesModel;

class TSitesTable : public QTableView {
  Q_OBJECT

public:
  TSitesTable(TSitesModel* model, QWidget* parent = nullptr);

  // site from 1, 0 for none.
  void SelectSite(int site);

  // Takes what is typed into a cell still open, as if Return had ended it; false when
  // the value was refused.
  bool CommitEdit();

signals:
  void SiteSelected(int site);
};
