// The working directory of the window and start-up benchmarks: the full map with a
// 660 x 660 picture, the start picture, the pin and a catalogue that names the map.
#pragma once

#include <filesystem>

inline constexpr const char* FullMapName = "full";

// Creates the folder under the system's temp folder and makes it current; removes it
// with everything in it and returns to the previous folder when destroyed.
class TScratchRun {
public:
  TScratchRun();
  ~TScratchRun();
  TScratchRun(const TScratchRun&) = delete;
  TScratchRun& operator=(const TScratchRun&) = delete;

private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
