/*
 * Draws a concave, piecewise linear function of one weight as a chart and turns mouse positions
 * back into weights. Show stores the range with ready-made texts for its pieces and the exact
 * extremes in view; ShowWeight and the mouse's moves change one value and ask for a repaint. Lay
 * places everything anew from that state, the font and the widget's size whenever the chart is
 * painted, listed, measured or clicked, so there is no stored geometry to go stale. Values stay
 * exact rationals until a pixel position is needed. A layout with an empty frame tells its users
 * that there is nothing to draw or to hit.
 */
#include "editor/weight_plot.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "editor/editor_picture.h"
#include "tools/weight_text.h"

namespace {

using boost::multiprecision::cpp_int;

// Both shades are translucent because they are filled over the grid, and over each other where the
// two regions overlap.
const QColor SumShade(160, 160, 160, 90);
const QColor UnboundedShade(220, 60, 40, 60);
const QColor EnvelopeColour(20, 20, 20);
const QColor AxisColour(80, 80, 80);
const QColor GridColour(230, 230, 230);
const QColor BreakpointLineColour(150, 150, 150);
constexpr double Margin = 6;
constexpr double Gap = 10;  // between two labels of a row
constexpr double TickLength = 4;

// For pixel positions and comparisons with the view's ends; texts are made from the exact value
// instead.
double Real(const TRational& r)
{
  return r.convert_to<double>();
}

QString Text(const TRational& r)
{
  return QString::fromStdString(RationalText(r));
}

// Exact for negative exponents too, where a double would not be: -2 gives 1/100.
TRational PowerOfTen(int exponent)
{
  const TRational power(pow(cpp_int(10), unsigned(std::abs(exponent))));
  return exponent < 0 ? TRational(1 / power) : power;
}

// The smallest of 1, 2 and 5 times a power of ten that is at least the span: ticks at
// its multiples have short decimals.
TRational TickStep(double span)
{
  // The span must be positive, since its logarithm is taken. A span of 30 has exponent 1 and unit
  // 10; 10 and 20 are too small, so the step is 50. The tolerance of 1e-9 keeps a span that
  // rounding left just above 20 from jumping to 50.
  const int exponent = int(std::floor(std::log10(span)));
  const double unit = std::pow(10.0, exponent);
  for (int digit : {1, 2, 5})
    if (span <= digit * unit * (1 + 1e-9))
      return digit * PowerOfTen(exponent);
  // Reached between 5 and 10 units: a span of 7 gives 10.
  return PowerOfTen(exponent + 1);
}

TRational Coarser(const TRational& step)
{
  return TickStep(Real(step) * 1.01);
}

// Counts whole steps k and multiplies the exact step by each, so no rounding error adds up in the
// labels. From 0.3 to 1.1 with step 1/2, k starts at 1 and the ticks are 1/2 and 1. The tolerance
// keeps a tick that lies on an end of the interval.
std::vector<TRational> Multiples(double low, double high, const TRational& step)
{
  std::vector<TRational> ticks;
  const double s = Real(step);
  for (double k = std::ceil(low / s - 1e-9); k * s <= high + 1e-9 * s; ++k)
    ticks.push_back(TRational(cpp_int(std::int64_t(k))) * step);
  return ticks;
}

// The box of the text centred at x with its top at y, kept within the widget's width.
QRectF Centred(const QFontMetricsF& metrics, const QString& text, double x, double y, double width)
{
  const double w = metrics.horizontalAdvance(text) + 2;
  // The inner maximum keeps the upper bound of the clamp from falling below its lower one, which
  // std::clamp does not allow, when the text is wider than the widget; the box then starts at 1.
  const double left = std::clamp(x - w / 2, 1.0, std::max(1.0, width - 1 - w));
  return {left, y, w, metrics.height()};
}

// Compares the horizontal extents alone, for boxes of one row. Boxes less than 5 pixels apart
// count as overlapping: with b ending at 40, an a beginning at 44 overlaps and one beginning at 45
// does not.
bool Overlaps(const QRectF& a, const QRectF& b)
{
  return a.left() < b.right() + Gap / 2 && b.left() < a.right() + Gap / 2;
}

QFont Bold(QFont font)
{
  font.setBold(true);
  return font;
}

} // namespace

// All positions are in the widget's pixels. The default values give an empty frame and keep the
// divisions in X and Y defined.
struct TWeightPlot::TLayout {
  QRectF area;  // the envelope's frame; the w axis at its foot, f* at its left
  double low = 0, high = 1;   // the weights at its sides
  double fLow = 0, fHigh = 1; // the values at its foot and at the row `top`
  double top = 0;
  TRational step = 1;  // of the w axis
  std::vector<TRational> wTicks, fTicks;
  std::vector<TPlotText> wLabels, fLabels, breakpoints, names, legend;
  std::optional<TPlotText> weight, hover;
  QPointF hovered;  // the point of the envelope read off

  double X(double w) const
  {
    return area.left() + (w - low) / (high - low) * area.width();
  }
  // Pixels grow downwards, so the value is subtracted from the foot: fLow lies at the foot, fHigh
  // at `top`. Larger values land above `top`, in the strip kept for names.
  double Y(double f) const
  {
    return area.bottom() - (f - fLow) / (fHigh - fLow) * (area.bottom() - top);
  }
};

TWeightPlot::TWeightPlot(QWidget* parent) : QWidget(parent)
{
  setObjectName("weightPlot");
  setAccessibleName("f* über dem Gewicht");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Without tracking, Qt sends move events only while a button is held, and the reading would not
  // follow the free mouse.
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
}

void TWeightPlot::Show(const TWeightRange& range, const std::vector<TExactPoint>& candidates,
                       double low, double high, double weight)
{
  // The range has to be stored first, because Breakpoints and Value below read it from the member.
  range_ = range;
  low_ = low;
  high_ = high;
  weight_ = weight;
  names_.clear();
  numbers_.clear();
  pieces_.clear();
  for (const TEnvelopePiece& piece : range.pieces) {
    QStringList names, numbers;
    for (int candidate : piece.candidates) {
      names.append(QString::fromStdString(CandidateText(candidates, candidate)));
      // The part before the first space: "P2 (2 / 7)" becomes "P2".
      numbers.append(names.back().section(' ', 0, 0));
    }
    // One entry per piece in each of the three lists, in the order of the pieces; Lay uses a
    // piece's index for its names.
    names_.push_back(names.join(", "));
    numbers_.push_back(numbers.join(", "));
    pieces_.append(QString::fromStdString(PieceText(piece, candidates)));
  }
  // Concave, f* takes its extremes in view at the ends or at a breakpoint.
  std::vector<TRational> values;
  // Without pieces the extremes keep their former values, which is harmless as Describe and Lay
  // return before they read them.
  if (!range.pieces.empty()) {
    values = {Value(DecimalValue(low)), Value(DecimalValue(high))};
    for (const TRational& w : Breakpoints())
      if (Real(w) > low && Real(w) < high)
        values.push_back(Value(w));
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    fMin_ = *least;
    fMax_ = *most;
  }
  Describe();
  update();
}

// The view's ends, the weight and the extremes stay as they were; what reads them for display
// checks the range first.
void TWeightPlot::ShowNone()
{
  range_.reset();
  names_.clear();
  numbers_.clear();
  pieces_.clear();
  setAccessibleDescription({});
  update();
}

void TWeightPlot::ShowWeight(double weight)
{
  weight_ = weight;
  // The envelope's texts and extremes do not depend on the weight, so they are kept, but the
  // description ends with the current weight and must be written again.
  Describe();
  update();
}

std::vector<TRational> TWeightPlot::Breakpoints() const
{
  std::vector<TRational> breakpoints;
  // The first piece's start is the left end of the range and no breakpoint, so n pieces give n - 1
  // of them.
  if (range_)
    for (std::size_t i = 1; i < range_->pieces.size(); ++i)
      breakpoints.push_back(range_->pieces[i].from);
  return breakpoints;
}

// The lower envelope is the minimum of its pieces' lines, each of which lies above it
// beyond its own piece.
TRational TWeightPlot::Value(const TRational& weight) const
{
  TRational least = range_->pieces[0].a + range_->pieces[0].b * weight;
  for (const TEnvelopePiece& piece : range_->pieces)
    least = std::min(least, TRational(piece.a + piece.b * weight));
  return least;
}

// Puts the plot into words for assistive technology, from the exact values. It reads the view's
// ends, the extremes and the weight, so it runs after they are set.
void TWeightPlot::Describe()
{
  if (!range_ || range_->pieces.empty()) {
    setAccessibleDescription({});
    return;
  }
  QStringList lines{"w von " + Text(DecimalValue(low_)) + " bis " + Text(DecimalValue(high_)) +
                    ", f* von " + Text(fMin_) + " bis " + Text(fMax_)};
  lines += pieces_;
  const TRational w = DecimalValue(weight_);
  lines.append("Gewicht jetzt: w = " + Text(w) + ", f* = " + Text(Value(w)));
  setAccessibleDescription(lines.join("\n"));
}

// Widths come before heights: the f* labels fix the left margin, this fixes the room on each
// piece, this decides what goes into the legend, and the legend's height fixes the foot of the
// frame. Only then can vertical positions be given.
TWeightPlot::TLayout TWeightPlot::Lay() const
{
  TLayout layout;
  layout.low = low_;
  layout.high = high_;
  if (!range_ || range_->pieces.empty() || !(high_ > low_))
    return layout;
  const QFontMetricsF metrics(font());
  const QFontMetricsF bold(Bold(font()));
  const double line = metrics.height();
  const double span = high_ - low_;
  // An eighth of the spread is left below the lowest value, at least 0.5, so that a constant f*
  // still has a positive span. Values from 4 to 12 give a foot of 3; a constant 5 gives 4.5.
  layout.fLow = Real(fMin_) - std::max(Real(fMax_ - fMin_) / 8, 0.5);
  layout.fHigh = Real(fMax_);

  // The f* labels' width sets the left margin; their step is found again below for the
  // height left, only ever coarser, so with labels no wider.
  const double fSpan = layout.fHigh - layout.fLow;
  // A first guess that takes four text lines for what lies outside the frame and allows two lines
  // per tick. Height 300 with lines of 15 leaves 240, thus 8 steps; a span of 9 then needs 1.125
  // and gets step 2.
  const double roughHeight = std::max(height() - 4 * line, line);
  TRational fStep = TickStep(fSpan / std::max(1.0, roughHeight / (2 * line)));
  double labelWidth = 0;
  // Measured up to a full span beyond fHigh, because the frame continues above it and has ticks
  // there too.
  for (const TRational& f : Multiples(layout.fLow, layout.fHigh + fSpan, fStep))
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(f)));
  layout.area.setLeft(Margin + labelWidth + TickLength + 3);
  layout.area.setRight(width() - Margin - 1);
  layout.area.setTop(Margin + line);  // the current weight's value above

  // The w axis' step: the coarsest needed for its labels to stand apart.
  layout.step = TickStep(span / std::max(1.0, layout.area.width() / 40));
  for (;;) {
    double widest = 0;
    for (const TRational& w : Multiples(low_, high_, layout.step))
      widest = std::max(widest, metrics.horizontalAdvance(Text(w)));
    // The pixels between two ticks must hold the widest label and the gap. For a span of 20 on 400
    // pixels the first step is 2, with ticks 40 apart; labels 35 wide need 45, so the step becomes
    // 5, with ticks 100 apart.
    if (Real(layout.step) / span * layout.area.width() >= widest + Gap)
      break;
    layout.step = Coarser(layout.step);
  }
  layout.wTicks = Multiples(low_, high_, layout.step);

  // Breakpoints' values in up to two rows below the ticks' values; one close to both its
  // neighbours has its line and its dot but no value.
  std::vector<QRectF> rows[2];
  for (const TRational& b : Breakpoints()) {
    const double w = Real(b);
    if (w < low_ || w > high_)
      continue;
    const QString text = Text(b);
    QRectF box = Centred(bold, text, layout.X(w), 0, width());
    // Breakpoints come by increasing weight, so comparing with the last box of a row is enough.
    // The first row with space is taken. The boxes' heights count from the row of the ticks'
    // values and are moved down once the axis is placed.
    for (int row = 0; row < 2; ++row)
      if (rows[row].empty() || !Overlaps(rows[row].back(), box)) {
        box.moveTop((row + 1) * line);
        rows[row].push_back(box);
        layout.breakpoints.push_back({text, box});
        break;
      }
  }
  const int rowCount = rows[1].empty() ? 2 : 3;  // under the ticks' values

  // Names on pieces wide enough for them, with the candidates' points or only their
  // numbers, the others in the legend.
  std::vector<std::pair<int, QString>> named;
  QStringList legend, numbered;
  for (std::size_t i = 0; i < range_->pieces.size(); ++i) {
    const TEnvelopePiece& piece = range_->pieces[i];
    // A piece is cut to the view; an open end has no finite bound to use and takes the view's end.
    // If nothing is left, the piece needs no name.
    const double from = piece.fromOpen ? low_ : std::max(low_, Real(piece.from));
    const double to = piece.toOpen ? high_ : std::min(high_, Real(piece.to));
    if (from > to)
      continue;
    // Four pixels stay free at either end, so that names of neighbouring pieces do not touch.
    const double room = layout.X(to) - layout.X(from) - 8;
    if (room >= metrics.horizontalAdvance(names_[i]))
      named.push_back({int(i), names_[i]});
    else if (room >= metrics.horizontalAdvance(numbers_[i]))
      named.push_back({int(i), numbers_[i]});
    else {
      legend.append(QString::fromStdString(PieceWeights(piece)) + ": " + names_[i]);
      numbered.append(QString::fromStdString(PieceWeights(piece)) + ": " + numbers_[i]);
    }
  }
  // At most a third of the height, with the points while they fit; the accessible
  // description has them all.
  const double legendWidth = width() - 2 * Margin;
  const auto tall = [&](const QString& text) {
    return metrics.boundingRect(QRectF(0, 0, legendWidth, 1e5), Qt::TextWordWrap, text).height();
  };
  // Whole lines, at least two. A height of 200 with lines of 15 has a third of 66, which holds
  // four lines, so the limit is 60.
  const double most = std::max(2.0, std::floor(height() / 3 / line)) * line;
  QString text = legend.join("; ");
  if (tall(text) > most)
    text = numbered.join("; ");
  double legendTop = height() - Margin;
  if (!text.isEmpty() && most > 0) {
    // If even the numbers are too tall, the box is cut to the limit, so the legend cannot take the
    // frame's space.
    const double h = std::min(tall(text), most);
    legendTop -= h;
    layout.legend.push_back({text, QRectF(Margin, legendTop, legendWidth, h)});
  }
  layout.area.setBottom(legendTop - (layout.legend.empty() ? 0 : 3) - rowCount * line - TickLength);
  // Room above the highest point for a name.
  layout.top = layout.area.top() + line + 4;
  // Too low to be readable: the labels placed so far are dropped, and the default layout with its
  // empty frame is returned.
  if (layout.area.height() < 2 * line)
    return {};

  const double axis = layout.area.bottom() + TickLength;
  for (TPlotText& breakpoint : layout.breakpoints)
    breakpoint.box.translate(0, axis);
  for (const TRational& w : layout.wTicks) {
    const QString text = Text(w);
    layout.wLabels.push_back({text, Centred(metrics, text, layout.X(Real(w)), axis, width())});
  }

  // Now the real height is known: ticks closer than 1.2 text lines would have their values run
  // into each other.
  while (Real(fStep) / fSpan * (layout.area.bottom() - layout.top) < 1.2 * line)
    fStep = Coarser(fStep);
  // The value at the frame's upper edge, found by extending the scale beyond `top`. With the foot
  // at 300, the edge at 20, `top` at 40 and values from 3 to 12, it is 3 + 280 / 260 * 9, about
  // 12.7.
  const double fTop = layout.fLow + (layout.area.bottom() - layout.area.top()) /
                                      (layout.area.bottom() - layout.top) * fSpan;
  layout.fTicks = Multiples(layout.fLow, fTop, fStep);
  for (const TRational& f : layout.fTicks) {
    const QString text = Text(f);
    const double right = layout.area.left() - TickLength - 2;
    const double y = std::max(layout.Y(Real(f)) - line / 2, 1.0);
    // Not down into the row of the w axis' values.
    if (y + line <= axis)
      layout.fLabels.push_back({text, QRectF(QPointF(Margin, y), QPointF(right, y + line))});
  }

  // Above its piece, which the concave envelope leaves clear, and below the top.
  for (const auto& [i, name] : named) {
    const TEnvelopePiece& piece = range_->pieces[i];
    const double from = piece.fromOpen ? low_ : std::max(low_, Real(piece.from));
    const double to = piece.toOpen ? high_ : std::min(high_, Real(piece.to));
    const double w = metrics.horizontalAdvance(name) + 2;
    const double middle = (layout.X(from) + layout.X(to)) / 2;
    // The weights under the left and right edge of the name's box. A straight line is highest at
    // one of them, so clearing the line at both clears it over the whole box.
    const double wLeft = low_ + (middle - w / 2 - layout.area.left()) / layout.area.width() * span;
    const double wRight = low_ + (middle + w / 2 - layout.area.left()) / layout.area.width() * span;
    const double lowest = std::min(layout.Y(Real(piece.a) + Real(piece.b) * wLeft),
                                   layout.Y(Real(piece.a) + Real(piece.b) * wRight));
    // The smaller y is the higher point on the screen, and the box ends 4 pixels above it, but is
    // pushed down where it would leave the frame at the top.
    const double bottom = std::max(lowest - 4, layout.area.top() + line);
    layout.names.push_back({name, QRectF(middle - w / 2, bottom - line, w, line)});
  }

  if (weight_ >= low_ && weight_ <= high_)
    layout.weight = TPlotText{"w = " + Text(DecimalValue(weight_)), {}};
  if (layout.weight)
    layout.weight->box = Centred(metrics, layout.weight->text, layout.X(weight_), Margin - 2, width());

  if (mouse_)
    if (const std::optional<TRational> w = WeightAt(layout, *mouse_)) {
      // Read at the rounded weight, so the dot and the text agree, even if the dot stands slightly
      // beside the mouse.
      const TRational f = Value(*w);
      layout.hovered = QPointF(layout.X(Real(*w)), layout.Y(Real(f)));
      const QString text = "w = " + Text(*w) + ": f* = " + Text(f);
      const double wide = metrics.horizontalAdvance(text) + 8;
      // Right of the mouse while the box fits into the frame, otherwise left of it.
      const double left = mouse_->x() + 10 + wide <= layout.area.right() ? mouse_->x() + 10
                                                                          : mouse_->x() - 10 - wide;
      layout.hover = TPlotText{text, QRectF(left, layout.area.top() + 2, wide, line + 2)};
    }
  return layout;
}

// The pixel's weight rounded to a tenth of the axis' step: a number a user would type.
std::optional<TRational> TWeightPlot::WeightAt(const TLayout& layout, QPointF at) const
{
  // One pixel of slack around the frame makes the weights at its very ends easy to hit.
  if (!range_ || layout.area.isEmpty() || !layout.area.adjusted(-1, -1, 1, 1).contains(at))
    return {};
  const TRational fine = layout.step / 10;
  const double w = low_ + (at.x() - layout.area.left()) / layout.area.width() * (high_ - low_);
  // With step 1 the grid is 1/10: a pixel at 2.347 gives 23.47, rounded to 23, thus 23/10. Near
  // the frame's sides the rounded weight can lie slightly outside the view.
  return TRational(cpp_int(std::llround(w / Real(fine)))) * fine;
}

std::vector<TPlotText> TWeightPlot::Texts() const
{
  const TLayout layout = Lay();
  std::vector<TPlotText> texts;
  for (const auto* group : {&layout.wLabels, &layout.fLabels, &layout.breakpoints,
                            &layout.names, &layout.legend})
    texts.insert(texts.end(), group->begin(), group->end());
  for (const std::optional<TPlotText>& text : {layout.weight, layout.hover})
    if (text)
      texts.push_back(*text);
  return texts;
}

QRectF TWeightPlot::Area() const
{
  return Lay().area;
}

double TWeightPlot::Column(double weight) const
{
  return Lay().X(weight);
}

QString TWeightPlot::HoverText() const
{
  const TLayout layout = Lay();
  return layout.hover ? layout.hover->text : QString();
}

QSize TWeightPlot::minimumSizeHint() const
{
  return {300, 150};
}

void TWeightPlot::mouseMoveEvent(QMouseEvent* event)
{
  // The position is kept, not the weight read there, so the reading stays right when the range or
  // the size changes under a resting mouse.
  mouse_ = event->position();
  update();
}

void TWeightPlot::leaveEvent(QEvent*)
{
  mouse_.reset();
  update();
}

void TWeightPlot::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  // The click is just reported; the marked weight moves when Show or ShowWeight is called with the
  // new one.
  if (const std::optional<TRational> w = WeightAt(Lay(), event->position()))
    emit WeightClicked(NearestDouble(*w));
}

void TWeightPlot::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const TLayout layout = Lay();
  const QRectF& area = layout.area;
  // A frame that is not empty also proves that there is a range with pieces, so the code below
  // uses it without asking again.
  if (area.isEmpty())
    return;

  painter.setPen(GridColour);
  for (const TRational& w : layout.wTicks)
    painter.drawLine(QPointF(layout.X(Real(w)), area.top()), QPointF(layout.X(Real(w)), area.bottom()));
  for (const TRational& f : layout.fTicks)
    painter.drawLine(QPointF(area.left(), layout.Y(Real(f))), QPointF(area.right(), layout.Y(Real(f))));

  // Both regions begin at the left, so their names stand one at the top, one at the foot.
  const auto shade = [&](double to, const QColor& colour, const QString& tag, Qt::Alignment at) {
    if (to <= low_)
      return;
    const QRectF band(area.topLeft(), QPointF(layout.X(std::min(to, high_)), area.bottom()));
    painter.fillRect(band, colour);
    painter.setPen(colour.darker(250));
    if (painter.fontMetrics().horizontalAdvance(tag) + 6 <= band.width())
      painter.drawText(band.adjusted(3, 3, -3, -3), Qt::AlignLeft | at, tag);
  };
  shade(Real(range_->unboundedBelow), UnboundedShade, "ohne Grenze", Qt::AlignTop);
  shade(Real(range_->sumNotPositiveFrom), SumShade, "Summe ≤ 0", Qt::AlignBottom);

  painter.setPen(QPen(BreakpointLineColour, 1, Qt::DotLine));
  for (const TRational& b : Breakpoints())
    if (Real(b) >= low_ && Real(b) <= high_)
      painter.drawLine(QPointF(layout.X(Real(b)), area.top()), QPointF(layout.X(Real(b)), area.bottom()));

  painter.setPen(AxisColour);
  painter.drawLine(area.bottomLeft(), area.bottomRight());
  painter.drawLine(area.bottomLeft(), area.topLeft());
  for (const TRational& w : layout.wTicks)
    painter.drawLine(QPointF(layout.X(Real(w)), area.bottom()),
                     QPointF(layout.X(Real(w)), area.bottom() + TickLength));
  for (const TRational& f : layout.fTicks)
    painter.drawLine(QPointF(area.left() - TickLength, layout.Y(Real(f))),
                     QPointF(area.left(), layout.Y(Real(f))));
  for (const TPlotText& label : layout.wLabels)
    painter.drawText(label.box, Qt::AlignCenter, label.text);
  for (const TPlotText& label : layout.fLabels)
    painter.drawText(label.box, Qt::AlignRight | Qt::AlignVCenter, label.text);
  painter.setPen(EnvelopeColour);
  // Lay measured these values in bold, so they must be drawn in bold to fit their boxes; the other
  // texts were measured in the normal font.
  painter.setFont(Bold(font()));
  for (const TPlotText& label : layout.breakpoints)
    painter.drawText(label.box, Qt::AlignCenter, label.text);
  painter.setFont(font());

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The clip cuts off the dots of breakpoints outside the view, which are not sorted out below.
  painter.setClipRect(area);
  painter.setPen(QPen(EnvelopeColour, 2));
  for (const TEnvelopePiece& piece : range_->pieces) {
    const double from = piece.fromOpen ? low_ : std::max(low_, Real(piece.from));
    const double to = piece.toOpen ? high_ : std::min(high_, Real(piece.to));
    if (from <= to)
      painter.drawLine(QPointF(layout.X(from), layout.Y(Real(piece.a) + Real(piece.b) * from)),
                       QPointF(layout.X(to), layout.Y(Real(piece.a) + Real(piece.b) * to)));
  }
  // Drawn after the lines, so that the white filling covers the joint of two pieces.
  painter.setBrush(Qt::white);
  for (const TRational& b : Breakpoints())
    painter.drawEllipse(QPointF(layout.X(Real(b)), layout.Y(Real(Value(b)))), 3.5, 3.5);
  painter.restore();

  // Over the grid and the lines that cross them, names stand on white.
  for (const TPlotText& name : layout.names) {
    painter.fillRect(name.box, QColor(255, 255, 255, 220));
    painter.drawText(name.box, Qt::AlignCenter, name.text);
  }
  for (const TPlotText& line : layout.legend)
    painter.drawText(line.box, Qt::TextWordWrap, line.text);

  if (layout.weight) {
    painter.setPen(QPen(ProbeColour, 2, Qt::DashLine));
    painter.drawLine(QPointF(layout.X(weight_), area.top()), QPointF(layout.X(weight_), area.bottom()));
    painter.setPen(ProbeColour);
    painter.drawText(layout.weight->box, Qt::AlignCenter, layout.weight->text);
  }

  // Last, so that the reading covers whatever lies beneath it.
  if (layout.hover) {
    const double x = layout.hovered.x();
    painter.setPen(QPen(AxisColour, 1));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    painter.setBrush(AxisColour);
    painter.drawEllipse(layout.hovered, 3, 3);
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(layout.hover->box);
    painter.drawText(layout.hover->box, Qt::AlignCenter, layout.hover->text);
  }
}
