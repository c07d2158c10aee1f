/*
 * Gives an application in a German locale a translator, so the QCoreApplication must exist before
 * the call.
 */
#include "ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void UseGermanQtTexts()
{
  if (QLocale().language() != QLocale::German)
    return;
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
  const QString folder = ":/translations";
#else
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
  // Owned by the application, since it must outlive this function: installTranslator keeps only
  // the pointer.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load("qtbase_de", folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}
