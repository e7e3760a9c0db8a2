#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/ManagerBase.h"
#include "framework/text/FormatText.h"
#include "framework/text/GLanguage.h"

namespace kestrine {

/// The texts in the player's language, which is chosen once at start-up. It also translates the keys in layouts.
class LanguageManager : public ManagerBase<LanguageManager, 39000> {
 public:
  LanguageManager();

  void InitText();

  /// The key's text, or the key itself when it has none.
  static std::string GetText(std::string_view key);
  static bool HasText(std::string_view key) { return Instance()._textDic.contains(key); }
  /// The key's text with its "{0}", "{1}" ... filled in.
  static std::string Format(std::string_view key, const auto&... values) { return FormatText(GetText(key), values...); }

  /// "chinese" when either Chinese script was chosen, else empty.
  std::string fontKey;

  /// The font file that a text style uses in this language, if it has one of its own. None has: the lettering finds
  /// every script's glyphs through its fallbacks, so `InitFont` leaves the table empty.
  std::optional<std::string> GetFont(std::string_view style) const;
  void InitFont() {}

 private:
  std::map<std::string, std::string, std::less<>> _textDic;
  std::map<std::string, std::string, std::less<>> _fontDic;
};

}  // namespace kestrine
