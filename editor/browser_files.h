// Files in the browser, where a page names no file of the user's machine: a chosen file
// arrives as bytes and is opened from a copy in the page's folder, and what is saved
// there leaves as a download, alone or with others in a ZIP.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The page's folder, where the copies lie.
inline constexpr const char* PageFolder = "/work";

// Writes the bytes of the file the user chose as a file of its name in the page's
// folder and returns its path; raises the file-create failure when that fails.
QString PageCopy(const QString& chosenName, const QByteArray& bytes);

// Hands the file of the page's folder to the browser, which downloads it under its name;
// raises the file-open failure when it cannot be read.
void OfferDownload(const QString& path);

// Hands the files below the folder to the browser as one ZIP, downloaded under the name,
// each file under its path below the folder; raises the file-open failure for the first
// that cannot be read.
void OfferZipDownload(const QString& zipName, const QString& folder, const QStringList& paths);
