#include "ui/system_locale.h"

#include <QLocale>

#include "model/number_text.h"

void UseSystemDecimalSeparator()
{
  const QString point = QLocale::system().decimalPoint();
  const bool ascii = point.size() == 1 && point[0].unicode() < 0x80;
  SetDecimalSeparator(ascii ? char(point[0].unicode()) : '.');
}
