#include "ui/page_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <emscripten.h>

namespace {

// The window's fields that Tab stops at, in Tab's order.
QWidgetList TabStops(QWidget* window)
{
  QWidgetList stops;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
      stops.append(w);
  return stops;
}

class TTabLeavesWindow : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget())
      return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    QWidget* focus = QApplication::focusWidget();
    if ((key != Qt::Key_Tab && key != Qt::Key_Backtab) || !focus)
      return false;
    const QWidgetList stops = TabStops(focus->window());
    const bool forward = key == Qt::Key_Tab;
    if (stops.isEmpty() || focus != (forward ? stops.last() : stops.first()))
      return false;
    EM_ASM({ if (window.leaveWindow) window.leaveWindow($0 !== 0); }, forward);
    return true;
  }
};

} // namespace

void LetTabLeaveWindow(QApplication& application)
{
  application.installEventFilter(new TTabLeavesWindow(&application));
}
