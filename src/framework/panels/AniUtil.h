#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// A popup's card growing out of nothing and shrinking back into it.
class AniUtil {
 public:
  static void PopShow(Node& popBg, float duration);
  static void PopHide(Node& popBg, Callback<> callback, float duration);
};

}  // namespace kestrine
