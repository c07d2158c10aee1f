// Loaded with QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=vadoinspector, it waits for the
// main window to be shown, prints its caption and the chooser's entries, one a line,
// and quits, so that a script can check an installed program without a screen.
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QTimer>
#include <cstdio>

class TInspector : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "inspector.json")

public:
  QObject* create(const QString&, const QString&) override
  {
    auto* timer = new QTimer;
    connect(timer, &QTimer::timeout, timer, [] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* chooser = window->findChild<QComboBox*>("ComboBox1");
        if (!window->isVisible() || chooser == nullptr)
          continue;
        std::printf("Fenster: %s\n", qPrintable(window->windowTitle()));
        for (int i = 0; i < chooser->count(); ++i)
          std::printf("Karte: %s\n", qPrintable(chooser->itemText(i)));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      }
    });
    timer->start(50);
    return timer;
  }
};

#include "inspector.moc"
