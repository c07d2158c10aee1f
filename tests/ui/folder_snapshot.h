// What a folder holds, entry by entry, so that a test can show a run of the program left
// every file as it was: "temp.ini" as a file is the one thing the program may write.
#pragma once

#include <filesystem>
#include <map>
#include <string>

// Every entry below the folder by its relative path: a folder, a link with its target,
// or a file with its size and a hash of its bytes. "temp.ini" is left out when it is a
// file; anything else there, a folder or a link, must stay as it was too.
std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder);
