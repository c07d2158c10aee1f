// Reading a full map description and the weights text round trip.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "full_map.h"
#include "mapdata/file_access.h"
#include "mapdata/weights_text.h"

namespace {

// A scratch working directory for the files the paths read and write.
void EnterScratchDirectory()
{
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vado-bench-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  std::filesystem::current_path(dir);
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
