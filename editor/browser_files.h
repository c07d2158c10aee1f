// Files in the browser, where a page names no file of the user's machine: a chosen file
// arrives as bytes and is opened from a copy in the page's folder, and what is saved
// there leaves as a download, alone or with others in a ZIP.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "mapdata/file_access.h"

// The page's folder, where the copies lie.
inline constexpr const char* PageFolder = "/work";

// Writes the bytes of the file the user chose as a file of its name in the page's
// folder and returns its path; raises the file-create failure when that fails.
QString PageCopy(const QString& chosenName, const QByteArray& bytes);

// Hands the file of the page's folder to the browser, which downloads it under its name;
// raises the file-open failure when it cannot be read.
void OfferDownload(const QString& path);

// Hands the files to the browser as one ZIP, downloaded under the name, each under its
// path in the ZIP.
void OfferZipDownload(const QString& zipName, const std::vector<TFileBytes>& files);
