#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

namespace kestrine {

/// A fixed key of the preference store. Each one is a constant of the program, and enrols itself to be seeded.
class PreferenceKey {
 public:
  PreferenceKey(const PreferenceKey&) = delete;
  PreferenceKey& operator=(const PreferenceKey&) = delete;

  std::string_view Key() const { return key_; }

  /// Gives every key that has a start value, and is missing from the store, that value.
  static void SeedMissing();

 protected:
  explicit PreferenceKey(std::string_view key);
  ~PreferenceKey() = default;

 private:
  virtual void Seed() const = 0;

  std::string_view key_;
};

/// A stored value, with no copy in memory: `Coin()` reads it, `Coin.Set(5)` and `Coin.Add(1)` write it.
template <class T>
class Preference final : public PreferenceKey {
 public:
  explicit Preference(std::string_view key);
  Preference(std::string_view key, T start);

  T operator()() const;
  void Set(const T& value) const;
  /// Stops at the ends of the range of an int.
  void Add(int amount) const requires std::same_as<T, int>;

 private:
  void Seed() const override;

  std::optional<T> start_;
};

/// How the debug log follows a stored date.
struct DateLog {
  /// Each is followed by the date. With none, nothing is logged.
  std::string_view onRead, onWrite;
  std::string_view readFormat = "%F %I:%M:%S";
  std::string_view onReadEmpty;
  /// With a tag the lines go through `OstraLog`.
  std::string_view tag;
};

/// A stored date and time, to the second. It starts as empty text, which like any other that is not a date reads as
/// `kMinDate`.
class DatePreference final : public PreferenceKey {
 public:
  enum class Start { Empty, Missing };

  explicit DatePreference(std::string_view key, DateLog log = {}, Start start = Start::Empty);

  DateTime operator()() const;
  void Set(DateTime value) const;

 private:
  void Seed() const override;
  void Trace(std::string_view words, std::string_view date) const;

  DateLog log_;
  Start start_;
};

}  // namespace kestrine
