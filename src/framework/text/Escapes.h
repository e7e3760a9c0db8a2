#pragma once

#include <string>
#include <string_view>

namespace kestrine {

/// Resolves the backslash escapes of a table text to UTF-8: the letters n, r, t, a, b, e, f and v; x and two
/// hexadecimal digits; u and four; c and a letter; up to three octal digits; and any other sign, which stands for
/// itself. A backslash that begins none of these stays.
std::string ResolveEscapes(std::string_view text);

}  // namespace kestrine
