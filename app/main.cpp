// The program entry: the application, the main window, and the event loop until the
// window is closed. The program works in whatever folder it is started in.
#include <QApplication>

#include "ui/display_start.h"
#include "ui/main_window.h"
#include "ui/qt_texts.h"
#include "ui/system_locale.h"

int main(int argc, char* argv[])
{
  CatchDisplayFailure("vadoredizavoz");
  QApplication application(argc, argv);
  ReleaseDisplayMessages();
  UseGermanQtTexts();
  UseSystemDecimalSeparator();
  TForm1 form;
  form.show();
  return application.exec();
}
