/*
 * Turns tagged text into a list of characters that each carry their colour and link. The parser
 * consumes the text from the front: a tag it knows changes the current state, and anything else
 * becomes a character stamped with that state. Colours nest by way of a stack, while links do not:
 * a new one replaces the current one.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

namespace kestrine {
namespace {

/// What follows `prefix` in a tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  const bool quoted = tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"');
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

/// The id that a link tag opens, in either of its forms.
std::optional<std::string_view> LinkOf(std::string_view tag) {
  if (const auto id = ValueOf(tag, "link=")) return id;
  return ValueOf(tag, "a href=");
}

/// Hexadecimal, or the one name that texts use.
std::optional<Color> ParseColor(std::string_view value) { return Color::Parse(value == "red" ? "#ff0000" : value); }

class Parser {
 public:
  Markup Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
      // After an unknown tag only the '<' is taken as a character, so "<b>" comes out as three.
      if (tagEnd != text.npos && ReadTag(text.substr(1, tagEnd - 1))) {
        text.remove_prefix(tagEnd + 1);
      } else {
        markup_.characters.push_back({utf8::Take(text), colors_.back(), link_});
      }
    }
    return std::move(markup_);
  }

 private:
  bool ReadTag(std::string_view tag) {
    if (const auto value = ValueOf(tag, "color=")) {
      const auto color = ParseColor(*value);
      // An unreadable colour repeats the current one, so that its closing tag has an entry to
      // remove.
      colors_.push_back(color ? color : colors_.back());
    } else if (tag == "/color") {
      // The bottom entry stays, as back() needs one; a surplus closing tag is dropped.
      if (colors_.size() > 1) colors_.pop_back();
    } else if (const auto id = LinkOf(tag)) {
      // The index is taken before the id is added, and so points at it.
      link_ = markup_.links.size();
      markup_.links.emplace_back(*id);
    } else if (tag == "/link" || tag == "/a") {
      link_.reset();
    } else {
      return false;
    }
    return true;
  }

  Markup markup_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::optional<size_t> link_;
};

}  // namespace

Markup Markup::Parse(std::string_view text) { return Parser().Parse(text); }

std::string Markup::PlainText() const {
  std::string text;
  for (const Character& character : characters) text += utf8::Encode(character.code);
  return text;
}

}  // namespace kestrine
