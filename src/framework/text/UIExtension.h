#pragma once

#include <string_view>

#include "engine/widgets/Text.h"
#include "framework/text/LanguageManager.h"

namespace kestrine::UIExtension {

/// Shows the key's text on a label. Its font needs no choosing: every label falls back glyph by glyph.
inline void LocalizationText(Text& text, std::string_view key) { text.SetText(LanguageManager::GetText(key)); }

}  // namespace kestrine::UIExtension
