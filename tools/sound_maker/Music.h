#pragma once

#include "Track.h"

namespace kestrine {

/// The background tune: an easy stroll of 32 bars in C major, which loops.
Track MakeMusic();

}  // namespace kestrine
