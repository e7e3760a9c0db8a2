#pragma once

#include <optional>
#include <string_view>

namespace kestrine {

/// The languages that the game speaks.
enum class SystemLanguage {
  English,
  ChineseSimplified,
  ChineseTraditional,
  French,
  Spanish,
  German,
  Italian,
  Portuguese,
  Japanese,
  Korean,
  Russian,
};

/// The language of a locale such as "de_DE.UTF-8" or "zh-Hant"; English for one the game does not speak.
SystemLanguage LanguageOfLocale(std::string_view locale);
/// From the name of an enumerator, as the settings give it.
std::optional<SystemLanguage> LanguageNamed(std::string_view name);

}  // namespace kestrine
