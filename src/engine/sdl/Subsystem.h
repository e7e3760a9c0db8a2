#pragma once

#include <cstdint>

namespace kestrine::sdl {

/// Keeps a part of SDL running, if it starts.
class Subsystem {
 public:
  explicit Subsystem(std::uint32_t flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool Started() const { return started_; }

 private:
  std::uint32_t flag_;
  bool started_ = false;
};

/// Stands around calls that load or probe the system's drivers. They complain on standard error of every device that
/// is not there, and never free what they set up, which a leak check would lay at the game's door.
class DriverCall {
 public:
  DriverCall();
  DriverCall(const DriverCall&) = delete;
  DriverCall& operator=(const DriverCall&) = delete;
  ~DriverCall();

 private:
  int standardError_;
};

}  // namespace kestrine::sdl
