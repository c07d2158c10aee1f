// The GUI tests' entry: one QApplication for all tests, on the tests' platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "test_platform.h"

int main(int argc, char* argv[])
{
  UseTestPlatform();
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
