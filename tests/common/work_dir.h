// A fresh working directory for one test: created under the system's temp folder,
// made current, and removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "mapdata/file_access.h"

class TWorkDir {
public:
  TWorkDir()
  {
    // A random name, tried until one is free, so that tests running at once never share.
    std::random_device random;
    do {
      path_ = std::filesystem::temp_directory_path() / ("vado-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~TWorkDir()
  {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TWorkDir(const TWorkDir&) = delete;
  TWorkDir& operator=(const TWorkDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes the bytes to a file below the directory, creating its folders. The name is
  // UTF-8 and spelled as the program spells names.
  void Write(std::string_view relative, const std::string& bytes) const
  {
    const std::filesystem::path file = path_ / NativePath(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
