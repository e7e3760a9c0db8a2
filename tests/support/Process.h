#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace kestrine {

/// Where the built programs are.
inline std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

/// Waits in real time; false if `patience` runs out first.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds patience = std::chrono::minutes(1)) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

/// A program that runs beside the test, and is stopped with it.
class Process {
 public:
  /// `command` is a line for the shell, run in `folder`.
  Process(const std::filesystem::path& folder, const std::string& command) {
    // The leak checker of this toolchain walks the thread-local blocks of GL drivers that have been unloaded at
    // quit, and crashes on them in some memory layouts. The programs' leaks are checked in-process instead.
    const std::string line = "cd '" + folder.string() + "' && export ASAN_OPTIONS=detect_leaks=0 && exec " + command;
    pid_ = fork();
    if (pid_ != 0) return;
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  /// A copy of this process, which must have no other thread, that does `work` and ends.
  explicit Process(const std::function<void()>& work) {
    pid_ = fork();
    if (pid_ != 0) return;
    try {
      work();
      _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      _exit(EXIT_FAILURE);
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Stop(SIGTERM); }

  /// The exit status, or as a shell has it 128 and the signal that ended the program.
  int Wait() {
    if (int raw = 0; !status_ && waitpid(pid_, &raw, 0) == pid_) {
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status_.value_or(-1);
  }

  int Stop(int signal) {
    if (!status_ && pid_ > 0) kill(pid_, signal);
    return Wait();
  }

 private:
  pid_t pid_ = 0;
  std::optional<int> status_;
};

}  // namespace kestrine
