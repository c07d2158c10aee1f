// The GUI tests' entry: one QApplication for all tests, on the tests' platform, with the
// fonts the program carries.
#include <QApplication>
#include <gtest/gtest.h>

#include "test_platform.h"
#include "ui/picture_font.h"
#include "ui/system_locale.h"

int main(int argc, char* argv[])
{
  UseTestPlatform();
  DropLocaleNotice();
  QApplication application(argc, argv);
  LoadWindowFonts();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
