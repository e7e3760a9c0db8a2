#pragma once

#include <cstdint>

namespace kestrine {

// Both throw `Broken` with the input that did harm.

/// Feeds spoilt levels, level sets, remote values and server answers to their readers alone, which is quick.
void FuzzReaders(std::uint64_t seed, int inputs, bool trace = false);

/// For each input spoils a save file, the preferences, the remote values or the server's answers, and then has a
/// monkey play the game: what a reader lets through must do no harm later either.
void FuzzGame(std::uint64_t seed, int inputs, bool trace = false);

}  // namespace kestrine
