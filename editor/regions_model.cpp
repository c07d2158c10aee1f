#include "editor/regions_model.h"

#include "tools/site_text.h"

QString CornersText(const TRegion& region)
{
  QStringList corners;
  for (TPoint p : region.corners)
    corners << "(" + NumberText(p.x) + " / " + NumberText(p.y) + ")";
  return corners.join(", ");
}

TRegionsModel::TRegionsModel(TMapDocument* document, QObject* parent)
  : QAbstractTableModel(parent), document_(document)
{
  // A corner dragged changes the text of its row only, but a reset is as cheap for the
  // few regions of a map, and the window selects the row again after every change.
  connect(document, &TMapDocument::RegionsChanged, this, [this] {
    beginResetModel();
    endResetModel();
  });
}

int TRegionsModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : document_->Regions();
}

int TRegionsModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : RegionColumns;
}

QVariant TRegionsModel::data(const QModelIndex& index, int role) const
{
  const TRegion& region = document_->Region(index.row() + 1);
  // The whole list of corners as the cell's tooltip, where the column cuts it short.
  if (role == Qt::ToolTipRole && index.column() == ColumnCornerPoints)
    return CornersText(region);
  if (role != Qt::DisplayRole)
    return {};
  switch (index.column()) {
  case ColumnRegion: return index.row() + 1;
  case ColumnCorners: return int(region.corners.size());
  default: return CornersText(region);
  }
}

QVariant TRegionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
    return {};
  const char* const names[] = {"Nr.", "Ecken", "Eckpunkte"};
  return QString(names[section]);
}
