// Reading a full map description and the weights text round trip.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "full_map.h"
#include "mapdata/file_access.h"
#include "mapdata/weights_text.h"

namespace {

// A scratch working directory for the files the paths read and write, made current
// for each benchmark and removed when the program ends.
void EnterScratchDirectory()
{
  static const struct TScratchDirectory {
    std::filesystem::path path;
    TScratchDirectory()
    {
      std::string pattern = (std::filesystem::temp_directory_path() / "vado-bench-XXXXXX").string();
      path = mkdtemp(pattern.data());
    }
    ~TScratchDirectory()
    {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } dir;
  std::filesystem::current_path(dir.path);
  std::filesystem::create_directories("maps");
}

void BM_ReadMapFileFull(benchmark::State& state)
{
  EnterScratchDirectory();
  WriteFileBytes("maps/full.ini", FullMapText());
  for (auto _ : state) {
    ResetProblem();
    ReadMapFile("full");
  }
}
BENCHMARK(BM_ReadMapFileFull)->Unit(benchmark::kMicrosecond);

void BM_WeightsRoundTrip255(benchmark::State& state)
{
  EnterScratchDirectory();
  FillFullProblem();
  for (auto _ : state) {
    SaveWeightsText(WeightsText());
    ReadWeights(".\\temp.ini");
  }
}
BENCHMARK(BM_WeightsRoundTrip255)->Unit(benchmark::kMicrosecond);

} // namespace
