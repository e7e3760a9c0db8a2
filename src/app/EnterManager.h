#pragma once

#include "engine/core/Manager.h"

namespace kestrine {

/// The boot object: as it is made, it prepares the canvas and opens the loading screen.
class EnterManager : public Singleton<EnterManager> {
 public:
  EnterManager();

 private:
  /// The reference canvas, matched on its width on a tall screen and on its height otherwise.
  static void InitGUI();
};

}  // namespace kestrine
