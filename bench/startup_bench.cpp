// Start-up of the program beside its two floors, the bare window and the toolkit floor:
// the time from process start to the first shown window and the peak resident memory,
// measured in alternating runs in the same working directory. Prints one CSV line per
// program with the medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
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
};

double Milliseconds(const timeval& t)
{
  return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

// One start: the program's standard output is a pipe on which the probe reports the
// shown window. False when the program ended without showing one.
bool Start(TProgram& program)
{
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0)
    return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  char* const argv[] = {const_cast<char*>(program.file), nullptr};

  const auto started = std::chrono::steady_clock::now();
  pid_t pid;
  const int spawned = posix_spawn(&pid, program.file, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  char first = 0;
  const bool shown = spawned == 0 && read(pipeEnds[0], &first, 1) == 1;
  const auto seen = std::chrono::steady_clock::now();
  close(pipeEnds[0]);
  if (spawned != 0)
    return false;

  int status;
  rusage usage;
  wait4(pid, &status, 0, &usage);
  if (!shown)
    return false;
  program.shownMs.push_back(std::chrono::duration<double, std::milli>(seen - started).count());
  program.cpuMs.push_back(Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime));
  program.peakKiB.push_back(double(usage.ru_maxrss));
  return true;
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
  std::printf("name,shown_ms,cpu_ms,peak_kib\n");
  for (const TProgram& program : programs)
    std::printf("%s,%.2f,%.2f,%.0f\n", program.name, Median(program.shownMs),
                Median(program.cpuMs), Median(program.peakKiB));
  return 0;
}
