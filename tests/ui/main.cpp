// The GUI tests' entry: one QApplication for all tests, on Linux on the offscreen
// platform unless another is named, since the tests drive real windows without a
// display; Windows always has its desktop.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
#ifndef Q_OS_WIN
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
