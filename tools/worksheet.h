// The worksheet ("Arbeitsblatt") a teacher hands out: a PDF of two A4 pages, the task
// (the map with its sites and gauges, their table, the question and room to answer) and
// its solution (the map with everything, the listing and verdict as mapmaker show
// prints them, and the exact proof at the minimum). The map editor and mapmaker blatt
// both write it.
#pragma once

#include <string>
#include <string_view>

#include "tools/map_source.h"

// The PDF of the source's worksheet. The map is built from the sites as mapmaker build
// builds it (LoadSites, BuildMap, in the problem store) and evaluated as the program
// evaluates the built map; raises the first refusal of a map that cannot be built, a
// missing title's among them, and the objective's failures. Needs a QGuiApplication and
// the fonts of LoadPictureFont.
std::string WorksheetPdf(const TMapSource& source);

// Writes that PDF in place of the file (ReplaceFileBytes), whole or not at all; raises
// the refusal before anything is written, and the file-create failure.
void WriteWorksheet(const TMapSource& source, std::string_view path);
