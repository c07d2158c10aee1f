// The plot of f* against the selected site's weight: the lower envelope of the
// candidates' lines, every breakpoint, on each piece the candidate minimal there, the
// weights where the weight sum is not positive and where f has no lower bound shaded,
// and the current weight.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "tools/weight_range.h"

class TWeightPlot : public QWidget {
  Q_OBJECT

public:
  explicit TWeightPlot(QWidget* parent = nullptr);

  // Over the weights from low to high, which the range's breakpoints lie within.
  void Show(const TWeightRange& range, const std::vector<TExactPoint>& candidates, double low,
            double high, double weight);
  void ShowNone();
  // Another current weight on the same envelope.
  void ShowWeight(double weight);

  // The breakpoints drawn, by increasing weight.
  std::vector<TRational> Breakpoints() const;

  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::optional<TWeightRange> range_;
  std::vector<QString> names_;  // of each piece's candidates
  double low_ = 0;
  double high_ = 1;
  double weight_ = 0;
};
