// Preloaded into a program, this prints the time at which its first frame has been presented, and ends it there.

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

#include "Gauges.h"

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  std::printf("\nfirst frame %f\n", kestrine::bench::NowInMilliseconds());
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}
