#include "folder_snapshot.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace {

std::string FileEntry(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string content = bytes.str();
  return "file of " + std::to_string(content.size()) + " bytes, hash " +
         std::to_string(std::hash<std::string>{}(content));
}

} // namespace

std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder)
{
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // UTF-8 on every system: a Windows name need not fit the ANSI code page.
    const std::u8string utf8 = entry.path().lexically_relative(folder).generic_u8string();
    const std::string name(utf8.begin(), utf8.end());
    // A link is not followed: "temp.ini" may be one that leads nowhere.
    const std::filesystem::file_status status = entry.symlink_status();
    if (std::filesystem::is_symlink(status))
      entries[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
    else if (std::filesystem::is_directory(status))
      entries[name] = "folder";
    else if (name != "temp.ini")
      entries[name] = FileEntry(entry.path());
  }
  return entries;
}
