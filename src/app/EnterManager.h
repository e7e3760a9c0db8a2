#pragma once

#include "engine/core/Manager.h"

namespace kestrine {

/// The boot object: as it is made, it prepares the canvas and opens the loading screen.
class EnterManager : public Singleton<EnterManager> {
 public:
  EnterManager();
};

}  // namespace kestrine
