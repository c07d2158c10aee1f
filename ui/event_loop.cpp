#include "ui/event_loop.h"

#include <QApplication>
#include <QEvent>

int RunEventLoop()
{
#ifdef Q_OS_WASM
  // In a page, exec() hands the loop to the browser and never returns, so a deletion
  // posted while the window was built (a main window posts one with every layout) would
  // wait for ever. A dialog's loop waits for input only while nothing is posted: with
  // that deletion pending it would spin, and the page would freeze at the first dialog.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#endif
  return QApplication::exec();
}
