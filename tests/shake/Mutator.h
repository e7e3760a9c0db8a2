#pragma once

#include <string>

#include "engine/storage/Preferences.h"
#include "shake/Dice.h"

namespace kestrine {

/// Spoils a sound text in a few places. JSON mostly stays JSON, so that the damage gets past the parser.
std::string Mutate(std::string text, Dice& dice);
Preferences::Value Mutate(const Preferences::Value& value, Dice& dice);

}  // namespace kestrine
