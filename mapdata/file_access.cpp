#include "mapdata/file_access.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#ifdef _WIN32
#include <windows.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

using TFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

TFile Open(std::string_view spelled, const char* mode)
{
  // No file has a name with a NUL in it; the system would open the one named up to it.
  if (spelled.find('\0') != std::string_view::npos)
    return TFile(nullptr, &std::fclose);
#ifdef _WIN32
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return TFile(_wfopen(NativePath(spelled).c_str(), wideMode.c_str()), &std::fclose);
#else
  return TFile(std::fopen(NativePath(spelled).c_str(), mode), &std::fclose);
#endif
}

// In a page the folder lives in memory; the page keeps what a user's work lives in (the
// weights last applied, the maps the editor exported, its draft) in the browser's
// storage, and is told of each file once its write has finished ("keepFile") and of each
// removed ("forgetFile"). A program without a page has no such keeper.
void TellBrowser([[maybe_unused]] const char* hook, [[maybe_unused]] std::string_view spelled)
{
#ifdef __EMSCRIPTEN__
  const std::string path = NativePath(spelled).string();
  EM_ASM({
    const hook = Module[UTF8ToString($0)];
    if (hook)
      hook(UTF8ToString($1));
  }, hook, path.c_str());
#endif
}

bool WriteBytes(std::string_view spelled, std::string_view bytes)
{
  TFile file = Open(spelled, "wb");
  if (!file)
    return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  const bool closed = std::fclose(file.release()) == 0;
  return closed && written;
}

} // namespace

#ifdef _WIN32
// Bytes that are not UTF-8 (a name from a console in the ANSI code page) become U+FFFD
// and name no file, rather than stop the conversion.
std::filesystem::path NativePath(std::string_view spelled)
{
  const int size = static_cast<int>(spelled.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, spelled.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, spelled.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}
#else
std::filesystem::path NativePath(std::string_view spelled)
{
  std::string path(spelled);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}
#endif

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
  const bool written = WriteBytes(spelled, bytes);
  if (written)
    TellBrowser("keepFile", spelled);
  return written;
}

bool RemoveFile(std::string_view spelled)
{
  std::error_code failed;
  std::filesystem::remove(NativePath(spelled), failed);
  if (failed)
    return false;
  TellBrowser("forgetFile", spelled);
  return true;
}

bool ReplaceFileBytes(std::string_view spelled, std::string_view bytes)
{
  return ReplaceFiles({{std::string(spelled), std::string(bytes)}}).empty();
}

std::string ReplaceFiles(const std::vector<TFileBytes>& files)
{
  const auto fresh = [](const TFileBytes& file) { return NativePath(file.spelled + ".neu"); };
  std::error_code ignored;
  const auto removeFresh = [&] {
    for (const TFileBytes& file : files)
      std::filesystem::remove(fresh(file), ignored);
  };
  for (const TFileBytes& file : files)
    if (!WriteBytes(file.spelled + ".neu", file.bytes)) {
      removeFresh();
      return file.spelled;
    }
  for (const TFileBytes& file : files) {
    std::error_code failed;
    std::filesystem::rename(fresh(file), NativePath(file.spelled), failed);
    if (failed) {
      removeFresh();
      return file.spelled;
    }
  }
  for (const TFileBytes& file : files)
    TellBrowser("keepFile", file.spelled);
  return "";
}
