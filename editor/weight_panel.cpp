#include "editor/weight_panel.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "editor/sites_model.h"
#include "editor/weight_plot.h"
#include "model/evaluation.h"
#include "tools/weight_text.h"

namespace {

QString Text(const std::string& utf8)
{
  return QString::fromStdString(utf8);
}

QString ShadesText(const TWeightRange& range)
{
  const std::vector<std::string> lines = RefusedWeightsLines(range);
  return Text(lines[0]) + "\n" + Text(lines[1]);
}

} // namespace

TWeightPanel::TWeightPanel(QWidget* parent)
  : QGroupBox(parent), plot_(new TWeightPlot), stay_(new QLabel), shades_(new QLabel),
    slider_(new QSlider(Qt::Horizontal)), value_(new QLabel)
{
  setObjectName("weightPanel");
  stay_->setObjectName("weightStay");
  stay_->setAccessibleName("Bereich des Gewichts");
  stay_->setWordWrap(true);
  shades_->setObjectName("weightShades");
  shades_->setAccessibleName("Schattierte Bereiche");
  shades_->setWordWrap(true);
  slider_->setObjectName("weightSlider");
  // A pixel for every position, and room for the handle, which is wider for a finger.
  const int handle = slider_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider_);
  slider_->setMinimumWidth(MaxPositions + std::max(30, handle + 15));
  value_->setObjectName("weightValue");
  value_->setAccessibleName("Gewicht");
  auto* column = new QVBoxLayout(this);
  column->addWidget(stay_);
  column->addWidget(plot_, 1);
  column->addWidget(shades_);
  // On a row of their own, so that the slider's pixel a position fits a narrow screen.
  column->addWidget(value_);
  column->addWidget(slider_);
  connect(slider_, &QSlider::sliderPressed, this, [this] { ++sweeps_; });
  connect(slider_, &QSlider::valueChanged, this, &TWeightPanel::Moved);
  connect(slider_, &QSlider::sliderReleased, this, &TWeightPanel::SweepEnded);
  connect(plot_, &TWeightPlot::WeightClicked, this, [this](double weight) {
    if (site_ != 0)
      emit WeightChosen(site_, weight, 0);
  });
  ShowNone();
}

void TWeightPanel::ShowNone()
{
  site_ = 0;
  setTitle("Gewicht");
  setAccessibleName("Gewicht");
  slider_->setAccessibleName("Gewicht");
  stay_->setText("Kein Ort gewählt");
  ShowShades({});
  value_->clear();
  plot_->ShowNone();
  ParkSlider();
}

// A slider that sweeps nothing shows no weight: its handle rests at the start, not where
// the last site's weight left it.
void TWeightPanel::ParkSlider()
{
  setting_ = true;
  slider_->setRange(0, 0);
  setting_ = false;
  slider_->setEnabled(false);
}

void TWeightPanel::Show(int site, double weight, const TWeightRange& range,
                        const std::vector<TExactPoint>& candidates)
{
  // The regions of a non-positive sum and of no lower bound often lie far below the
  // breakpoints; the plot is scaled to these, and its legend names the regions.
  std::vector<double> shown{weight};
  for (std::size_t i = 1; i < range.pieces.size(); ++i)
    shown.push_back(range.pieces[i].from.convert_to<double>());
  ShowSite(site, weight, shown);
  stay_->setText(Text(StayText(range)));
  // The legend leaves the plot its room; the regions' whole texts are a hover and a
  // screen reader away.
  ShowShades(range);
  plot_->Show(range, candidates, FirstWeight(scale_), LastWeight(scale_), weight);
}

void TWeightPanel::ShowWithout(int site, double weight, const std::string& why)
{
  ShowSite(site, weight, {weight});
  stay_->setText(Text(why));
  ShowShades({});
  plot_->ShowNone();
}

// The legend leaves the plot its room; the regions' whole texts are a hover and a screen
// reader away.
void TWeightPanel::ShowShades(const std::optional<TWeightRange>& range)
{
  shades_->setText(range ? Text(RefusedWeightsLegend(*range)) : QString());
  shades_->setToolTip(range ? ShadesText(*range) : QString());
  shades_->setAccessibleDescription(range ? ShadesText(*range) : QString());
}

bool TWeightPanel::Sweeping() const
{
  return slider_->isSliderDown();
}

void TWeightPanel::ShowSweptWeight(double weight)
{
  value_->setText("w = " + NumberText(weight));
  stay_->setEnabled(false);
  plot_->ShowWeight(weight);
}

// While the slider is dragged its scale stays, so that the handle stays under the mouse.
void TWeightPanel::ShowSite(int site, double weight, const std::vector<double>& shown)
{
  const QString name = "Gewicht von A" + QString::number(site);
  setTitle(name);
  setAccessibleName(name);
  slider_->setAccessibleName(name);
  value_->setText("w = " + NumberText(weight));
  stay_->setEnabled(true);
  site_ = site;
  if (std::abs(weight) > MaxSweptWeight) {
    ParkSlider();
    return;
  }
  slider_->setEnabled(true);
  if (slider_->isSliderDown())
    return;
  std::vector<double> inside;
  for (double w : shown)
    if (std::abs(w) <= MaxSweptWeight)
      inside.push_back(w);
  scale_ = WeightScale(inside);
  weight_ = weight;
  position_ = WeightPosition(scale_, weight);
  setting_ = true;
  slider_->setRange(0, scale_.last);
  slider_->setPageStep(std::max(1, scale_.last / 20));
  slider_->setValue(position_);
  setting_ = false;
}

void TWeightPanel::Moved(int position)
{
  if (setting_ || site_ == 0)
    return;
  const double weight = position == position_ ? weight_ : PositionWeight(scale_, position);
  emit WeightChosen(site_, weight, slider_->isSliderDown() ? sweeps_ : 0);
}
