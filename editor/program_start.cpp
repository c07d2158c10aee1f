#include "editor/program_start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

QString ProgramFile()
{
  const QString here = QCoreApplication::applicationDirPath();
  // The installed command of that name is a launcher that starts the program in the
  // user's data folder, not in the folder chosen here.
  for (const QString& candidate : {here + "/../libexec/vadoredizavoz/vadoredizavoz",
                                   here + "/vadoredizavoz"}) {
    const QFileInfo file(candidate);
    if (file.isFile() && file.isExecutable())
      return file.canonicalFilePath();
  }
  return {};
}

bool StartProgramIn(const QString& folder)
{
  const QString program = ProgramFile();
  return !program.isEmpty() && QProcess::startDetached(program, {}, folder);
}
