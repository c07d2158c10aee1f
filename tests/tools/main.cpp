// The tests run with a QGuiApplication, which drawing text into a picture needs: on
// Linux on the offscreen platform, on Windows on its own; the picture font is the one the
// programs carry.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "ui/picture_font.h"
#include "ui/system_locale.h"

int main(int argc, char* argv[])
{
  testing::InitGoogleTest(&argc, argv);
#ifndef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  DropLocaleNotice();
  QGuiApplication application(argc, argv);
  LoadPictureFont();
  return RUN_ALL_TESTS();
}
