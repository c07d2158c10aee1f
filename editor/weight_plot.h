// The plot of f* against the selected site's weight, to be read off on a projector: the
// lower envelope of the candidates' lines on a w axis and an f* axis with round values,
// every breakpoint with its value at the w axis, every piece's candidates named on the
// piece or, where it is too narrow, in a legend below, the weights where the weight sum
// is not positive and where f has no lower bound shaded, and the current weight. The
// mouse reads off w and f*(w); a click chooses that w.
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "tools/weight_range.h"

// A text the plot draws, and the box it is drawn in.
struct TPlotText {
  QString text;
  QRectF box;
};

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

  bool HasRange() const { return range_.has_value(); }
  // The breakpoints drawn, by increasing weight.
  std::vector<TRational> Breakpoints() const;
  // Every text drawn at the plot's size: the axes' values, the breakpoints', the current
  // weight's, the candidates' names, the legend's lines and the mouse's reading.
  std::vector<TPlotText> Texts() const;
  // The envelope's frame, the w axis at its foot, and the pixel column of a weight.
  QRectF Area() const;
  double Column(double weight) const;
  // "w = -2,3: f* = 12,4" for the weight under the mouse; empty while it is off the plot.
  QString HoverText() const;

  QSize minimumSizeHint() const override;

signals:
  // The weight under a click, a short decimal of the w axis' step.
  void WeightClicked(double weight);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  struct TLayout;
  TLayout Lay() const;
  std::optional<TRational> WeightAt(const TLayout& layout, QPointF at) const;
  TRational Value(const TRational& weight) const;
  void Describe();

  std::optional<TWeightRange> range_;
  std::vector<QString> names_;   // of each piece's candidates, "P2 (2 / 7), P6 (4 / 9)"
  std::vector<QString> numbers_; // and without their points, "P2, P6"
  QStringList pieces_;           // each piece in words
  double low_ = 0;
  double high_ = 1;
  double weight_ = 0;
  TRational fMin_, fMax_;        // f* over the weights shown
  std::optional<QPointF> mouse_; // while it is over the plot
};
