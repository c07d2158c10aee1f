// The map catalogue "maps\index.txt": one map name per line, in Windows-1252.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* CataloguePath = "maps\\index.txt";

// Every line in file order, empty ones included, decoded to UTF-8; CR LF, LF and CR
// end a line and a final line end adds no entry. A file that cannot be read raises
// the file-open failure for "maps\index.txt".
std::vector<std::string> ReadCatalogue();

// The same line rules on bytes already read.
std::vector<std::string> SplitLines(std::string_view bytes);
