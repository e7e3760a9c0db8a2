#pragma once

#include <string>
#include <vector>

#include "Track.h"

namespace kestrine {

struct Clip {
  std::string name;
  Track track;
};

/// The game's sound effects. Those with a pitch are in the key of the music.
std::vector<Clip> MakeEffects();

}  // namespace kestrine
