// The table of the sites beside the map: Ort, x, y, Gauge, gx, gy, Gewicht, edited in
// place. Numbers are shown and typed with the locale's decimal separator and checked as
// they are typed; the gauge is chosen from Kasten and Raute.
#pragma once

#include <QTableWidget>
#include <vector>

#include "model/problem.h"

class TSitesTable : public QTableWidget {
  Q_OBJECT

public:
  explicit TSitesTable(QWidget* parent = nullptr);

  // selected from 1, 0 for none.
  void ShowSites(const std::vector<TSite>& sites, int selected);

  // Takes what is typed into a cell still open, as if Return had ended it.
  void CommitEdit();

signals:
  void SiteEdited(int site, TSite edited);
  void SiteSelected(int site);

private:
  void CellChanged(int row, int column);

  std::vector<TSite> sites_;
};

// The number as the table shows it: the shortest text that reads back as the same
// double, with the locale's decimal separator.
QString NumberText(double value);
