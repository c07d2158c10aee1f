// The files the editor opens and saves: a map source as mapmaker build reads it, or a
// built map "maps/NAME.ini" as the program reads it.
#pragma once

#include <string>

#include "tools/map_source.h"

// A map is told by its form: both kinds have the sites in [Orte]; a built map has its
// candidates in [Schnittpunkte] too, and the program's reader takes its sites, gauges
// and weights (the candidates are left out, to be computed again), titled with its name;
// a source has none, and is read with the source's refusals but that of a missing
// title. Raises a TFailure when the file cannot be read, is no map, or the source is
// refused.
struct TOpenedMap {
  TMapSource source;
  bool isSource;  // saving writes back to it; a built map is saved as a source elsewhere
};
TOpenedMap OpenMap(const std::string& path);

// Writes the source text in place of the file, which stays as it was when that fails
// (raising the file-create failure).
void SaveSource(const TMapSource& source, const std::string& path);
