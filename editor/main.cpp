// Kartenwerkstatt, the map editor: "kartenwerkstatt [DATEI]" opens the window, and the
// file when one is named.
#include <QApplication>
#include <QFont>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <cstdio>
#include <memory>

#include "editor/editor_window.h"
#include "editor/map_draft.h"
#include "mapdata/file_access.h"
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
  // Drafts live where the user's work outlasts the program: in a page the browser's
  // storage, under the key the page holds for its tab and with the keys the site's
  // other open tabs hold (web/seite.js); on a desktop the user's data folder, under a
  // key of this run's.
#ifdef Q_OS_WASM
  const QString drafts = QString(BrowserStore) + "/entwuerfe";
  const QString key = qEnvironmentVariable("VADO_ENTWURF");
  const QStringList held = qEnvironmentVariable("VADO_ENTWUERFE_OFFEN").split(',', Qt::SkipEmptyParts);
#else
  const QString drafts =
    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/entwuerfe";
  QString key = QUuid::createUuid().toString(QUuid::Id128);
  const std::unique_ptr<QLockFile> lock = HoldDraftKey(drafts, key);
  // A run that cannot hold its key keeps no draft, rather than one that others take.
  if (!lock)
    key.clear();
  const QStringList held = HeldDraftKeys(drafts);
#endif
  if (!key.isEmpty()) {
    window.KeepDraftIn(DraftFile(drafts, key));
    // Asked once the window is shown and its loop runs, as any of its questions.
    if (const QString offered = OfferedDraft(drafts, key, held); !offered.isEmpty())
      QTimer::singleShot(0, &window, [&window, offered] { window.OfferDraft(offered); });
  }
  return RunEventLoop();
}
