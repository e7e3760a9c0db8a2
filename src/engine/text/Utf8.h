#pragma once

#include <string>
#include <string_view>

namespace kestrine::utf8 {

/// Takes the first character off `text`, which is not empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);
std::string Encode(char32_t character);

}  // namespace kestrine::utf8
