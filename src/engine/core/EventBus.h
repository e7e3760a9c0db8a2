#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// What travels on an `EventBus`.
struct EventMessage {
  int id = 0;
};

/// Delivers numbered events, at once. An owner is registered for an id at most once.
class EventBus {
 public:
  /// The bus of the widgets and services; a manager may keep one of its own besides.
  static EventBus& Global();

  void Register(const Owner& owner, auto id, std::function<void(const EventMessage&)> handler) {
    signals_[static_cast<int>(id)].Replace(owner, std::move(handler));
  }
  void Unregister(const Owner& owner, auto id) { signals_[static_cast<int>(id)].Remove(owner); }
  void Send(auto id) { signals_[static_cast<int>(id)].Send({static_cast<int>(id)}); }

 private:
  std::map<int, Signal<const EventMessage&>> signals_;
};

/// Delivers messages by their class, at once. An owner is registered for a class at most once.
class TypedEventBus : public Singleton<TypedEventBus> {
 public:
  template <class Message>
  static void Register(const Owner& owner, std::function<void(const Message&)> handler) {
    SignalOf<Message>().Replace(owner, std::move(handler));
  }
  template <class Message>
  static void Unregister(const Owner& owner) {
    SignalOf<Message>().Remove(owner);
  }
  template <class Message>
  static void Send(const Message& message) {
    SignalOf<Message>().Send(message);
  }

 private:
  template <class Message>
  static Signal<const Message&>& SignalOf() {
    std::any& slot = Instance().signals_[typeid(Message)];
    if (!slot.has_value()) slot = Signal<const Message&>();
    return std::any_cast<Signal<const Message&>&>(slot);
  }

  std::map<std::type_index, std::any> signals_;
};

}  // namespace kestrine
