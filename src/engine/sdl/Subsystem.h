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

/// Stands around calls into the system's drivers, which never free some of what they set up. A leak check would lay
/// that at the game's door, and cannot be told their names because they are unloaded by then.
class DriverAllocations {
 public:
  DriverAllocations();
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
  ~DriverAllocations();  // NOLINT(performance-trivially-destructible): it is not under the leak checker
};

/// Stands around calls that probe the system's drivers, which complain on standard error of every absent device.
class DriverCall {
 public:
  DriverCall();
  DriverCall(const DriverCall&) = delete;
  DriverCall& operator=(const DriverCall&) = delete;
  ~DriverCall();

 private:
  DriverAllocations allocations_;
  int standardError_;
};

}  // namespace kestrine::sdl
