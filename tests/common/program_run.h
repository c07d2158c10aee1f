// Running another program from a test to its end. The end is waited for in the event
// loop rather than with waitForFinished: on Windows a process's end is reported by a
// callback of the system's thread pool that posts to the QProcess, and a QProcess
// destroyed before that event is delivered is written to after it is gone.
#pragma once

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

// Starts the process and returns once its finished signal has been delivered, or when it
// could not start, or after a minute (then it is killed and the run counts as failed).
// True when it ended by itself with the exit code 0.
inline bool RunToEnd(QProcess& process, const QString& program, const QStringList& arguments,
                     QIODevice::OpenMode mode = QIODevice::ReadWrite)
{
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart)
      loop.quit();
  });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  process.start(program, arguments, mode);
  loop.exec();
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
