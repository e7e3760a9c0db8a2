#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/Object.h"

namespace kestrine {

/// The steps of a frame, in order. Only the first and the last run while a full-screen overlay pauses the game.
enum class Phase {
  Outside,     ///< what stands for the world outside the game, such as an ad's countdown
  Dispatch,    ///< work queued for the main thread
  Update,      ///< right after the nodes' own updates
  Timers,      ///< delays, chains and routines
  Tweens,      ///< tweens and sequences
  EndOfFrame,  ///< routines that waited for it; destroyed nodes go right after
  Flush,       ///< what the frame wrote reaches the disk; also runs after a pause and a quit
};

/// Something the scene holds one of for the whole run.
class Manager : public Object {
 public:
  virtual void OnFrame(Phase) {}
  virtual void OnBackKey() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// Every manager hears this before the first is destroyed: the place to stop threads.
  virtual void OnShutDown() {}
};

namespace managers {

/// The running scene's manager of that type, or null.
Manager* Find(std::type_index type);
Manager& Add(std::type_index type, std::unique_ptr<Manager> manager);
[[noreturn]] void ThrowMissing(std::type_index type);

}  // namespace managers

/// Base of a manager `T` that is reached through `T::Instance()`, on the main thread only. One with a default
/// constructor is made on first use; an interface, or one that needs arguments, has to be `Provide`d first.
template <class T>
class Singleton : public Manager {
 public:
  static T* Find() { return static_cast<T*>(managers::Find(typeid(T))); }

  static T& Instance() {
    if (T* found = Find()) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide();
    } else {
      managers::ThrowMissing(typeid(T));
    }
  }

  template <class Implementation = T, class... Args>
  static Implementation& Provide(Args&&... args) {
    auto manager = std::make_unique<Implementation>(std::forward<Args>(args)...);
    return static_cast<Implementation&>(managers::Add(typeid(T), std::move(manager)));
  }

 protected:
  /// For a class that serves the interface `T` and has more to offer: the one in the scene, made on first use.
  template <class Implementation>
  static Implementation& Serving() {
    T* found = Find();
    return found ? dynamic_cast<Implementation&>(*found) : Provide<Implementation>();
  }
};

}  // namespace kestrine
