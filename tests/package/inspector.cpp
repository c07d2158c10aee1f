// Loaded with QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=vadoinspector, it waits for the
// program's window to be shown, so that a script can look at a program without a screen:
// - by default it prints the caption and the map chooser's entries (where the window has
//   one), one a line, and quits;
// - with VADO_SCREENSHOT naming a PNG file, it does the steps of VADO_STEPS on the window
//   as a user would, saves the window as that picture and quits. Steps are separated by
//   ";": "choose CONTROL TEXT" picks an entry from a combo box's list, "press CONTROL X Y"
//   presses the mouse at pixel (X, Y) of a control, "size W H" gives the window that size;
//   controls by their objectName.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGenericPlugin>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

void Report(QWidget* window, QComboBox* chooser)
{
  // The title as the window shows it, its "[*]" put in place.
  std::printf("Fenster: %s\n", qPrintable(window->windowHandle()->title()));
  for (int i = 0; chooser != nullptr && i < chooser->count(); ++i)
    std::printf("Karte: %s\n", qPrintable(chooser->itemText(i)));
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

bool Fail(const QString& message)
{
  std::fprintf(stderr, "vadoinspector: %s\n", qPrintable(message));
  return false;
}

// As the tests pick: the entry clicked in the open list.
bool Choose(QComboBox* chooser, const QString& text)
{
  const int row = chooser->findText(text, Qt::MatchExactly);
  if (row < 0)
    return Fail("Eintrag " + text + " fehlt in " + chooser->objectName());
  chooser->showPopup();
  QAbstractItemView* list = chooser->view();
  const QModelIndex entry = list->model()->index(row, 0);
  list->scrollTo(entry);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
  return true;
}

// Through the platform window, which hands the press to the control under the mouse.
void Press(QWidget* control, QPoint pixel)
{
  QWidget* window = control->window();
  const QPoint at = control->mapTo(window, pixel);
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
}

bool Step(QWidget* window, const QString& step)
{
  const QStringList words = step.split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty())
    return true;
  if (words[0] == "size" && words.size() == 3) {
    window->resize(words[1].toInt(), words[2].toInt());
    return true;
  }
  auto* control = words.size() > 1 ? window->findChild<QWidget*>(words[1]) : nullptr;
  if (control == nullptr)
    return Fail("kein Bedienelement in „" + step + "“");
  auto* chooser = qobject_cast<QComboBox*>(control);
  if (words[0] == "choose" && words.size() >= 3 && chooser != nullptr)
    return Choose(chooser, words.mid(2).join(' '));
  if (words[0] == "press" && words.size() == 4) {
    Press(control, QPoint(words[2].toInt(), words[3].toInt()));
    return true;
  }
  return Fail("unbekannter Schritt „" + step + "“");
}

void Screenshot(QWidget* window, const QString& path)
{
  for (const QString& step : qEnvironmentVariable("VADO_STEPS").split(';'))
    if (!Step(window, step.trimmed())) {
      QCoreApplication::exit(1);
      return;
    }
  QTest::qWait(100);
  if (!window->grab().toImage().save(path, "PNG")) {
    Fail(path + " kann nicht geschrieben werden");
    QCoreApplication::exit(1);
    return;
  }
  QCoreApplication::exit(0);
}

} // namespace

class TInspector : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "inspector.json")

public:
  QObject* create(const QString&, const QString&) override
  {
    auto* timer = new QTimer;
    connect(timer, &QTimer::timeout, timer, [timer] {
      const QString screenshot = qEnvironmentVariable("VADO_SCREENSHOT");
      for (QWidget* window : QApplication::topLevelWidgets()) {
        // Not a message box, nor while a list is open.
        if (!window->isVisible() || qobject_cast<QDialog*>(window) != nullptr ||
            QApplication::activePopupWidget() != nullptr)
          continue;
        timer->stop();
        if (screenshot.isEmpty())
          Report(window, window->findChild<QComboBox*>("ComboBox1"));
        else
          Screenshot(window, screenshot);
        return;
      }
    });
    timer->start(50);
    return timer;
  }
};

#include "inspector.moc"
