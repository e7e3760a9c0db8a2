#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>

#include <fmt/format.h>

namespace kestrine {

/// The running scene's log. Any thread may write to it.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  /// Without a sink the lines go to standard error.
  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  static bool Enabled();
  static void SetEnabled(bool enabled);

  /// A debug line, written only while the log is enabled.
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled()) Write(fmt::format(format, std::forward<Args>(args)...));
  }

  /// A failure that somebody looking after the game should hear of, such as a save that could not be written.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write("Error: " + fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  static void Write(std::string_view line);

  Sink sink_;
  std::mutex mutex_;
  std::atomic<bool> enabled_ = false;
};

}  // namespace kestrine
