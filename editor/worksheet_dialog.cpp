/*
 * Asks for a sheet's title, an optional variant number and an optional further point, and hands
 * them over as one value. Each edit of the title or the point runs Check, which shows the first
 * fault it finds and locks the confirming button while there is one. Once the dialog is accepted,
 * Options reads the same fields, whose content has then passed these tests.
 */
#include "editor/worksheet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TWorksheetDialog::TWorksheetDialog(const QString& title, QWidget* parent)
  : QDialog(parent), title_(new QLineEdit(title)), variant_(new QCheckBox("&Variante")),
    seed_(new QSpinBox), point_(new QLineEdit), fault_(new QLabel)
{
  setObjectName("worksheetDialog");
  setWindowTitle("Arbeitsblatt");
  setAccessibleName("Arbeitsblatt");
  title_->setObjectName("worksheetTitle");
  title_->setAccessibleName("Titel der Aufgabe");
  title_->setToolTip("Steht über der Aufgabe; er sollte das Ergebnis nicht verraten.");
  variant_->setObjectName("worksheetVariant");
  variant_->setAccessibleName("Variante");
  variant_->setToolTip("Dieselbe Karte mit anderen Gewichten, damit Nachbarn verschiedene "
                       "Blätter bekommen; gleiche Zahl, gleiche Gewichte.");
  seed_->setObjectName("worksheetSeed");
  seed_->setAccessibleName("Nummer der Variante");
  seed_->setRange(1, 9999);
  // Matches the unchecked box at the start; from then on the box's toggled signal switches the
  // number on and off.
  seed_->setEnabled(false);
  point_->setObjectName("worksheetPoint");
  point_->setAccessibleName("Punkt für einen weiteren Beweis");
  point_->setPlaceholderText("leer lassen oder z. B. 4,2 / 3,35");
  fault_->setObjectName("worksheetFault");
  fault_->setAccessibleName("Hinweis");
  fault_->setWordWrap(true);

  auto* variantRow = new QHBoxLayout;
  variantRow->addWidget(variant_);
  variantRow->addWidget(seed_, 1);
  auto* form = new QFormLayout;
  form->addRow("&Titel der Aufgabe:", title_);
  // A row without a label of its own spans both columns, as the check box already carries its
  // text.
  form->addRow(variantRow);
  form->addRow("&Beweis auch an X =", point_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  accept_ = buttons->button(QDialogButtonBox::Ok);
  accept_->setText("Weiter …");
  accept_->setObjectName("worksheetAccept");
  buttons->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("worksheetCancel");
  // Installing the layout on the dialog makes the dialog the parent of the fields created without
  // one, so it deletes them.
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(fault_);
  column->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(variant_, &QCheckBox::toggled, seed_, &QWidget::setEnabled);
  connect(title_, &QLineEdit::textChanged, this, &TWorksheetDialog::Check);
  connect(point_, &QLineEdit::textChanged, this, &TWorksheetDialog::Check);
  // The signals fire on changes alone, so the title passed in has to be tested once here. Check
  // uses accept_, which must be set by then.
  Check();
}

TWorksheetOptions TWorksheetDialog::Options() const
{
  TWorksheetOptions options;
  options.title = title_->text().trimmed().toStdString();
  // The number stays in its field when the box is cleared, so the box decides whether a variant is
  // set.
  if (variant_->isChecked())
    options.variant = std::uint32_t(seed_->value());
  // Blank text means no further point and leaves it unset. The parser gets the untrimmed text,
  // just as in Check, so that both judge the same input.
  if (!point_->text().trimmed().isEmpty())
    options.point = ParseExactPoint(point_->text().toStdString());
  return options;
}

// What the sheet cannot be made with is said while it is typed, and holds the dialog.
void TWorksheetDialog::Check()
{
  QString fault;
  // A title of nothing but spaces counts as missing. It is tested first, so a faulty point is
  // reported once there is a title.
  if (title_->text().trimmed().isEmpty())
    fault = "Die Aufgabe braucht einen Titel.";
  else if (!point_->text().trimmed().isEmpty() &&
           !ParseExactPoint(point_->text().toStdString()))
    fault = "„" + point_->text() + "“ ist kein Punkt: x und y durch „ / “ oder „;“ getrennt, "
            "jede als 4,2, 4.2, 42E-1 oder 21/5.";
  fault_->setText(fault);
  // A hidden label takes no room in the layout, so no empty line stands above the buttons.
  fault_->setVisible(!fault.isEmpty());
  accept_->setEnabled(fault.isEmpty());
}
