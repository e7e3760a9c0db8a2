// The least that SDL needs for a window, and for a frame of a background and 96 cards. Prints the megabytes of the
// first and the milliseconds of the second.

#include <cstdio>

#include "Gauges.h"

namespace kestrine::bench {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 12;
constexpr int kCardSide = 60;
// Centres the board: 8 cards of 60 are 480 wide, leaving 30 on either side of 540, and 12 are 720
// high, leaving 120 above and below in 960.
constexpr SDL_Point kBoardCorner{30, 120};
constexpr int kFrames = 300;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend) {
  std::vector<std::uint32_t> pixels(size_t(width * height), 0xf0c08040);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  // The last argument is the length of a row in bytes, not pixels: 240 for a card 60 pixels wide.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * int(sizeof pixels[0]));
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

double MedianFrame(SDL_Renderer* renderer) {
  SDL_Texture* background = MakeTexture(renderer, kWidth, kHeight, SDL_BLENDMODE_NONE);
  SDL_Texture* card = MakeTexture(renderer, kCardSide, kCardSide, SDL_BLENDMODE_BLEND);
  const auto draw = [&] {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int i = 0; i < kColumns * kRows; ++i) {
      // Card 13 falls in column 5 of row 1, so its corner is at 30 + 300 = 330 and 120 + 60 = 180.
      const SDL_Rect place{kBoardCorner.x + i % kColumns * kCardSide, kBoardCorner.y + i / kColumns * kCardSide,
                           kCardSide, kCardSide};
      SDL_RenderCopy(renderer, card, nullptr, &place);
    }
    FinishFrame(renderer);
  };
  std::vector<double> frames(kFrames);
  // Both textures exist before the first sample, so the timings hold drawing only.
  std::ranges::generate(frames, [&] { return MillisecondsOf(draw); });
  return Median(frames);
}

}  // namespace
}  // namespace kestrine::bench

int main() {
  using namespace kestrine::bench;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0), -1, 0);
  if (!renderer) return EXIT_FAILURE;
  SDL_RenderClear(renderer);
  FinishFrame(renderer);
  // Read after one finished frame but before MedianFrame makes its textures, so the peak covers
  // just the window and its renderer. It needs its own statement, because the order in which
  // printf's arguments are evaluated is not fixed.
  const double megabytes = PeakMegabytes();
  // Floor::Measure reads these two numbers back by position, megabytes first.
  std::printf("%f %f\n", megabytes, MedianFrame(renderer));
}
