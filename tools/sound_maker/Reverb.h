#pragma once

#include "Track.h"

namespace kestrine {

struct Room {
  double seconds;  ///< until an echo has fallen by 60 dB
  double wetness;  ///< the gain of the echoes beside the direct sound
};

/// Adds a room's echoes, which lengthens the track.
void AddReverb(Track& track, const Room& room);

}  // namespace kestrine
