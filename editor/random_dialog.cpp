/*
 * Asks for the settings of a random map. The constructor fills the fields from the given options
 * and seed, and Options and Seed read them back from the fields, with no copy kept between. The
 * buttons only accept or reject the dialog, so the caller has to look at its result before using
 * the values.
 */
#include "editor/random_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <limits>

TRandomDialog::TRandomDialog(const TRandomOptions& options, std::uint32_t seed, QWidget* parent)
  : QDialog(parent), sites_(new QSpinBox), unitGauges_(new QCheckBox("nur &Einheits-Eichfunktionen (gx = gy = 1)")),
    wholeWeights_(new QCheckBox("nur &ganzzahlige Gewichte")), gauges_(new QComboBox),
    seed_(new QSpinBox)
{
  setObjectName("randomDialog");
  setWindowTitle("Zufallskarte");
  setAccessibleName("Zufallskarte");

  // The spin box's lowest value stands for a number drawn at random.
  sites_->setObjectName("randomSites");
  sites_->setAccessibleName("Anzahl der Orte");
  // The 1 is taken by "zufällig", so the counts that can be chosen are 2 to 17.
  sites_->setRange(1, 17);
  sites_->setSpecialValueText("zufällig");
  // Options with 0 sites show as the lowest value; Options() turns that back into 0.
  sites_->setValue(options.sites == 0 ? 1 : options.sites);
  unitGauges_->setObjectName("randomUnitGauges");
  unitGauges_->setAccessibleName("nur Einheits-Eichfunktionen");
  unitGauges_->setChecked(options.unitGauges);
  wholeWeights_->setObjectName("randomWholeWeights");
  wholeWeights_->setAccessibleName("nur ganzzahlige Gewichte");
  wholeWeights_->setChecked(options.wholeWeights);
  gauges_->setObjectName("randomGauges");
  gauges_->setAccessibleName("Eichfunktionen");
  gauges_->addItem("Kästen und Rauten", int(TRandomGauges::BoxesAndDiamonds));
  gauges_->addItem("nur Kästen", int(TRandomGauges::BoxesOnly));
  gauges_->addItem("nur Rauten", int(TRandomGauges::DiamondsOnly));
  // Chosen by the enum value stored with each entry and not by position, so the entries can be
  // reordered without harm.
  gauges_->setCurrentIndex(gauges_->findData(int(options.gauges)));
  seed_->setObjectName("randomSeed");
  seed_->setAccessibleName("Startwert");
  // The range must be set before the value, since a spin box ends at 99 by default and would cut
  // the seed down. Seeds up to 2147483647 come back unchanged from Seed().
  seed_->setRange(0, std::numeric_limits<int>::max());
  seed_->setValue(int(seed));
  auto* why = new QLabel("Gleiche Zahl, gleiche Karte: wer dieselbe Zahl eingibt, bekommt "
                         "dieselbe Karte.");
  why->setObjectName("randomSeedHint");
  why->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QPushButton* make = buttons->button(QDialogButtonBox::Ok);
  // A new text leaves the button's role as it was, so it still raises accepted.
  make->setText("Karte erzeugen");
  make->setObjectName("randomAccept");
  make->setAccessibleName("Karte erzeugen");
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setText("Abbrechen");
  cancel->setObjectName("randomCancel");
  cancel->setAccessibleName("Abbrechen");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  auto* sitesLabel = new QLabel("&Anzahl der Orte:");
  // The letter after "&" reaches the field only through the buddy. The letters in use are A, f, E,
  // g and S; a new label needs one of its own.
  sitesLabel->setBuddy(sites_);
  form->addRow(sitesLabel, sites_);
  auto* gaugesLabel = new QLabel("Eich&funktionen:");
  gaugesLabel->setBuddy(gauges_);
  form->addRow(gaugesLabel, gauges_);
  form->addRow(unitGauges_);
  form->addRow(wholeWeights_);
  auto* seedLabel = new QLabel("&Startwert:");
  seedLabel->setBuddy(seed_);
  form->addRow(seedLabel, seed_);
  form->addRow(why);
  form->addRow(buttons);
}

TRandomOptions TRandomDialog::Options() const
{
  // The lowest value goes out as 0, for a random count; 2 to 17 go out as they are.
  return {sites_->value() == sites_->minimum() ? 0 : sites_->value(), unitGauges_->isChecked(),
          wholeWeights_->isChecked(), TRandomGauges(gauges_->currentData().toInt())};
}

std::uint32_t TRandomDialog::Seed() const
{
  // The range starts at 0, so the conversion never meets a negative number.
  return std::uint32_t(seed_->value());
}
