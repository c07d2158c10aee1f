#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path folder;

void RemoveFolder()
{
  std::error_code ignored;
  std::filesystem::current_path(folder.parent_path(), ignored);
  std::filesystem::remove_all(folder, ignored);
}

} // namespace

void EnterPrivateFolder()
{
  std::string pattern = (std::filesystem::temp_directory_path() / "vado-fuzz-XXXXXX").string();
  Require(mkdtemp(pattern.data()) != nullptr, "no private folder could be made");
  folder = pattern;
  std::filesystem::current_path(folder);
  std::atexit(RemoveFolder);
}

void Require(bool condition, std::string_view what)
{
  if (condition)
    return;
  std::fprintf(stderr, "broken invariant: %.*s\n", int(what.size()), what.data());
  std::abort();
}
