// The editor's tests: one QApplication for all, on the tests' platform; German number
// forms.
#include <QApplication>
#include <gtest/gtest.h>

#include "test_platform.h"

#include "model/number_text.h"
#include "ui/picture_font.h"
#include "ui/system_locale.h"

int main(int argc, char* argv[])
{
  UseTestPlatform();
  DropLocaleNotice();
  QApplication application(argc, argv);
  LoadPictureFont();
  // A locale with the decimal comma, so that every number shown and typed shows which
  // separator it uses.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  SetDecimalSeparator(',');
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
