// The weights text: the weights of the store as INI text for the user to edit, the
// scratch file "temp.ini" it is applied through, and reading weights back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* ScratchPath = "temp.ini";

// "[Gewichte]", an empty line, then " w" + i + " = " + w_i in the "0.000" form.
std::vector<std::string> WeightsText();

// Writes the lines (UTF-8), each followed by CR LF, in Windows-1252 to "temp.ini";
// raises the file-create failure for "temp.ini" when that fails.
void SaveWeightsText(const std::vector<std::string>& lines);

// Sets the weight of sites 1..SiteCount from "Gewichte" / "w" + i of the file, 0 where
// missing or unreadable; nothing else of the store changes.
void ReadWeights(std::string_view path);
