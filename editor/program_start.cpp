#include "editor/program_start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#ifdef Q_OS_WASM
#include <emscripten/val.h>

#include "mapdata/file_access.h"
#endif

QString ProgramFile(const QString& here)
{
#ifdef Q_OS_WIN
  // On Windows both programs lie in one folder, installed as in the build.
  const QStringList candidates = {here + "/vadoredizavoz.exe"};
#else
  // The installed command of that name is a launcher that starts the program in the
  // user's data folder, not in the folder chosen here.
  const QStringList candidates = {here + "/../libexec/vadoredizavoz/vadoredizavoz",
                                  here + "/vadoredizavoz"};
#endif
  for (const QString& candidate : candidates) {
    const QFileInfo file(candidate);
    if (file.isFile() && file.isExecutable())
      return file.canonicalFilePath();
  }
  return {};
}

bool StartProgramIn(const QString& folder)
{
#ifdef Q_OS_WASM
  // The browser's program is a page of its own, beside this one, and takes the maps in
  // the browser's storage at its start. A blocked pop-up opens no window.
  if (folder != BrowserStore)
    return false;
  const emscripten::val window = emscripten::val::global("window");
  return !window.call<emscripten::val>("open", std::string("vadoredizavoz.html")).isNull();
#else
  const QString program = ProgramFile(QCoreApplication::applicationDirPath());
  return !program.isEmpty() && QProcess::startDetached(program, {}, folder);
#endif
}
