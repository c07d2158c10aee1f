/*
 * Fits number text to the user's locale and filters one Qt message, through two independent
 * functions.
 */
#include "ui/system_locale.h"

#include <QLocale>
#include <QtGlobal>

#include "model/number_text.h"

void UseSystemDecimalSeparator()
{
  const QString point = QLocale::system().decimalPoint();
  // "," (0x2C) passes; the Arabic separator U+066B is not below 0x80, so "." is set.
  const bool ascii = point.size() == 1 && point[0].unicode() < 0x80;
  SetDecimalSeparator(ascii ? char(point[0].unicode()) : '.');
}

namespace {

// DropLocaleNotice may run only once: a second call would store DropNotice here, which would then
// call itself endlessly.
QtMessageHandler handlerBefore = nullptr;

void DropNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  if (!message.startsWith(QLatin1String("Detected locale ")))
    handlerBefore(type, context, message);
}

} // namespace

void DropLocaleNotice()
{
  // Qt 6 returns its default handler when none was installed.
  handlerBefore = qInstallMessageHandler(DropNotice);
}
