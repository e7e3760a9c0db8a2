/*
 * Routes the static log calls to the running scene's log.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/scene/Scene.h"

namespace kestrine {

bool Log::Enabled() { return Scene::Current().GetLog().enabled_; }

void Log::SetEnabled(bool enabled) { Scene::Current().GetLog().enabled_ = enabled; }

void Log::Write(std::string_view line) {
  Log& log = Scene::Current().GetLog();
  // Held while the sink runs, so lines arrive one at a time and a sink must not log.
  const std::lock_guard lock(log.mutex_);
  if (log.sink_) {
    log.sink_(line);
  } else {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  }
}

}  // namespace kestrine
