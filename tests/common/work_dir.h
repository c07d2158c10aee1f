// A fresh working directory for one test: created under the system's temp folder,
// made current, and removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

class TWorkDir {
public:
  TWorkDir()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "vado-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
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

  // Writes the bytes to a file below the directory, creating its folders.
  void Write(const std::filesystem::path& relative, const std::string& bytes) const
  {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
