#include "editor/browser_files.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
// Qt's own ZIP writer (in Qt 6.8 part of Core): a well-kept one already in the page.
#include <QtCore/private/qzipwriter_p.h>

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

void OfferZipDownload(const QString& zipName, const std::vector<TFileBytes>& files)
{
  QBuffer zip;
  zip.open(QIODevice::WriteOnly);
  QZipWriter writer(&zip);
  for (const TFileBytes& file : files)
    writer.addFile(QString::fromStdString(file.spelled), QByteArray::fromStdString(file.bytes));
  writer.close();
  QFileDialog::saveFileContent(zip.data(), zipName);
}
