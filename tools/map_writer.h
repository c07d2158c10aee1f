// Writing a map: its source as ReadMapSource reads it, and the built map's description
// "NAME.ini" as the program reads it and picture "NAME.bmp"; every number in the
// locale-free form, text in Windows-1252 with CR LF.
#pragma once

#include <string>
#include <string_view>

#include "tools/map_builder.h"
#include "tools/map_source.h"

// The section "Karte" with the title, then "Orte" and "Gewichte", then "Sperrgebiete"
// where the map has regions.
std::string SourceText(const TMapSource& source);

// The sections "Orte", "Gewichte" and "Schnittpunkte" with the keys the program reads,
// then "Sperrgebiete" with the keys of the source where the map has regions: the program
// reads no key of it, so it shows the map as any other, and the map tool's verbs and the
// editor, which read built maps, know the regions (ReadRegions).
std::string DescriptionText(const TMapSource& source, const TBuiltMap& map);

// Writes outDir/NAME.ini and outDir/NAME.bmp, both made before either is written and
// written together (ReplaceFiles), so that a failure leaves the old ones as they were;
// raises the file-create failure for the first that cannot be written.
void WriteMap(const TMapSource& source, const TBuiltMap& map, std::string_view outDir);
