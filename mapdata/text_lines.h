// The line rules of the program's text files (the catalogue, map descriptions,
// "temp.ini"): CR LF, LF and CR each end a line, and a final line end adds no line.
#pragma once

#include <string_view>
#include <vector>

// The lines of the bytes in file order, empty ones included, without their ends.
std::vector<std::string_view> SplitLines(std::string_view bytes);
