/*
 * Holds the preferences in a map that is loaded once, and writes changes back in batches. Set
 * alters only the map and notes the key in unsaved_; the Flush phase of a frame then has Save pass
 * the noted keys to the PreferenceFile. When that fails the keys stay noted, and a countdown in
 * frames delays the next try. Encode and Decode translate between the C++ types and the three
 * kinds of stored value.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceFile.h"

namespace kestrine {
namespace {

using Value = Preferences::Value;

// After a failed save, 60 Flush phases only count down and the 61st tries again, unless a pause or
// quit resets the countdown.
constexpr int kFramesBetweenRetries = 60;

// Nothing is converted between kinds: a stored double that is asked for as an integer gives 0.
template <class Stored>
Stored As(const Value& value) {
  const Stored* stored = std::get_if<Stored>(&value);
  return stored ? *stored : Stored();
}

// Infinity and NaN become 0, and the rest is clamped before the cast: 3000000000 read as an int
// gives 2147483647. The lower bound is lowest(), because min() of a float is a small positive
// number.
template <class T, class Stored>
T Narrow(Stored number) {
  if (!std::isfinite(number)) return 0;
  return T(std::clamp<Stored>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

/// Empty unless `text` is nothing but numbers separated by commas.
std::vector<int> ParseNumbers(std::string_view text) {
  std::vector<int> numbers;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data();;) {
    // The new element is filled in place. An empty text, "1,,2", a trailing comma or a number too
    // large for an int all end in an error, which discards the numbers read so far.
    const auto [after, error] = std::from_chars(next, end, numbers.emplace_back());
    if (error != std::errc() || (after != end && *after != ',')) return {};
    if (after == end) return numbers;
    next = after + 1;
  }
}

template <class T>
T Decode(const Value& value) {
  // A bool is an integral type too, so it has to be tested first; here -1 counts as true, where
  // clamping would make it false.
  if constexpr (std::is_same_v<T, bool>) {
    return As<std::int64_t>(value) != 0;
  } else if constexpr (std::is_integral_v<T>) {
    return Narrow<T>(As<std::int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return Narrow<T>(As<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return As<std::string>(value);
  } else {
    const std::vector<int> numbers = ParseNumbers(As<std::string>(value));
    return T(numbers.begin(), numbers.end());
  }
}

template <class T>
Value Encode(const T& value) {
  if constexpr (std::is_integral_v<T>) {
    return std::int64_t(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return double(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    std::string text;
    // Flags become numbers as well: true, false, true is stored as "1,0,1".
    for (const int number : value) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
  }
}

}  // namespace

// There must be a current scene by now, as its options name the data folder.
Preferences::Preferences()
    : file_(std::make_unique<PreferenceFile>(Scene::Current().Options().dataFolder / kFileName)) {
  values_ = file_->Load();
}

Preferences::~Preferences() { Save(); }

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

std::optional<Value> Preferences::GetValue(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

template <class T>
T Preferences::Get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? T() : Decode<T>(found->second);
}

template <class T>
void Preferences::Set(std::string_view key, const T& value) {
  Value encoded = Encode(value);
  // Setting an equal value causes no write. A missing key differs from any value, so even a first
  // 0 is stored and HasKey then finds it.
  if (GetValue(key) == encoded) return;
  values_.insert_or_assign(std::string(key), std::move(encoded));
  unsaved_.emplace(key);
}

bool Preferences::Save() {
  if (unsaved_.empty()) return true;
  try {
    file_->Write(values_, unsaved_);
    // Keys are forgotten only once Write has returned; if it throws, they all go into the next
    // attempt.
    unsaved_.clear();
    failing_ = false;
  } catch (const PreferenceFile::Error& error) {
    // Only the first failure in a row is logged, not each retry.
    if (!failing_) Log::Error("{} could not be written: {}", kFileName, error.what());
    failing_ = true;
  }
  framesUntilRetry_ = failing_ ? kFramesBetweenRetries : 0;
  return !failing_;
}

void Preferences::OnFrame(Phase phase) {
  if (phase != Phase::Flush) return;
  if (framesUntilRetry_ > 0) {
    --framesUntilRetry_;
  } else {
    Save();
  }
}

// The templates are defined in this file, so other files can link only against the types listed
// here. A new type needs both lines, and a Decode and Encode branch that suits it.
template int Preferences::Get(std::string_view) const;
template void Preferences::Set(std::string_view, const int&);
template std::int64_t Preferences::Get(std::string_view) const;
template void Preferences::Set(std::string_view, const std::int64_t&);
template float Preferences::Get(std::string_view) const;
template void Preferences::Set(std::string_view, const float&);
template bool Preferences::Get(std::string_view) const;
template void Preferences::Set(std::string_view, const bool&);
template std::string Preferences::Get(std::string_view) const;
template void Preferences::Set(std::string_view, const std::string&);
template std::vector<int> Preferences::Get(std::string_view) const;
template void Preferences::Set(std::string_view, const std::vector<int>&);
template std::vector<bool> Preferences::Get(std::string_view) const;
template void Preferences::Set(std::string_view, const std::vector<bool>&);

}  // namespace kestrine
