#include "editor/weight_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "editor/editor_picture.h"
#include "tools/weight_text.h"

namespace {

const QColor SumShade(160, 160, 160, 90);
const QColor UnboundedShade(220, 60, 40, 60);
const QColor EnvelopeColour(20, 20, 20);
constexpr int Margin = 8;

double Value(const TRational& r)
{
  return r.convert_to<double>();
}

double At(const TEnvelopePiece& piece, double weight)
{
  return Value(piece.a) + weight * Value(piece.b);
}

// The piece's weights within [low, high]; empty when it lies outside.
std::pair<double, double> Within(const TEnvelopePiece& piece, double low, double high)
{
  return {piece.fromOpen ? low : std::max(low, Value(piece.from)),
          piece.toOpen ? high : std::min(high, Value(piece.to))};
}

} // namespace

TWeightPlot::TWeightPlot(QWidget* parent) : QWidget(parent)
{
  setObjectName("weightPlot");
  setAccessibleName("f* über dem Gewicht");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TWeightPlot::Show(const TWeightRange& range, const std::vector<TExactPoint>& candidates,
                       double low, double high, double weight)
{
  range_ = range;
  low_ = low;
  high_ = high;
  weight_ = weight;
  names_.clear();
  QStringList description;
  for (const TEnvelopePiece& piece : range.pieces) {
    QStringList names;
    for (int candidate : piece.candidates)
      names.append(QString::fromStdString(CandidateText(candidates, candidate)));
    names_.push_back(names.join(", "));
    description.append(names_.back() + " für " + QString::fromStdString(PieceWeights(piece)));
  }
  setAccessibleDescription("Minimal: " + description.join("; "));
  update();
}

void TWeightPlot::ShowNone()
{
  range_.reset();
  names_.clear();
  setAccessibleDescription({});
  update();
}

void TWeightPlot::ShowWeight(double weight)
{
  weight_ = weight;
  update();
}

std::vector<TRational> TWeightPlot::Breakpoints() const
{
  std::vector<TRational> breakpoints;
  if (range_)
    for (std::size_t i = 1; i < range_->pieces.size(); ++i)
      breakpoints.push_back(range_->pieces[i].from);
  return breakpoints;
}

QSize TWeightPlot::minimumSizeHint() const
{
  return {320, 180};
}

void TWeightPlot::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (!range_ || range_->pieces.empty() || !(high_ > low_))
    return;
  painter.setRenderHint(QPainter::Antialiasing);

  // The envelope's values at the ends and at every breakpoint in view set the height.
  std::vector<double> values;
  for (const TEnvelopePiece& piece : range_->pieces) {
    const auto [from, to] = Within(piece, low_, high_);
    if (from <= to)
      values.insert(values.end(), {At(piece, from), At(piece, to)});
  }
  auto [bottom, top] = std::minmax_element(values.begin(), values.end());
  double fLow = *bottom, fHigh = *top;
  const double pad = std::max((fHigh - fLow) / 8, 0.5);
  fLow -= pad;
  fHigh += 2 * pad;  // room for the candidates' names above the envelope
  const QRectF area = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
  const auto x = [&](double w) {
    return area.left() + (w - low_) / (high_ - low_) * area.width();
  };
  const auto y = [&](double f) {
    return area.bottom() - (f - fLow) / (fHigh - fLow) * area.height();
  };
  // Both regions begin at the left, so their names stand one at the top, one at the foot.
  const auto shade = [&](double to, const QColor& colour, const QString& tag, Qt::Alignment at) {
    if (to <= low_)
      return;
    const QRectF band(area.topLeft(), QPointF(x(std::min(to, high_)), area.bottom()));
    painter.fillRect(band, colour);
    painter.setPen(colour.darker(250));
    painter.drawText(band.adjusted(3, 3, -3, -3), Qt::AlignLeft | at | Qt::TextWordWrap, tag);
  };
  shade(Value(range_->unboundedBelow), UnboundedShade, "ohne Grenze", Qt::AlignTop);
  shade(Value(range_->sumNotPositiveFrom), SumShade, "Summe ≤ 0", Qt::AlignBottom);

  painter.setPen(QPen(EnvelopeColour, 2));
  for (std::size_t i = 0; i < range_->pieces.size(); ++i) {
    const TEnvelopePiece& piece = range_->pieces[i];
    const auto [from, to] = Within(piece, low_, high_);
    if (from > to)
      continue;
    const QPointF a(x(from), y(At(piece, from))), b(x(to), y(At(piece, to)));
    painter.drawLine(a, b);
    // The name where the piece is wide enough for it, alternately above and below.
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(names_[i]);
    if (b.x() - a.x() >= width + 4) {
      const QPointF middle = (a + b) / 2;
      painter.drawText(QPointF(middle.x() - width / 2, middle.y() + (i % 2 ? 16 : -6)), names_[i]);
    }
  }
  painter.setBrush(Qt::white);
  for (std::size_t i = 1; i < range_->pieces.size(); ++i) {
    const TEnvelopePiece& piece = range_->pieces[i];
    const double w = Value(piece.from);
    painter.drawEllipse(QPointF(x(w), y(At(piece, w))), 3.5, 3.5);
  }
  painter.setPen(QPen(ProbeColour, 2, Qt::DashLine));
  painter.drawLine(QPointF(x(weight_), area.top()), QPointF(x(weight_), area.bottom()));
}
