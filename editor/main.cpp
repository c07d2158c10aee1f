// Kartenwerkstatt, the map editor: "kartenwerkstatt [DATEI]" opens the window, and the
// file when one is named.
#include <QApplication>
#include <QFont>
#include <cstdio>

#include "editor/editor_window.h"
#include "model/failure.h"
#include "ui/display_start.h"
#include "ui/event_loop.h"
#include "ui/picture_font.h"
#include "ui/qt_texts.h"
#include "ui/system_locale.h"
#ifdef Q_OS_WASM
#include <emscripten/bind.h>

#include "ui/finger_style.h"
#include "ui/pixel_ratio.h"

namespace {

// Whether the map has changes not saved, for the page, which asks before it is left
// while there are (web/seite.js), as the window asks before a new map.
bool MapChanged()
{
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "editorWindow")
      return window->isWindowModified();
  return false;
}

} // namespace

EMSCRIPTEN_BINDINGS(map_changed)
{
  emscripten::function("mapChanged", &MapChanged);
}
#endif

int main(int argc, char* argv[])
{
  DropLocaleNotice();
  CatchDisplayFailure("kartenwerkstatt");
  QApplication application(argc, argv);
  ReleaseDisplayMessages();
#ifdef Q_OS_WASM
  FollowPixelRatio();
#endif
  UseGermanQtTexts();
  const QStringList arguments = application.arguments();
  if (arguments.size() > 2) {
    std::fputs("Aufruf: kartenwerkstatt [DATEI]\n", stderr);
    return 2;
  }
  UseSystemDecimalSeparator();
  try {
    LoadPictureFont();
  } catch (const TFailure& failure) {
    std::fprintf(stderr, "kartenwerkstatt: %s\n", failure.what());
    return 1;
  }
#ifdef Q_OS_WASM
  // A page has no desktop font; the editor was laid out in a Linux desktop's.
  QApplication::setFont(QFont("DejaVu Sans", 9));
  UseFingerStyle();
#endif
  TEditorWindow window;
  window.FitToScreen();
  window.show();
  if (arguments.size() == 2)
    window.OpenFile(arguments[1]);
  return RunEventLoop();
}
