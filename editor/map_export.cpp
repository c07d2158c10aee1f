#include "editor/map_export.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include "mapdata/cp1252.h"
#include "mapdata/file_access.h"
#include "mapdata/text_lines.h"
#include "model/failure.h"
#include "tools/map_picture.h"
#include "tools/map_writer.h"
#include "ui/builtin_pictures.h"

namespace {

bool InCp1252(QChar c)
{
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

std::string CatalogueWithName(const std::string& catalogue, const std::string& name)
{
  const std::string line = Utf8ToCp1252(name);
  for (std::string_view listed : SplitLines(catalogue))
    if (listed == line)
      return catalogue;
  std::string text = catalogue;
  if (!text.empty() && text.back() != '\n' && text.back() != '\r')
    text += "\r\n";
  return text + line + "\r\n";
}

bool MapExists(const std::string& folder, const std::string& name)
{
  const std::string stem = folder + "/maps/" + name;
  std::error_code ignored;
  return std::filesystem::exists(NativePath(stem + ".ini"), ignored) ||
         std::filesystem::exists(NativePath(stem + ".bmp"), ignored);
}

void ExportMap(const TMapSource& source, const TBuiltMap& map, const std::string& folder)
{
  const std::string maps = folder + "/maps";
  std::error_code failed;
  std::filesystem::create_directories(NativePath(maps), failed);
  if (failed)
    throw FileCreateError(maps);
  WriteMap(source, map, maps);
  // The program shows these before a map is chosen, and cannot start without them.
  for (const auto& [name, picture] :
       {std::pair{"/000.bmp", &StartPicture}, {"/cursor.bmp", &BuiltInPin}})
    if (!std::filesystem::exists(NativePath(folder + name), failed))
      SavePicture(picture(), folder + name);

  const std::string path = maps + "/index.txt";
  std::string catalogue;
  if (std::filesystem::exists(NativePath(path), failed)) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
      throw FileOpenError(path);
    catalogue = *bytes;
  }
  const std::string written = CatalogueWithName(catalogue, source.name);
  if (written != catalogue && !ReplaceFileBytes(path, written))
    throw FileCreateError(path);
}

QString DefaultMapFolder()
{
  const QString installed =
    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vadoredizavoz";
  return QDir(installed).exists() ? installed : QDir::currentPath();
}
