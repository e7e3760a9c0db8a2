/*
 * Builds the whole WAV file in memory as nested chunks, then writes it in one go. Samples are
 * checked before the file is opened, so a track that would clip leaves an existing file untouched.
 */
#include "WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kestrine {
namespace {

constexpr int kPcmFormat = 1;
constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;

std::string LittleEndian(std::uint32_t value, int byteCount) {
  std::string bytes;
  // The cast keeps the lowest eight bits of each shift: 44100, or 0xAC44, becomes 44 AC 00 00.
  for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// The size counts the body without the tag and the size field itself.
std::string Chunk(const std::string& tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

}  // namespace

void WriteWavFile(const std::filesystem::path& path, const Track& track) {
  constexpr int kFrameBytes = kChannels * kSampleBytes;
  const std::string format = LittleEndian(kPcmFormat, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * kFrameBytes, 4) + LittleEndian(kFrameBytes, 2) +
                             LittleEndian(8 * kSampleBytes, 2);
  std::string samples;
  for (const Frame& frame : track.Frames()) {
    for (const double sample : {frame.left, frame.right}) {
      // Written as a negation so that NaN, which fails every comparison, is refused too.
      if (!(std::abs(sample) < 1)) throw std::runtime_error(path.string() + " would clip");
      samples += LittleEndian(std::lround(sample * INT16_MAX), kSampleBytes);
    }
  }
  std::ofstream file(path, std::ios::binary);
  // Flushing brings out a failed write before the check below.
  file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples)) << std::flush;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace kestrine
