// The platform of the GUI tests: on Linux the offscreen one unless another is named, since
// the tests drive real windows without a display; Windows always has its desktop.
#pragma once

#include <QtGlobal>

inline void UseTestPlatform()
{
#ifndef Q_OS_WIN
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}
