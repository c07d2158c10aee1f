/*
 * Checks the texts a map is exported under, writes the map into a folder and, in a page, packs it
 * for download. ExportMap enters the name in the catalogue last, so that a failure before that
 * leaves no entry for a map that is not there. OfferExportZip reads the map's files back from the
 * folder, so they must have been written first.
 */
#include "editor/map_export.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#ifdef Q_OS_WASM
#include "editor/browser_files.h"
#endif
#include "mapdata/catalogue.h"
#include "mapdata/cp1252.h"
#include "mapdata/file_access.h"
#include "model/failure.h"
#include "tools/map_picture.h"
#include "tools/map_writer.h"
#include "ui/builtin_pictures.h"

namespace {

bool InCp1252(QChar c)
{
  // The conversion gives "?" for what it cannot write, so a real "?" has to be let through before
  // the comparison.
  return c == '?' || Utf8ToCp1252(QString(c).toStdString()) != "?";
}

} // namespace

QString MapNameFault(const QString& name)
{
  if (name.isEmpty())
    return "Der Kartenname fehlt.";
  if (name.size() > qsizetype(MaxMapNameLength))
    return QString("Der Kartenname „%1“ hat %2 Zeichen; die Kartenauswahl des Programms "
                   "nimmt höchstens %3 an.")
      .arg(name).arg(name.size()).arg(MaxMapNameLength);
  for (QChar c : name) {
    // "ß" passes, while "ł" is a letter but not in Windows-1252. Digits are compared by range
    // because QChar::isDigit would also take those of other scripts.
    if (!((c.isLetter() && InCp1252(c)) || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return QString("%1 ist im Kartennamen nicht erlaubt: nur Buchstaben, Ziffern, „_“ "
                     "und „-“, damit sich der Name in der Kartenauswahl tippen lässt.")
        .arg(c.isSpace() ? QString("Das Leerzeichen") : QString("Das Zeichen „%1“").arg(c));
  }
  return {};
}

QString TitleCharacterFault(const QString& title)
{
  for (QChar c : title)
    if (!InCp1252(c))
      return QString("Das Zeichen „%1“ lässt sich im Titel nicht speichern, die Karten sind in "
                     "Windows-1252 geschrieben; der alte Titel bleibt.")
        .arg(c);
  return {};
}

bool MapExists(const std::string& folder, const std::string& name)
{
  const std::string stem = folder + "/maps/" + name;
  std::error_code ignored;
  // Either file is enough. With the error code exists does not throw, and a path that cannot be
  // examined counts as absent.
  return std::filesystem::exists(NativePath(stem + ".ini"), ignored) ||
         std::filesystem::exists(NativePath(stem + ".bmp"), ignored);
}

void ExportMap(const TMapSource& source, const TBuiltMap& map, const std::string& folder)
{
  const std::string maps = folder + "/maps";
  std::error_code failed;
  // A folder that is already there is no error.
  std::filesystem::create_directories(NativePath(maps), failed);
  if (failed)
    throw FileCreateError(maps);
  WriteMap(source, map, maps);
  // The program shows these before a map is chosen, and cannot start without them.
  for (const auto& [name, picture] :
       {std::pair{"/000.bmp", &StartPicture}, {"/cursor.bmp", &BuiltInPin}})
    if (!std::filesystem::exists(NativePath(folder + name), failed))
      SavePicture(picture(), folder + name);
  AddToCatalogue(folder, source.name);
}

#ifdef Q_OS_WASM
void OfferExportZip(const std::string& folder, const std::string& name)
{
  const auto read = [](const std::string& path) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
      throw FileOpenError(path);
    return *bytes;
  };
  // The page's own catalogue is the shipped one.
  const std::string shipped = read(std::string(PageFolder) + "/maps/index.txt");
  // The catalogue is built from the shipped one and not from the folder's, which may list other
  // exported maps that the archive does not hold.
  OfferZipDownload(QString::fromStdString(name) + ".zip",
                   {{"maps/" + name + ".ini", read(folder + "/maps/" + name + ".ini")},
                    {"maps/" + name + ".bmp", read(folder + "/maps/" + name + ".bmp")},
                    {"maps/index.txt", CatalogueWithName(shipped, name)}});
}
#endif

QString MapFolderName(const QString& folder)
{
#ifdef Q_OS_WASM
  if (folder == BrowserStore)
    return "Speicher dieses Browsers";
#endif
  return "Kartenordner " + folder;
}

QString DefaultMapFolder()
{
#ifdef Q_OS_WASM
  // The page's own folder is gone with the page; the program's page reads the storage.
  return BrowserStore;
#else
  const QString installed =
    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vadoredizavoz";
  // Without the installed folder nothing is created here; the current folder is taken instead.
  return QDir(installed).exists() ? installed : QDir::currentPath();
#endif
}
