/*
 * Loads the texts of one language into a dictionary and answers lookups from it. `InitText`
 * settles the language and copies that column of the table, so it has to run before a lookup can
 * succeed. Code, through `GLanguage::Text`, and layouts, through the translator, both end in
 * `GetText` and so treat a missing key alike.
 */
#include "framework/text/LanguageManager.h"

#include "engine/resources/ResourceLoader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "framework/core/TestManager.h"
#include "framework/tables/DataManager.h"
#include "framework/text/Escapes.h"

namespace kestrine {
namespace {

class LayoutTranslator : public Translator {
 public:
  std::string Translate(std::string_view key) override { return LanguageManager::GetText(key); }
};

// The test settings, when switched on, win over the locale.
SystemLanguage PlayerLanguage() {
  const TestManager& test = TestManager::Instance();
  return test.useTestConfig ? test.language : LanguageOfLocale(Scene::Current().Options().locale);
}

const std::string& CellOf(const LanguageTemplete& row, SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English:
      break;
    case SystemLanguage::ChineseSimplified:
      return row.ChineseSimplified;
    case SystemLanguage::ChineseTraditional:
      return row.ChineseTraditional;
    case SystemLanguage::French:
      return row.French;
    case SystemLanguage::Spanish:
      return row.Spanish;
    case SystemLanguage::German:
      return row.German;
    case SystemLanguage::Italian:
      return row.Italian;
    case SystemLanguage::Portuguese:
      return row.Portuguese;
    case SystemLanguage::Japanese:
      return row.Japanese;
    case SystemLanguage::Korean:
      return row.Koeran;
    case SystemLanguage::Russian:
      return row.Russian;
  }
  // English comes here by its `break`, as would a value outside the enum.
  return row.English;
}

}  // namespace

LanguageManager::LanguageManager() {
  // A translator provided earlier is kept.
  if (!Translator::Find()) Translator::Provide<LayoutTranslator>();
}

void LanguageManager::InitText() {
  const SystemLanguage language = PlayerLanguage();
  const bool chinese = language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional;
  fontKey = chinese ? "chinese" : "";

  // `emplace` does not overwrite, so entries of an earlier language would otherwise survive a
  // second call.
  _textDic.clear();
  for (const LanguageTemplete& row : DataManager::Inst().GetLanguageTemplete()) {
    const std::string& cell = CellOf(row, language);
    // A row without English is left out whatever its other cells hold. For a repeated Id the first
    // usable row wins.
    if (!row.English.empty() && !cell.empty()) _textDic.emplace(row.Id, ResolveEscapes(cell));
  }
}

std::string GLanguage::Text(std::string_view key) { return LanguageManager::GetText(key); }

std::optional<std::string> LanguageManager::GetFont(std::string_view style) const {
  const auto found = _fontDic.find(style);
  return found == _fontDic.end() ? std::nullopt : std::optional(found->second);
}

std::string LanguageManager::GetText(std::string_view key) {
  const auto& texts = Instance()._textDic;
  if (const auto found = texts.find(key); found != texts.end()) return found->second;
  // An empty key returns an empty text without a report.
  if (!key.empty()) ResourceLoader::ReportMissing("text", key);
  return std::string(key);
}

}  // namespace kestrine
