/*
 * Wraps the shared bus in a manager, made on first use.
 */
#include "engine/core/EventBus.h"

namespace kestrine {
namespace {

struct GlobalBus : Singleton<GlobalBus> {
  EventBus bus;
};

}  // namespace

EventBus& EventBus::Global() { return GlobalBus::Instance().bus; }

}  // namespace kestrine
