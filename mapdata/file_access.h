// Files named as the program spells them: "maps\index.txt" and "maps/" + name + ".ini"
// name the same folder. Names are UTF-8 inside the program and reach the file system in
// its own encoding (UTF-8 on Linux, UTF-16 on Windows), so every name can be opened.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
// In a page: the folder kept in the browser's storage, which the page mounts and the
// site's pages share. A write reaches the storage once it has finished.
inline constexpr const char* BrowserStore = "/store";
#endif

// The path for opening: "\" is a separator on Windows and becomes "/" elsewhere;
// messages keep the spelling.
std::filesystem::path NativePath(std::string_view spelled);

// The whole file, or nothing when it cannot be opened or read (missing, a directory,
// a name with a NUL in it).
std::optional<std::string> ReadFileBytes(std::string_view spelled);

// Creates or truncates the file and writes the bytes; false when that fails.
bool WriteFileBytes(std::string_view spelled, std::string_view bytes);

// The same through a new file beside it, renamed over the old one once it is whole, so
// that a full disk cannot leave the user's file cut short; false, with the old file as
// it was, when that fails.
bool ReplaceFileBytes(std::string_view spelled, std::string_view bytes);

// Removes the file; in a page the browser's storage forgets it too. True when it is gone,
// also when it was not there.
bool RemoveFile(std::string_view spelled);

// Files that belong together, such as a map's description and its picture: each new
// file is written beside its old one, and only once all are whole are they renamed over
// the old ones. Returns the path of the first that could not be written, with every old
// file as it was, or an empty text when all were.
struct TFileBytes {
  std::string spelled;
  std::string bytes;
};
std::string ReplaceFiles(const std::vector<TFileBytes>& files);
