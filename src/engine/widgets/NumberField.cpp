/*
 * Edits an optional number one character at a time, going through SetValue so that the first text
 * below shows each change.
 */
#include "engine/widgets/NumberField.h"

#include "engine/widgets/Text.h"

namespace kestrine {
namespace {

// One more digit might not fit an int.
constexpr int kFullFrom = 100'000'000;

}  // namespace

void NumberField::SetValue(std::optional<int> value) {
  value_ = value;
  const auto texts = FindAll<Text>(Include::Inactive);
  if (!texts.empty()) texts.front()->SetText(value ? std::to_string(*value) : "");
}

void NumberField::Type(std::string_view characters) {
  if (!IsInteractable()) return;
  for (const char character : characters) {
    const int number = value_.value_or(0);
    if (character == '\b') {
      // Erasing the only digit empties the field instead of leaving 0: 42 becomes 4, then nothing.
      SetValue(number >= 10 ? std::optional(number / 10) : std::nullopt);
    } else if (character >= '0' && character <= '9' && std::abs(number) < kFullFrom) {
      SetValue(number * 10 + (character - '0'));
    }
  }
}

}  // namespace kestrine
