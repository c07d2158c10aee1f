// The program entry: the application, the carried fonts, the main window, and the event
// loop until the window is closed. The program works in whatever folder it is started in.
#include <QApplication>
#include <cstdio>

#include "model/failure.h"
#include "ui/display_start.h"
#include "ui/event_loop.h"
#include "ui/main_window.h"
#include "ui/picture_font.h"
#include "ui/qt_texts.h"
#include "ui/system_locale.h"
#ifdef Q_OS_WASM
#include "app/map_at_start.h"
#include "app/other_tabs.h"
#include "app/stored_maps.h"
#include "ui/finger_style.h"
#include "ui/pixel_ratio.h"
#endif

int main(int argc, char* argv[])
{
  DropLocaleNotice();
  CatchDisplayFailure("vadoredizavoz");
  QApplication application(argc, argv);
  ReleaseDisplayMessages();
#ifdef Q_OS_WASM
  // Before the first window: a box at start waits while the page's zoom may change.
  FollowPixelRatio();
#endif
  UseGermanQtTexts();
  UseSystemDecimalSeparator();
  try {
    LoadWindowFonts();
#ifdef Q_OS_WASM
    AddStoredMaps();
#endif
  } catch (const TFailure& failure) {
    std::fprintf(stderr, "vadoredizavoz: %s\n", failure.what());
    return 1;
  }
#ifdef Q_OS_WASM
  UseFingerStyle();
#endif
  TForm1 form;
  form.show();
#ifdef Q_OS_WASM
  PickMapAtStart(form);
  FollowOtherTabs(form);
#endif
  return RunEventLoop();
}
