#pragma once

#include <vector>

namespace kestrine {

/// One sine wave of a tone.
struct Partial {
  double ratio;  ///< its frequency over the note's
  double gain;
  double decay;  ///< seconds in which it falls to a third
};

/// A timbre. A note swells for `attack` seconds, and dies away over `release` seconds once it is let go.
struct Instrument {
  std::vector<Partial> partials;
  double attack = 0.003;
  double release = 0.3;
};

inline const Instrument kMarimba{.partials = {{1, 1, 0.32}, {2, 0.08, 0.15}, {4, 0.22, 0.06}, {9.9, 0.04, 0.015}}};
inline const Instrument kKalimba{.partials = {{1, 1, 0.7}, {2, 0.24, 0.35}, {3, 0.1, 0.18}, {5.95, 0.06, 0.04}},
                                 .release = 0.5};
inline const Instrument kChime{.partials = {{1, 1, 0.35}, {2, 0.2, 0.2}, {3.01, 0.08, 0.1}, {4.2, 0.04, 0.04}},
                               .release = 0.5};
inline const Instrument kWoodBlock{
    .partials = {{1, 1, 0.028}, {1.6, 0.3, 0.014}, {2.7, 0.15, 0.008}}, .attack = 0.002, .release = 0.08};
inline const Instrument kHarp{
    .partials = {{1, 1, 0.6}, {2, 0.42, 0.32}, {3, 0.2, 0.2}, {4, 0.09, 0.12}, {5, 0.04, 0.08}}, .attack = 0.005};
inline const Instrument kBass{
    .partials = {{1, 1, 0.9}, {2, 0.55, 0.5}, {3, 0.22, 0.3}, {4, 0.08, 0.15}}, .attack = 0.012, .release = 0.12};
inline const Instrument kFlute{
    .partials = {{1, 1, 3}, {1.004, 0.15, 3}, {2, 0.2, 2}, {3, 0.07, 1.2}}, .attack = 0.06, .release = 0.16};
/// Its partials are slightly out of tune with each other, so that it shimmers.
inline const Instrument kPad{
    .partials = {{1, 1, 8}, {1.003, 0.4, 8}, {1.997, 0.25, 6}, {3.004, 0.07, 4}}, .attack = 0.5, .release = 0.6};

}  // namespace kestrine
