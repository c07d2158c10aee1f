// The files the editor opens and saves: a map source as mapmaker build reads it, or a
// built map "maps/NAME.ini" as the program reads it.
#pragma once

#include <string>

#include "tools/map_source.h"

// A file with a title in [Karte] is a source and is read with the source's refusals;
// any other is a built map, whose sites, gauges and weights the program's reader takes
// (its candidates are left out, to be computed again), titled with its name. Raises a
// TFailure when the file cannot be read or the source is refused.
struct TOpenedMap {
  TMapSource source;
  bool isSource;  // saving writes back to it; a built map is saved as a source elsewhere
};
TOpenedMap OpenMap(const std::string& path);

// Writes the source text in place of the file, which stays as it was when that fails
// (raising the file-create failure).
void SaveSource(const TMapSource& source, const std::string& path);
