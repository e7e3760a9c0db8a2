#pragma once

#include <memory>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/motion/Playback.h"

namespace kestrine {

/// Holds the tweens that are in no sequence, and plays them, oldest first.
class TweenRunner : public Singleton<TweenRunner> {
 public:
  template <class Kind, class... Args>
  static Tween Start(Args&&... args) {
    const auto playback = std::make_shared<Kind>(std::forward<Args>(args)...);
    Instance().playbacks_.push_back(playback);
    return Tween(playback);
  }

  std::vector<Tween> Select(const std::function<bool(const Playback&)>& wanted) const;

  void OnFrame(Phase phase) override;

 private:
  std::vector<std::shared_ptr<Playback>> playbacks_;
};

}  // namespace kestrine
