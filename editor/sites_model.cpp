/*
 * Shows the document's sites and turns typed text into undo commands, keeping no copy of the data.
 * An edit goes through setData, which parses the text and pushes a command; it emits no
 * dataChanged itself, since the table is refreshed on the document's SiteChanged and SitesChanged.
 * Row r holds site r + 1, because the document counts from 1.
 */
#include "editor/sites_model.h"

#include <cmath>

#include "editor/edit_commands.h"
#include "tools/site_text.h"

namespace {

// For the number columns only: Ort and Gauge would fall into the default and yield the weight, so
// they must be sorted out before.
double TSite::*NumberField(int column)
{
  switch (column) {
  case ColumnX: return &TSite::x;
  case ColumnY: return &TSite::y;
  case ColumnGx: return &TSite::gx;
  case ColumnGy: return &TSite::gy;
  default: return &TSite::w;
  }
}

} // namespace

TSitesModel::TSitesModel(TMapDocument* document, QObject* parent)
  : QAbstractTableModel(parent), document_(document)
{
  // A site added or removed resets the table rather than moving rows, which would move
  // the table's current row and with it the window's selection in mid-change.
  connect(document, &TMapDocument::SitesChanged, this, [this] {
    beginResetModel();
    endResetModel();
  });
  // Site 3 refreshes row 2 from column 0 to 6; SiteColumns is the count, not a column.
  connect(document, &TMapDocument::SiteChanged, this, [this](int site) {
    emit dataChanged(index(site - 1, 0), index(site - 1, SiteColumns - 1));
  });
}

int TSitesModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : document_->Sites();
}

int TSitesModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : SiteColumns;
}

QVariant TSitesModel::data(const QModelIndex& index, int role) const
{
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  const TSite& s = document_->Site(index.row() + 1);
  switch (index.column()) {
  case ColumnOrt: return "A" + QString::number(index.row() + 1);
  case ColumnGauge: return KindText(s.kind);
  default: return NumberText(s.*NumberField(index.column()));
  }
}

QVariant TSitesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
    return {};
  return QString(SiteColumnNames[section]);
}

Qt::ItemFlags TSitesModel::flags(const QModelIndex& index) const
{
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Ort is made from the row number and has no field to write to.
  return index.column() == ColumnOrt ? flags : flags | Qt::ItemIsEditable;
}

bool TSitesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (role != Qt::EditRole)
    return false;
  const int site = index.row() + 1;
  const QString text = value.toString().trimmed();
  if (index.column() == ColumnGauge) {
    // Any text but the first kind's name counts as the diamond; the cell's editor offers just the
    // two.
    const std::int32_t kind = text == KindNames[0] ? GaugeBox : GaugeDiamond;
    if (kind != document_->Site(site).kind)
      document_->UndoStack()->push(new TChangeGauge(document_, site, kind));
    return true;
  }
  bool ok = false;
  const double number = NumberLocale().toDouble(text, &ok);
  if (!ok) {
    const QString cell = headerData(index.column(), Qt::Horizontal).toString() + " von A" +
                         QString::number(site) + ": „" + text + "“ ";
    // The locale reports a number beyond the range of a double as infinite.
    emit Refused(cell + (std::isinf(number) ? QString("ist zu groß für eine Zahl")
                                            : "ist keine Zahl wie " + NumberText(-1.5)) +
                 "; der alte Wert bleibt.");
    return false;
  }
  // An equal number counts as taken but pushes nothing, so it leaves no undo step without effect.
  if (number != document_->Site(site).*NumberField(index.column()))
    document_->UndoStack()->push(
      new TChangeNumber(document_, site, NumberField(index.column()), number,
                        TChangeNumber::Typed));
  return true;
}
