#include "ui/finger_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScroller>
#include <algorithm>
#include <cmath>
#include <emscripten/val.h>

namespace {

// A finger's target on the screen, in CSS pixels, and the narrowest screen the pages are
// made for, a tablet held upright (an iPad's 768 CSS pixels): where the page is laid out
// wider, the browser shows it scaled down to that.
constexpr double TargetCss = 32;
constexpr double NarrowestScreen = 768;

class TFingerStyle : public QProxyStyle {
public:
  explicit TFingerStyle(int target) : target_(target) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override
  {
    if (metric == PM_FingerTarget)
      return target_;
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_SliderLength:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
      return std::max(base, target_);
    default:
      return base;
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override
  {
    QSize hint = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_PushButton || type == CT_ToolButton)
      hint.setHeight(std::max(hint.height(), target_));
    return hint;
  }

  using QProxyStyle::polish;
  void polish(QWidget* widget) override
  {
    QProxyStyle::polish(widget);
    // The gesture of the left button, not of touch: a finger's press reaches the widgets as
    // Qt's left press as well, which would select text, and only the mouse gesture holds
    // the press back until it is known to be a tap. A mouse on a touch screen scrolls too.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
      QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
  }

private:
  int target_;
};

// The width the page's viewport line lays it out in on a tablet ("width=910"); a browser
// that ignores the line (a computer's) shows the page unscaled, where the target is
// larger than it needs to be.
int PageWidth()
{
  const emscripten::val meta = emscripten::val::global("document")
    .call<emscripten::val>("querySelector", std::string("meta[name=viewport]"));
  if (meta.isNull())
    return int(NarrowestScreen);
  static const QRegularExpression width(QStringLiteral("width=(\\d+)"));
  const auto match = width.match(QString::fromStdString(meta["content"].as<std::string>()));
  return match.hasMatch() ? match.captured(1).toInt() : int(NarrowestScreen);
}

} // namespace

void UseFingerStyle()
{
  if (emscripten::val::global("navigator")["maxTouchPoints"].as<int>() == 0)
    return;
  const int target = int(std::ceil(TargetCss * std::max(PageWidth() / NarrowestScreen, 1.0)));
  QApplication::setStyle(new TFingerStyle(target));
}
