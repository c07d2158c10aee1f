// The map catalogue "maps\index.txt": one map name per line, in Windows-1252.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* CataloguePath = "maps\\index.txt";

// Every line in file order, empty ones included, by the line rules of SplitLines,
// decoded to UTF-8. A file that cannot be read raises the file-open failure for
// "maps\index.txt".
std::vector<std::string> ReadCatalogue();
