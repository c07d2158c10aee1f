/*
 * Sets up, feeds and finally clears one scratch folder per process, its path kept in a static
 * variable that the exit handler reads; a failed check aborts, which runs no exit handlers, so
 * that folder then stays on disk.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "decimal_separator.h"
#include "mapdata/file_access.h"

namespace {

std::filesystem::path folder;

void RemoveFolder()
{
  std::error_code ignored;
  // Leave the folder before deleting it, and swallow errors: an exception escaping an exit handler
  // would terminate.
  std::filesystem::current_path(folder.parent_path(), ignored);
  std::filesystem::remove_all(folder, ignored);
}

} // namespace

void EnterPrivateFolder()
{
  // mkdtemp writes the chosen name over the X's, hence the mutable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "vado-fuzz-XXXXXX").string();
  Require(mkdtemp(pattern.data()) != nullptr, "no private folder could be made");
  folder = pattern;
  std::filesystem::current_path(folder);
  std::atexit(RemoveFolder);
  std::filesystem::create_directory("maps");
}

std::string_view WriteInput(std::string_view path, const std::uint8_t* data, std::size_t size)
{
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Require(WriteFileBytes(path, bytes), "the input could not be written");
  return bytes;
}

void ForEachSeparator(const std::function<void(char separator)>& check)
{
  for (char separator : {'.', ','}) {
    const TSeparator guard(separator);
    check(separator);
  }
}

void Require(bool condition, std::string_view what)
{
  if (condition)
    return;
  std::fprintf(stderr, "broken invariant: %.*s\n", int(what.size()), what.data());
  std::abort();
}
