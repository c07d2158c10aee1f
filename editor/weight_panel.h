// The panel "Gewicht von A3" for the selected site: the exact interval of its weight
// over which the current minimal candidates stay minimal, the plot of f* against the
// weight, and the slider that sweeps the weight live. The slider's drags are numbered,
// so that the weights of one drag make one step to undo.
#pragma once

#include <QGroupBox>
#include <optional>
#include <string>

#include "editor/weight_scale.h"
#include "tools/weight_range.h"

class QLabel;
class QSlider;
class TWeightPlot;

class TWeightPanel : public QGroupBox {
  Q_OBJECT

public:
  explicit TWeightPanel(QWidget* parent = nullptr);

  void ShowNone();
  // The site (from 1) with its weight and the weight's range over the candidates.
  void Show(int site, double weight, const TWeightRange& range,
            const std::vector<TExactPoint>& candidates);
  // The site and its weight, for a map without a range, and why it has none.
  void ShowWithout(int site, double weight, const std::string& why);

  // The slider is being dragged. The envelope of the plot does not depend on the weight
  // swept, so then only the weight moves on it; the interval, which does, is shown
  // dimmed until the drag ends.
  bool Sweeping() const;

  TWeightPlot* Plot() const { return plot_; }
  void ShowSweptWeight(double weight);

signals:
  // sweep numbers the slider's drags from 1; a key, a click beside the handle or a click
  // on the plot is a step of its own, 0.
  void WeightChosen(int site, double weight, int sweep);
  // The drag ended, and the slider may take the scale of the weight it left.
  void SweepEnded();

private:
  void ShowSite(int site, double weight, const std::vector<double>& shown);
  void ShowShades(const std::optional<TWeightRange>& range);
  void ParkSlider();
  void Moved(int position);

  TWeightPlot* plot_;
  QLabel* stay_;
  QLabel* shades_;
  QSlider* slider_;
  QLabel* value_;
  int site_ = 0;
  TWeightScale scale_;
  // The weight shown while the slider is not dragged, and the position it has there:
  // back at that position, the weight is that one again, not its nearest decimal.
  double weight_ = 0;
  int position_ = 0;
  int sweeps_ = 0;
  bool setting_ = false;  // the slider is being set, not moved by the user
};
