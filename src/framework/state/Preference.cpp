/*
 * Connects typed constants to the preference store. Constructors enrol each key in one list,
 * `SeedMissing` walks it to fill gaps, and every later read or write goes straight to the store.
 * Dates travel as text and are traced to the log on the way.
 */
#include "framework/state/Preference.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/core/OstraLog.h"

namespace kestrine {
namespace {

// Filled before the program's main function runs, and never changed afterwards.
std::vector<const PreferenceKey*>& AllKeys() {
  // A local static is created on first use, so keys built in other source files find it ready
  // whatever order their initialisers run in.
  static std::vector<const PreferenceKey*> keys;
  return keys;
}

// The fields are taken as UTC with no zone shift. Flooring keeps moments before 1970 right: half a
// second before the epoch becomes second -1, not 0.
std::string FormatAs(std::string_view format, DateTime date) {
  const std::tm fields = fmt::gmtime(std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count());
  return fmt::format(fmt::runtime("{:" + std::string(format) + "}"), fields);
}

}  // namespace

// The derived part does not exist yet, so only the address is stored. It is never removed, which
// is why a key must live as long as the program.
PreferenceKey::PreferenceKey(std::string_view key) : key_(key) { AllKeys().push_back(this); }

void PreferenceKey::SeedMissing() {
  for (const PreferenceKey* key : AllKeys()) {
    if (!Preferences::Instance().HasKey(key->Key())) key->Seed();
  }
}

template <class T>
Preference<T>::Preference(std::string_view key) : PreferenceKey(key) {}

template <class T>
Preference<T>::Preference(std::string_view key, T start) : PreferenceKey(key), start_(std::move(start)) {}

template <class T>
T Preference<T>::operator()() const {
  return Preferences::Instance().Get<T>(Key());
}

template <class T>
void Preference<T>::Set(const T& value) const {
  Preferences::Instance().Set<T>(Key(), value);
}

template <class T>
void Preference<T>::Add(int amount) const requires std::same_as<T, int> {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits because int overflow is undefined; 2147483647 plus 1 stays
  // 2147483647.
  Set(int(std::clamp<std::int64_t>(std::int64_t((*this)()) + amount, Limits::min(), Limits::max())));
}

template <class T>
void Preference<T>::Seed() const {
  if (start_) Set(*start_);
}

// The member bodies are visible only here, so a new value type must be added to this list to link.
template class Preference<int>;
template class Preference<std::int64_t>;
template class Preference<float>;
template class Preference<bool>;
template class Preference<std::string>;
template class Preference<std::vector<int>>;
template class Preference<std::vector<bool>>;

DatePreference::DatePreference(std::string_view key, DateLog log, Start start)
    : PreferenceKey(key), log_(log), start_(start) {}

DateTime DatePreference::operator()() const {
  const auto text = Preferences::Instance().Get<std::string>(Key());
  // Text that is not a date falls back to `kMinDate` without a log line; only empty text triggers
  // `onReadEmpty`.
  const std::optional<DateTime> date = ParseDate(text);
  if (date) Trace(log_.onRead, FormatAs(log_.readFormat, *date));
  if (text.empty()) Trace(log_.onReadEmpty, "");
  return date.value_or(kMinDate);
}

void DatePreference::Set(DateTime value) const {
  const std::string text = FormatDate(value);
  Preferences::Instance().Set(Key(), text);
  Trace(log_.onWrite, text);
}

void DatePreference::Seed() const {
  if (start_ == Start::Empty) Preferences::Instance().Set(Key(), std::string());
}

void DatePreference::Trace(std::string_view words, std::string_view date) const {
  if (words.empty()) return;
  if (log_.tag.empty()) {
    Log::Info("{}{}", words, date);
  } else {
    OstraLog::StaticLog(log_.tag, "{0}{1}", words, date);
  }
}

}  // namespace kestrine
