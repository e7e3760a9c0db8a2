#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace kestrine {

/// Anything that can own delays, tweens, routines, subscriptions and callbacks, or be held by a `Ref`.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *self_ = nullptr; }

  /// True from the moment the object is told to go until it has gone. Nothing that it owns runs any more.
  virtual bool IsEnding() const { return false; }

 protected:
  /// Lets every `Owner` and `Ref` made so far read as if the object had gone.
  void Disown() {
    *self_ = nullptr;
    self_ = std::make_shared<const Object*>(this);
  }

 private:
  friend class Owner;
  std::shared_ptr<const Object*> self_ = std::make_shared<const Object*>(this);
};

/// Names the object that a piece of pending work ends with; pass `this`. Any thread may copy one, and only the main
/// thread may ask it anything.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object) : self_(object ? object->self_ : nullptr) {}
  Owner(const Object& object) : self_(object.self_) {}

  bool Exists() const { return self_ && *self_; }
  bool Alive() const { return Exists() && !(*self_)->IsEnding(); }
  bool operator==(const Owner&) const = default;

 private:
  std::shared_ptr<const Object*> self_;
};

/// An owner for work that may have to end before its object does, such as the timers of one level.
class Scope final : public Object {
 public:
  explicit Scope(Owner parent) : parent_(std::move(parent)) {}

  /// Ends everything that the scope owns; it can then own new work.
  void Reset() { Disown(); }
  bool IsEnding() const override { return !parent_.Alive(); }

 private:
  Owner parent_;
};

/// A handle that reads as empty once its object has gone. Following an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), life_(object) {}
  Ref(T& object) : Ref(&object) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.Exists() ? object_ : nullptr; }
  explicit operator bool() const { return life_.Exists(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_.Exists()) throw std::logic_error("an empty Ref was followed");
    return *object_;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* object_ = nullptr;
  Owner life_;
};

}  // namespace kestrine
