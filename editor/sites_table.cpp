/*
 * Sets up the table of the sites and the editors for its cells. What is typed reaches the model on
 * two paths, setModelData when an edit ends in the usual way and CommitEdit when a caller needs
 * the value at once; both read it with EditedText and leave parsing and refusal to the model's
 * setData. SelectSite and SiteSelected carry the selection in and out.
 */
#include "editor/sites_table.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "editor/sites_model.h"

namespace {

// Knows just the two editors that createEditor makes; for another kind the second cast would give
// null, so a new editor needs its own branch.
QString EditedText(QWidget* editor)
{
  if (auto* combo = qobject_cast<QComboBox*>(editor))
    return combo->currentText();
  return qobject_cast<QLineEdit*>(editor)->text();
}

// A plain line for numbers, whose text the model takes or refuses with its reason, and
// the two gauge kinds to choose from.
class TCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override
  {
    if (index.column() == ColumnGauge) {
      auto* combo = new QComboBox(parent);
      combo->setObjectName("gaugeEditor");
      combo->setAccessibleName("Eichfunktion");
      combo->addItems({KindNames[0], KindNames[1]});
      return combo;
    }
    auto* edit = new QLineEdit(parent);
    edit->setObjectName("numberEditor");
    edit->setAccessibleName("Zahl");
    return edit;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override
  {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      combo->setCurrentText(index.data().toString());
    else
      QStyledItemDelegate::setEditorData(editor, index);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override
  {
    // The result is dropped here, as the model's Refused signal announces a refusal.
    model->setData(index, EditedText(editor));
  }
};

} // namespace

TSitesTable::TSitesTable(TSitesModel* model, QWidget* parent) : QTableView(parent)
{
  setObjectName("sitesTable");
  setAccessibleName("Orte");
  setModel(model);
  verticalHeader()->hide();
  horizontalHeader()->setAccessibleName("Spalten der Orte");
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // A view does not own its delegate, so the table is made its parent.
  setItemDelegate(new TCellDelegate(this));
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emit SiteSelected(current.row() + 1); });
}

void TSitesTable::SelectSite(int site)
{
  if (site == 0) {
    selectionModel()->clear();
    return;
  }
  // Keeps the current column: choosing site 3 with the cursor in gx lands on row 2, column 4.
  const int column = currentIndex().isValid() ? currentIndex().column() : 0;
  selectionModel()->setCurrentIndex(model()->index(site - 1, column),
                                    QItemSelectionModel::ClearAndSelect |
                                      QItemSelectionModel::Rows);
}

bool TSitesTable::CommitEdit()
{
  QWidget* editor = indexWidget(currentIndex());
  if (editor == nullptr)
    return true;
  const bool taken = model()->setData(currentIndex(), EditedText(editor));
  // Closes after a refusal too, so that the cell shows the old value again; NoHint opens no other
  // cell.
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  return taken;
}
