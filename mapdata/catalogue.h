// The map catalogue "maps\index.txt": one map name per line, in Windows-1252.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* CataloguePath = "maps\\index.txt";

// Every line in file order, empty ones included, by the line rules of SplitLines,
// decoded to UTF-8. A file that cannot be read raises the file-open failure for
// "maps\index.txt".
std::vector<std::string> ReadCatalogue();

// The catalogue's bytes with the name (Windows-1252) as a line of its own after them,
// unless a line already is the name. Existing bytes and line ends stay as they are; a
// last line without a line end gets CR LF.
std::string CatalogueWithName(const std::string& catalogue, const std::string& name);

// Adds the name (UTF-8) to the catalogue FOLDER/maps/index.txt by those rules, creating
// the catalogue where it is missing; one that lists the name already stays untouched.
// Raises the file-open or file-create failure for the catalogue.
void AddToCatalogue(const std::string& folder, const std::string& name);
