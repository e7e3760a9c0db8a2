/*
 * Turns a scene into draw calls: `Painter` fills a list of vertices and batches against the atlas,
 * and `Draw` passes each batch to SDL with its texture. Whether the driver accepts premultiplied
 * blending is found out once, in the constructor, and then governs both the texture contents and
 * the vertex colours. The atlas is made by the first `Draw` that needs it, and made anew after
 * `Forget` or when the page size changes.
 */
#include "engine/sdl/Renderer.h"

#include <SDL.h>

#include "engine/core/FatalError.h"
#include "engine/draw/Painter.h"
#include "engine/resources/ResourceLoader.h"
#include "engine/sdl/PictureReader.h"
#include "engine/sdl/Subsystem.h"
#include "engine/sdl/Surface.h"

namespace kestrine::sdl {
namespace {

constexpr glm::ivec2 kSmallPage{2048, 2048};
constexpr glm::ivec2 kLargePage{4096, 2048};
/// Up to this height sprites are drawn from their halved pictures.
constexpr int kSmallScreenHeight = 1075;

// The result is source + destination * (1 - source alpha), for colour and alpha alike.
// Half-transparent white, stored as 128 in all four channels, gives 128 over black; a pixel with
// colour but zero alpha adds pure light.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class RendererTexture : public Texture {
 public:
  RendererTexture(SDL_Renderer* renderer, glm::ivec2 size, bool premultiplied)
      : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                 SDL_DestroyTexture),
        premultiplied_(premultiplied) {
    if (!texture_) throw FatalError(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(Get(), premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
  }

  SDL_Texture* Get() const { return texture_.get(); }

  void Write(glm::ivec2 corner, const Bitmap& pixels) override {
    const SDL_Rect area{corner.x, corner.y, pixels.Size().x, pixels.Size().y};
    if (premultiplied_) {
      SDL_UpdateTexture(Get(), &area, pixels.Row(0), pixels.Pitch());
    } else {
      // Plain blending multiplies by alpha itself, so the colours are divided by it first or they
      // would come out too dark.
      const Surface plain = ToSurface(pixels);
      SDL_UpdateTexture(Get(), &area, plain->pixels, plain->pitch);
    }
  }

 private:
  // Must go before its SDL renderer does; in `Renderer` the atlas is declared after `renderer_`
  // and is therefore destroyed first.
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
  bool premultiplied_;
};

}  // namespace

void WindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void WindowDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

Renderer::Renderer(SDL_Window& window, bool waitForDisplay) {
  const DriverCall call;
  renderer_.reset(SDL_CreateRenderer(&window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) throw FatalError(fmt::format("cannot draw: {}", SDL_GetError()));
  // A driver that cannot do this blend refuses it here, before any texture depends on the answer.
  premultiplied_ = SDL_SetRenderDrawBlendMode(Get(), PremultipliedBlend()) == 0;
}

glm::ivec2 Renderer::OutputSize() const {
  glm::ivec2 size(1);
  SDL_GetRendererOutputSize(Get(), &size.x, &size.y);
  return size;
}

// A screen 1075 pixels high gets the small page and one of 1076 the large, unless the driver's
// widest texture is under 4096. A maximum of 0 tells nothing and does not count as a limit.
glm::ivec2 Renderer::PageSize(glm::ivec2 screen) const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(Get(), &info);
  const bool limited = info.max_texture_width > 0 && info.max_texture_width < kLargePage.x;
  return limited || screen.y <= kSmallScreenHeight ? kSmallPage : kLargePage;
}

int Renderer::Draw(Scene& scene, glm::ivec2 corner) {
  const glm::ivec2 screen = scene.ScreenSize();
  if (const glm::ivec2 page = PageSize(screen); !atlas_ || page != pageSize_) {
    pageSize_ = page;
    atlas_.emplace([this](glm::ivec2 size) { return std::make_unique<RendererTexture>(Get(), size, premultiplied_); },
                   page, std::make_unique<PictureReader>());
  }
  Painter::Paint(scene, *atlas_, list_);
  // A screen that has just opened wants all its pictures at once: they are read together, then drawn.
  if (atlas_->ReadWanted()) Painter::Paint(scene, *atlas_, list_);
  if (ResourceLoader::TakeUnloadRequest()) atlas_->DropUnused();
  if (!premultiplied_) {
    // Once per painted list only: a second pass would take the brightest channel for the alpha and
    // turn half-transparent white opaque.
    for (DrawList::Vertex& vertex : list_.vertices) vertex.color = Unmultiplied(vertex.color);
  }

  const DriverAllocations allocations;
  const SDL_Rect viewport{corner.x, corner.y, screen.x, screen.y};
  SDL_RenderSetViewport(Get(), &viewport);
  SDL_SetRenderDrawColor(Get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clearing ignores the viewport, so the bars around the scene turn black too.
  SDL_RenderClear(Get());
  constexpr int kStride = sizeof(DrawList::Vertex);
  for (const DrawList::Batch& batch : list_.batches) {
    const DrawList::Vertex& first = list_.vertices[batch.first];
    // Position, colour and texture coordinates lie interleaved in one vertex, hence the common
    // stride. Without indices, each three vertices in a row make a triangle.
    SDL_RenderGeometryRaw(Get(), static_cast<RendererTexture*>(batch.texture)->Get(), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride, batch.count,
                          nullptr, 0, 0);
  }
  // SDL queues its commands; flushing has the driver carry them out while `allocations` still
  // stands.
  SDL_RenderFlush(Get());
  return int(list_.batches.size());
}

}  // namespace kestrine::sdl
