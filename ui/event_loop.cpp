#include "ui/event_loop.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#ifdef Q_OS_WASM
#include "ui/page_focus.h"

namespace {

// In a page no window manager hands the keyboard back when a dialog closes: the window
// below it would stay inactive, its shortcuts dead until a click. It is activated once
// the events of the closing are through, unless another dialog has opened by then, which
// activating would hide behind it.
class TActivationAfterDialogs : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* object, QEvent* event) override
  {
    if (event->type() != QEvent::Hide)
      return false;
    auto* dialog = qobject_cast<QDialog*>(object);
    if (!dialog || !dialog->parentWidget())
      return false;
    QPointer<QWidget> below = dialog->parentWidget()->window();
    QMetaObject::invokeMethod(
      this,
      [below] {
        if (below && !QApplication::activeModalWidget())
          below->activateWindow();
      },
      Qt::QueuedConnection);
    return false;
  }
};

} // namespace
#endif

int RunEventLoop()
{
#ifdef Q_OS_WASM
  // In a page, exec() hands the loop to the browser and never returns, so a deletion
  // posted while the window was built (a main window posts one with every layout) would
  // wait for ever. A dialog's loop waits for input only while nothing is posted: with
  // that deletion pending it would spin, and the page would freeze at the first dialog.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Owned by the application: this function's frame is gone once exec() has handed over.
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new TActivationAfterDialogs(application));
  LetTabLeaveWindow(*qApp);
#endif
  return QApplication::exec();
}
