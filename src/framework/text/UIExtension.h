#pragma once

#include <string_view>

#include "engine/widgets/Text.h"
#include "framework/text/LanguageManager.h"

namespace kestrine::UIExtension {

/// Shows the key's text on a label. Its font needs no choosing: every label falls back glyph by glyph.
inline void LocalizationText(Text& text, std::string_view key) { text.SetText(LanguageManager::GetText(key)); }

/// The place to give a label its language's font. There is nothing to do: every font falls back to the next.
inline void LocalizationFont(Text&) {}

}  // namespace kestrine::UIExtension
