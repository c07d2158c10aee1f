// The forbidden regions of the document as a table: the region's number, how many
// corners it has, and the corners in order, with the locale's decimal separator as the
// sites' table shows numbers. Read only: regions are drawn and changed on the map.
#pragma once

#include <QAbstractTableModel>

#include "editor/map_document.h"

enum TRegionColumn { ColumnRegion, ColumnCorners, ColumnCornerPoints, RegionColumns };

// "(1 / 2), (3,5 / 2), …"
QString CornersText(const TRegion& region);

class TRegionsModel : public QAbstractTableModel {
  Q_OBJECT

public:
  explicit TRegionsModel(TMapDocument* document, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

private:
  TMapDocument* document_;
};
