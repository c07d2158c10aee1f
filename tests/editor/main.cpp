// The editor's tests: one QApplication for all, on Linux on the offscreen platform unless
// another is named, since they drive the real window without a display (Windows always
// has its desktop); German number forms.
#include <QApplication>
#include <gtest/gtest.h>

#include "model/number_text.h"

int main(int argc, char* argv[])
{
#ifndef Q_OS_WIN
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication application(argc, argv);
  // A locale with the decimal comma, so that every number shown and typed shows which
  // separator it uses.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  SetDecimalSeparator(',');
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
