// Synthesises the game's music and sound effects into a folder. Every run gives the same files.

#include <exception>
#include <filesystem>
#include <iostream>

#include "Effects.h"
#include "Music.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  using namespace kestrine;
  if (argc != 2) {
    std::cerr << "usage: sound_maker FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Clip& clip : MakeEffects()) WriteWavFile(folder / (clip.name + ".wav"), clip.track);
    // The music comes last: the build takes its file as the sign that all are there.
    WriteWavFile(folder / "bgm.wav", MakeMusic());
  } catch (const std::exception& error) {
    std::cerr << "sound_maker: " << error.what() << '\n';
    return 1;
  }
}
