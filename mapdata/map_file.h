// Reading a map description "maps/" + name + ".ini" into the problem store.
#pragma once

#include <string>
#include <string_view>

// "maps/" + name + ext, the name in UTF-8 as the file system takes it.
std::string MapPath(std::string_view name, std::string_view ext);

// Fills the counts and slots from the description; never fails, since every missing
// or malformed value reads as 0. The caller has reset the store.
void ReadMapFile(std::string_view name);
