#include "editor/program_start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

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

// A page cannot start a program; the browser's program is a page of its own.
bool StartProgramIn(const QString& folder)
{
#if QT_CONFIG(process)
  const QString program = ProgramFile(QCoreApplication::applicationDirPath());
  return !program.isEmpty() && QProcess::startDetached(program, {}, folder);
#else
  Q_UNUSED(folder);
  return false;
#endif
}
