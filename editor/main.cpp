// Kartenwerkstatt, the map editor: "kartenwerkstatt [DATEI]" opens the window, and the
// file when one is named.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "editor/editor_window.h"
#include "ui/system_locale.h"

namespace {

bool IsSet(const char* name)
{
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

} // namespace

int main(int argc, char* argv[])
{
  // Without a display Qt would abort with a long message about platform plugins.
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fputs("kartenwerkstatt: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)\n",
               stderr);
    return 1;
  }
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() > 2) {
    std::fputs("Aufruf: kartenwerkstatt [DATEI]\n", stderr);
    return 2;
  }
  UseSystemDecimalSeparator();
  TEditorWindow window;
  window.show();
  if (arguments.size() == 2)
    window.OpenFile(arguments[1]);
  return application.exec();
}
