// The sites of the document as a table: Ort, x, y, Gauge, gx, gy, Gewicht. Numbers are
// shown and typed with the locale's decimal separator; a typed value becomes an undo
// step on the document, and one that cannot be taken is refused with the reason.
#pragma once

#include <QAbstractTableModel>

#include "editor/map_document.h"
#include "tools/site_text.h"

enum TSiteColumn { ColumnOrt, ColumnX, ColumnY, ColumnGauge, ColumnGx, ColumnGy, ColumnWeight,
                   SiteColumns };
static_assert(std::size(SiteColumnNames) == SiteColumns);

class TSitesModel : public QAbstractTableModel {
  Q_OBJECT

public:
  explicit TSitesModel(TMapDocument* document, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The text typed into the cell; false, with Refused, when it cannot be taken.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
  void Refused(const QString& why);

private:
  TMapDocument* document_;
};
