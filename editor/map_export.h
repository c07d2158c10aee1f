// Taking a map into a map folder, the program's working directory: maps/NAME.ini and
// maps/NAME.bmp as mapmaker build writes them, and NAME in the catalogue maps/index.txt.
#pragma once

#include <QString>
#include <string>

#include "tools/map_builder.h"
#include "tools/map_source.h"

// Why the text cannot be a map's name, or empty: 1 to 8 letters, digits, "_" and "-",
// which can all be typed in the program's map chooser and written in Windows-1252.
QString MapNameFault(const QString& name);

// Why the text cannot be a map's title, or empty: a character the map files, written in
// Windows-1252, would turn into "?".
QString TitleCharacterFault(const QString& title);

// The folder's maps/ holds a description or a picture of that name.
bool MapExists(const std::string& folder, const std::string& name);

// Writes the map, then the catalogue, creating maps/ and the catalogue where they are
// missing, and the start picture 000.bmp and the pin cursor.bmp where they are missing,
// so that the program can run in the folder. Raises a TFailure naming the first file
// that cannot be read or written.
void ExportMap(const TMapSource& source, const TBuiltMap& map, const std::string& folder);

#ifdef Q_OS_WASM
// Hands the map the folder holds to the browser as NAME.zip, for the program on a
// computer: maps/NAME.ini, maps/NAME.bmp and maps/index.txt, the shipped catalogue with
// the map added, so that every map it lists is there after unpacking into the program's
// folder. Raises the file-open failure for a file that cannot be read.
void OfferExportZip(const std::string& folder, const std::string& name);
#endif

// How the texts name the folder: "Kartenordner FOLDER", and in a page the browser's
// storage as a user knows it.
QString MapFolderName(const QString& folder);

// The installed program's working folder where it exists, else the current folder; in a
// page the folder in the browser's storage.
QString DefaultMapFolder();
