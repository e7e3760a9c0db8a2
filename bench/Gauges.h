#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

// What the game and the bare SDL program are both measured with.

namespace kestrine::bench {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

inline double Milliseconds(std::chrono::duration<double, std::milli> span) { return span.count(); }

/// On a clock that all processes share.
inline double NowInMilliseconds() { return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()); }

double MillisecondsOf(const auto& work) {
  const double start = NowInMilliseconds();
  work();
  return NowInMilliseconds() - start;
}

inline double Percentile(std::vector<double> samples, size_t percent) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * percent / 100);
}

inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 50); }

inline double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the system does not tell " + field);
}

inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
inline double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

/// Reading a pixel back makes the driver finish drawing, which presenting alone does not.
inline void FinishFrame(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  SDL_RenderPresent(renderer);
}

}  // namespace kestrine::bench
