#include "mapdata/file_access.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

using TFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

TFile Open(std::string_view spelled, const char* mode)
{
  // No file has a name with a NUL in it; the system would open the one named up to it.
  if (spelled.find('\0') != std::string_view::npos)
    return TFile(nullptr, &std::fclose);
  return TFile(std::fopen(NativePath(spelled).c_str(), mode), &std::fclose);
}

} // namespace

std::string NativePath(std::string_view spelled)
{
  std::string path(spelled);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::optional<std::string> ReadFileBytes(std::string_view spelled)
{
  TFile file = Open(spelled, "rb");
  if (!file)
    return std::nullopt;
  // Grown chunk by chunk, a picture's bytes would be copied and paged in several times
  // over; the size is only a hint, the reading below still ends at the file's end.
  std::string bytes;
  std::error_code noSize;
  const std::uintmax_t size = std::filesystem::file_size(NativePath(spelled), noSize);
  if (!noSize)
    bytes.reserve(size);
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
    bytes.append(buffer, n);
  // Reading a directory opens fine and fails here.
  if (std::ferror(file.get()))
    return std::nullopt;
  return bytes;
}

bool WriteFileBytes(std::string_view spelled, std::string_view bytes)
{
  TFile file = Open(spelled, "wb");
  if (!file)
    return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  return std::fclose(file.release()) == 0 && written;
}

bool ReplaceFileBytes(std::string_view spelled, std::string_view bytes)
{
  const std::string fresh = std::string(spelled) + ".neu";
  std::error_code failed;
  if (WriteFileBytes(fresh, bytes)) {
    std::filesystem::rename(NativePath(fresh), NativePath(spelled), failed);
    if (!failed)
      return true;
  }
  std::filesystem::remove(NativePath(fresh), failed);
  return false;
}
