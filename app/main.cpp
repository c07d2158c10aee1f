// The program entry: the application, the main window, and the event loop until the
// window is closed. The program works in whatever folder it is started in.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/main_window.h"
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
    std::fputs("vadoredizavoz: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)\n",
               stderr);
    return 1;
  }
  QApplication application(argc, argv);
  UseSystemDecimalSeparator();
  TForm1 form;
  form.show();
  return application.exec();
}
