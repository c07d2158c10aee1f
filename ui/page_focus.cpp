#include "ui/page_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <emscripten.h>
#include <emscripten/bind.h>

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

// Called by the page when Tab (Shift+Tab) brings the keyboard from the page into the
// window: its first (last) field takes it, where the browser would give it to whichever
// of Qt's hidden elements comes first. A dialog open keeps it.
void EnterWindow(bool forward)
{
  QWidget* window = QApplication::activeModalWidget();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!window && w->isVisible() && w->windowType() == Qt::Window)
      window = w;
  const QWidgetList stops = window ? TabStops(window) : QWidgetList();
  if (stops.isEmpty())
    return;
  window->activateWindow();
  (forward ? stops.first() : stops.last())->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace

EMSCRIPTEN_BINDINGS(page_focus)
{
  emscripten::function("enterWindow", &EnterWindow);
}

void LetTabLeaveWindow(QApplication& application)
{
  application.installEventFilter(new TTabLeavesWindow(&application));
}
