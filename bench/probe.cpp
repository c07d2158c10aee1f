// Loaded into a program with QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=vadoprobe, it
// writes one line to standard output once the first window is shown and painted, and
// ends the program, so that the program itself carries no benchmark hook.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>
#include <unistd.h>

class TFirstExposure : public QObject {
public:
  using QObject::QObject;

protected:
  // The window paints while it handles its expose event; the report is queued behind it.
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window != nullptr && window->isExposed() &&
        !reported_) {
      reported_ = true;
      QMetaObject::invokeMethod(this, [] {
        const char line[] = "shown\n";
        (void)!write(STDOUT_FILENO, line, sizeof line - 1);
        QCoreApplication::exit(0);
      }, Qt::QueuedConnection);
    }
    return false;
  }

private:
  bool reported_ = false;
};

class TProbe : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
  QObject* create(const QString&, const QString&) override
  {
    // The application deletes the object it is given when it ends.
    auto* probe = new TFirstExposure;
    QCoreApplication::instance()->installEventFilter(probe);
    return probe;
  }
};

#include "probe.moc"
