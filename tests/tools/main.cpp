// The tests run with a QGuiApplication, which drawing text into a picture needs: on
// Linux on the offscreen platform, on Windows on its own, which sees the system's fonts.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
  testing::InitGoogleTest(&argc, argv);
#ifndef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
