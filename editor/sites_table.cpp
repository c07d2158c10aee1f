#include "editor/sites_table.h"

#include <QComboBox>
#include <QValidator>
#include <cmath>
#include <optional>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

enum TColumn { Ort, X, Y, Gauge, Gx, Gy, Gewicht, ColumnCount };

const char* const KindNames[] = {"Kasten", "Raute"};

QString KindText(std::int32_t kind)
{
  return kind == GaugeBox ? KindNames[0] : kind == GaugeDiamond ? KindNames[1]
                                                                : QString::number(kind);
}

// The locale's numbers without group separators, which would turn "2.5" typed under a
// German locale into 25.
QLocale NumberLocale()
{
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}

std::optional<double> ParseNumber(const QString& text)
{
  bool ok = false;
  const double value = NumberLocale().toDouble(text, &ok);
  return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// A finite number is acceptable; what could still become one as more is typed (signs,
// digits, the separator, an exponent) is let in, anything else refused as it is typed.
class TNumberValidator : public QValidator {
public:
  using QValidator::QValidator;

  State validate(QString& text, int&) const override
  {
    if (ParseNumber(text))
      return Acceptable;
    const QChar separator = NumberLocale().decimalPoint().front();
    for (QChar c : text)
      if (!(c.isDigit() || c == '+' || c == '-' || c == 'e' || c == 'E' || c == separator))
        return Invalid;
    return Intermediate;
  }
};

// Editors that let only numbers of the locale be typed, and the two gauge kinds be chosen.
class TCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override
  {
    if (index.column() == Gauge) {
      auto* combo = new QComboBox(parent);
      combo->setObjectName("gaugeEditor");
      combo->setAccessibleName("Gauge");
      combo->addItems({KindNames[0], KindNames[1]});
      return combo;
    }
    auto* edit = new QLineEdit(parent);
    edit->setObjectName("numberEditor");
    edit->setAccessibleName("Zahl");
    edit->setValidator(new TNumberValidator(edit));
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
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      model->setData(index, combo->currentText());
    else if (auto* edit = qobject_cast<QLineEdit*>(editor); edit->hasAcceptableInput())
      model->setData(index, edit->text());
  }
};

} // namespace

QString NumberText(double value)
{
  return NumberLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

TSitesTable::TSitesTable(QWidget* parent) : QTableWidget(0, ColumnCount, parent)
{
  setObjectName("sitesTable");
  setAccessibleName("Orte");
  setHorizontalHeaderLabels({"Ort", "x", "y", "Gauge", "gx", "gy", "Gewicht"});
  verticalHeader()->hide();
  horizontalHeader()->setAccessibleName("Spalten der Orte");
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new TCellDelegate(this));
  connect(this, &QTableWidget::cellChanged, this, &TSitesTable::CellChanged);
  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int row) { emit SiteSelected(row + 1); });
}

void TSitesTable::ShowSites(const std::vector<TSite>& sites, int selected)
{
  const QSignalBlocker blocker(this);
  sites_ = sites;
  setRowCount(int(sites.size()));
  for (int row = 0; row < int(sites.size()); ++row) {
    const TSite& s = sites[row];
    const QString texts[ColumnCount] = {"A" + QString::number(row + 1), NumberText(s.x),
                                        NumberText(s.y), KindText(s.kind), NumberText(s.gx),
                                        NumberText(s.gy), NumberText(s.w)};
    for (int column = 0; column < ColumnCount; ++column) {
      QTableWidgetItem* cell = item(row, column);
      if (cell == nullptr) {
        cell = new QTableWidgetItem;
        if (column == Ort)
          cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        setItem(row, column, cell);
      }
      // Only changed cells, so that a drag step does not lay out the whole table again.
      if (cell->text() != texts[column])
        cell->setText(texts[column]);
    }
  }
  if (selected == 0)
    clearSelection();
  else
    setCurrentCell(selected - 1, currentColumn() < 0 ? 0 : currentColumn());
}

void TSitesTable::CommitEdit()
{
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void TSitesTable::CellChanged(int row, int column)
{
  TSite site = sites_[row];
  const QString text = item(row, column)->text();
  const std::optional<double> value = ParseNumber(text);
  double* const fields[ColumnCount] = {nullptr, &site.x, &site.y, nullptr,
                                       &site.gx, &site.gy, &site.w};
  if (column == Gauge)
    site.kind = text == KindNames[0] ? GaugeBox : GaugeDiamond;
  else if (value)
    *fields[column] = *value;
  if (column == Gauge || value)
    emit SiteEdited(row + 1, site);
  else
    ShowSites(sites_, row + 1);
}
