#pragma once

namespace kestrine {

/// The settings of the rising-board mode as a whole. It has none: everything a rising day needs comes with its
/// `EndlessLevelData`.
class EndlessModeConfig {};

}  // namespace kestrine
