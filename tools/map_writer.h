// Writing a built map: the description "NAME.ini" as the program reads it, every number
// in the locale-free form, in Windows-1252 with CR LF, and the picture "NAME.bmp".
#pragma once

#include <string>
#include <string_view>

#include "tools/map_builder.h"
#include "tools/map_source.h"

// The sections "Orte", "Gewichte" and "Schnittpunkte" with the keys the program reads.
std::string DescriptionText(const TMapSource& source, const TBuiltMap& map);

// Writes outDir/NAME.ini and outDir/NAME.bmp, raising the file-create failure for the
// first that cannot be written.
void WriteMap(const TMapSource& source, const TBuiltMap& map, std::string_view outDir);
