#pragma once

#include "engine/core/EventBus.h"
#include "engine/core/Manager.h"
#include "framework/core/GEvent.h"

namespace kestrine {

/// Base of the game's manager `T`. Its id is the first of the 3000 event ids that are its own.
template <class T, int Id>
class ManagerBase : public Singleton<T> {
 public:
  static constexpr int ManagerId = Id;
};

/// The SDK layer's names for a singleton. Like every other, it belongs to the scene and ends with it.
template <class T>
using OstraSingleton = Singleton<T>;
template <class T>
using OstraMonoSingleton = Singleton<T>;

/// Delivers an event, at once, to the panels that registered for it.
void SendEvent(GEvent event);

}  // namespace kestrine
