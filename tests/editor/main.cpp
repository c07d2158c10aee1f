// The editor's tests: one QApplication for all, on the offscreen platform unless another
// is named, since they drive the real window without a display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
