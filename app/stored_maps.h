// In the browser, the maps the editor's page exported into the browser's storage join
// the shipped ones in the program's page, as an export into the map folder does on the
// desktop.
#pragma once

// Copies each map the storage's catalogue lists, its description and picture, into the
// program's maps/ and adds its name to the catalogue there. A listed map whose files are
// missing or cannot be copied is left out; a catalogue that cannot be written raises its
// file failure.
void AddStoredMaps();
