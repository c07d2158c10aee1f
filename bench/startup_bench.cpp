// Start-up of the program beside its two floors, the bare window and the toolkit floor:
// the time from process start to the first shown window and the peak resident memory,
// measured in alternating runs in the same working directory, and the instructions of
// one start of each under callgrind, which unlike times do not shift with the machine's
// load. Prints one CSV line per program with the medians and the instructions.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "scratch_run.h"

extern char** environ;

namespace {

constexpr int Rounds = 41;

struct TProgram {
  const char* name;
  const char* file;
  std::vector<double> shownMs, cpuMs, peakKiB;
  long long instructions = 0;
};

double Milliseconds(const timeval& t)
{
  return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

struct TRun {
  double shownMs;
  rusage usage;
};

// One start of the command: its standard output is a pipe on which the probe reports
// the shown window. False when it ended without showing one.
bool Spawn(const std::vector<std::string>& command, TRun& run)
{
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0)
    return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::vector<char*> argv;
  for (const std::string& word : command)
    argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  const auto started = std::chrono::steady_clock::now();
  pid_t pid;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  char first = 0;
  const bool shown = spawned == 0 && read(pipeEnds[0], &first, 1) == 1;
  const auto seen = std::chrono::steady_clock::now();
  close(pipeEnds[0]);
  if (spawned != 0)
    return false;

  int status;
  wait4(pid, &status, 0, &run.usage);
  run.shownMs = std::chrono::duration<double, std::milli>(seen - started).count();
  return shown;
}

bool Start(TProgram& program)
{
  TRun run;
  if (!Spawn({program.file}, run))
    return false;
  program.shownMs.push_back(run.shownMs);
  program.cpuMs.push_back(Milliseconds(run.usage.ru_utime) + Milliseconds(run.usage.ru_stime));
  program.peakKiB.push_back(double(run.usage.ru_maxrss));
  return true;
}

// The instructions of one start under callgrind, from the totals of its profile, which
// stays in the folder for callgrind_annotate.
bool Count(TProgram& program, const std::filesystem::path& folder)
{
  const std::string profile = (folder / (std::string(program.name) + ".callgrind")).string();
  TRun run;
  if (!Spawn({"valgrind", "--tool=callgrind", "--quiet", "--callgrind-out-file=" + profile,
              program.file},
             run))
    return false;
  std::ifstream lines(profile);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("totals: ", 0) == 0)
      program.instructions = std::stoll(line.substr(8));
  return program.instructions > 0;
}

double Median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main()
{
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_PLUGIN_PATH", PROBE_PLUGIN_PATH, 1);
  setenv("QT_QPA_GENERIC_PLUGINS", "vadoprobe", 1);
  const std::filesystem::path started = std::filesystem::current_path();
  const TScratchRun run;
  std::vector<TProgram> programs = {
    {"bare_window", BARE_WINDOW_FILE, {}, {}, {}},
    {"toolkit_floor", TOOLKIT_FLOOR_FILE, {}, {}, {}},
    {"vadoredizavoz", PROGRAM_FILE, {}, {}, {}},
  };
  // The first round warms the file cache and is not counted; each round starts with
  // another program so that none always follows the same one.
  for (int round = 0; round <= Rounds; ++round)
    for (std::size_t k = 0; k < programs.size(); ++k) {
      TProgram& program = programs[(round + k) % programs.size()];
      if (!Start(program)) {
        std::fprintf(stderr, "%s: no window was shown\n", program.file);
        return 1;
      }
      if (round == 0) {
        program.shownMs.clear();
        program.cpuMs.clear();
        program.peakKiB.clear();
      }
    }
  for (TProgram& program : programs)
    if (!Count(program, started)) {
      std::fprintf(stderr, "%s: no instructions counted under valgrind\n", program.file);
      return 1;
    }
  std::printf("name,shown_ms,cpu_ms,peak_kib,instructions\n");
  for (const TProgram& program : programs)
    std::printf("%s,%.2f,%.2f,%.0f,%lld\n", program.name, Median(program.shownMs),
                Median(program.cpuMs), Median(program.peakKiB), program.instructions);
  return 0;
}
