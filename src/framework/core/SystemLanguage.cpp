/*
 * Maps locale strings and setting names to a `SystemLanguage` through one table, which both
 * lookups scan from the top.
 */
#include "framework/core/SystemLanguage.h"

namespace kestrine {
namespace {

struct Naming {
  SystemLanguage language;
  std::string_view name;
  std::string_view code;
};

// Row order matters for lookups by code: three rows share "zh", and the first match wins, so a
// simplified row must stay ahead of the traditional one.
constexpr Naming kLanguages[] = {
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::ChineseSimplified, "Chinese", "zh"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Russian, "Russian", "ru"},
};

// An explicit "Hans" outranks the region, so "zh-Hans-HK" is simplified while "zh_HK" is
// traditional.
bool WritesTraditional(std::string_view locale) {
  const auto has = [locale](std::string_view mark) { return locale.find(mark) != locale.npos; };
  return !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Cuts at the first separator, so "de_DE.UTF-8" gives "de"; with no separator the whole text is
  // the code.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "zh" && WritesTraditional(locale)) return SystemLanguage::ChineseTraditional;
  for (const Naming& naming : kLanguages) {
    if (naming.code == code) return naming.language;
  }
  return SystemLanguage::English;
}

// The match is exact, including case.
std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
  for (const Naming& naming : kLanguages) {
    if (naming.name == name) return naming.language;
  }
  return std::nullopt;
}

}  // namespace kestrine
