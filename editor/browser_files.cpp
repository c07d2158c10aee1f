#include "editor/browser_files.h"

#include <QFileDialog>
#include <QFileInfo>

#include "mapdata/file_access.h"
#include "model/failure.h"

QString PageCopy(const QString& chosenName, const QByteArray& bytes)
{
  // The browser gives the bare name; a path in it would lead out of the folder.
  const QString path = QString(PageFolder) + "/" + QFileInfo(chosenName).fileName();
  if (!WriteFileBytes(path.toStdString(), bytes.toStdString()))
    throw FileCreateError(path.toStdString());
  return path;
}

void OfferDownload(const QString& path)
{
  const auto bytes = ReadFileBytes(path.toStdString());
  if (!bytes)
    throw FileOpenError(path.toStdString());
  QFileDialog::saveFileContent(QByteArray::fromStdString(*bytes), QFileInfo(path).fileName());
}
