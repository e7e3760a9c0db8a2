#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Manager.h"

namespace kestrine {

class PreferenceFile;

/// The key-value store in the data folder. What a frame wrote reaches the disk together, at its end. A key that is
/// missing, or holds another kind of value, reads as 0, false or empty; a number too large for its type reads as
/// the nearest that fits.
class Preferences : public Singleton<Preferences> {
 public:
  /// A bool is kept as 0 or 1, an array as text.
  using Value = std::variant<std::int64_t, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  static constexpr std::string_view kFileName = "preferences.db";

  Preferences();
  ~Preferences() override;

  bool HasKey(std::string_view key) const;
  std::optional<Value> GetValue(std::string_view key) const;

  /// For int, std::int64_t, float, bool, std::string, std::vector<int> and std::vector<bool>.
  template <class T>
  T Get(std::string_view key) const;
  template <class T>
  void Set(std::string_view key, const T& value);

  /// Writes now. After a failure, which is logged, the values stay in memory and a later frame tries again.
  bool Save();

  void OnFrame(Phase phase) override;
  void OnApplicationPause(bool /*paused*/) override { framesUntilRetry_ = 0; }
  void OnApplicationQuit() override { framesUntilRetry_ = 0; }

 private:
  Values values_;
  std::set<std::string> unsaved_;
  std::unique_ptr<PreferenceFile> file_;
  bool failing_ = false;
  int framesUntilRetry_ = 0;
};

}  // namespace kestrine
