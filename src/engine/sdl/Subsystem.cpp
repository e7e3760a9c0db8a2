/*
 * Guards that act for as long as they stand: one starts and stops a part of SDL, one pauses the
 * leak checker, and one also sends standard error to nowhere. `DriverCall` covers the start of a
 * subsystem, but not its end.
 */
#include "engine/sdl/Subsystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace kestrine::sdl {

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag) {
  // Leaves SIGINT and SIGTERM to the program's own handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const DriverCall call;
  started_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (started_) SDL_QuitSubSystem(flag_);
}

#ifdef __SANITIZE_ADDRESS__
DriverAllocations::DriverAllocations() { __lsan_disable(); }
DriverAllocations::~DriverAllocations() { __lsan_enable(); }
#else
DriverAllocations::DriverAllocations() = default;
DriverAllocations::~DriverAllocations() = default;
#endif

// Keeps a copy of standard error to restore later. It is -1 when there is none, and then nothing
// is redirected or restored.
DriverCall::DriverCall() : standardError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
    if (standardError_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
}

DriverCall::~DriverCall() {
  if (standardError_ < 0) return;
  dup2(standardError_, STDERR_FILENO);
  close(standardError_);
}

}  // namespace kestrine::sdl
