// Reading a map description "maps/" + name + ".ini" into the program's store, or one at
// any path into a problem of the caller's.
#pragma once

#include <string>
#include <string_view>

#include "model/problem.h"

// "maps/" + name + ext, the name in UTF-8 as the file system takes it.
std::string MapPath(std::string_view name, std::string_view ext);

// prefix + i + suffix, the key of site or candidate i ("A3_gauge_x", "w12").
std::string IndexedKey(std::string_view prefix, int i, std::string_view suffix = {});

// Fills the counts and slots from the description; never fails, since every missing
// or malformed value reads as 0. The caller has reset the store.
void ReadMapFile(std::string_view name);
// The same from a description at any path into the problem, which the caller has reset.
void ReadMapDescription(TProblem& problem, std::string_view path);
