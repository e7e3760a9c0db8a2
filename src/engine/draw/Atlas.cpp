#include "engine/draw/Atlas.h"

#include <algorithm>

#include "engine/sdl/Surface.h"

namespace kestrine {
namespace {

/// A picture is small when this many of its size would fit on the page.
constexpr int kFewestPerPage = 32;
constexpr long kFramesOriginalsAreKept = 60;
/// Long enough that a background is still there after a visit to another screen.
constexpr long kFramesTexturesAreKept = 900;
constexpr int kMostHalvings = 4;
/// Filtering blends two pixels each way, so a picture drawn at about half its size or less would skip some.
constexpr float kSmallestSmoothScale = 0.56f;

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
  constexpr size_t kPrime = 1000003;
  return ((key.subject * kPrime + key.size) * kPrime + key.variant) * kPrime + size_t(key.kind);
}

Atlas::Atlas(TextureMaker makeTexture, glm::ivec2 pageSize, std::unique_ptr<SpriteReader> reader)
    : makeTexture_(std::move(makeTexture)), reader_(std::move(reader)), pageSize_(pageSize), packer_(pageSize) {}

Picture Atlas::Get(Sprite sprite, Vec2 pixels, bool grey) {
  const auto known = originals_.find(sprite);
  if (known == originals_.end() && Wants(sprite)) return {};
  const Vec2 size = known != originals_.end() ? known->second.size : Vec2(PixelsOf(sprite).Size());
  if (size.x == 0) return {};

  int halvings = 0;
  float scale = std::max(pixels.x / size.x, pixels.y / size.y);
  for (; scale < kSmallestSmoothScale && halvings < kMostHalvings; scale *= 2) ++halvings;

  const Key key{grey ? Kind::GreySprite : Kind::Sprite, reinterpret_cast<std::uintptr_t>(sprite), halvings};
  if (const auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastFrame = frame_;
    return found->second.picture;
  }
  // The pixels of one that is known go after a while, and another reduction of it needs them again.
  if (originals_[sprite].pixels.Empty() && Wants(sprite)) return {};
  // A background is megabytes, which are not copied on their way to the texture.
  if (halvings == 0 && !grey) Add(key, PixelsOf(sprite), {});
  return Get(key, [&] {
    Bitmap reduced = halvings == 0 ? PixelsOf(sprite) : PixelsOf(sprite).Halved();
    for (int i = 1; i < halvings; ++i) reduced = reduced.Halved();
    return Source{grey ? reduced.Greyed() : std::move(reduced)};
  });
}

bool Atlas::Wants(Sprite sprite) {
  if (!reader_) return false;
  if (std::ranges::find(wanted_, sprite) == wanted_.end()) {
    wanted_.push_back(sprite);
    reader_->Start(sprite);
  }
  return true;
}

bool Atlas::ReadWanted() {
  if (wanted_.empty()) return false;
  wanted_.clear();
  for (auto& [sprite, pixels] : reader_->Finish()) {
    Original& original = originals_[sprite];
    original.pixels = std::move(pixels);
    original.size = original.pixels.Size();
    original.lastFrame = frame_;
  }
  return true;
}

Picture Atlas::Solid() {
  return Get({Kind::Solid}, [] { return Source{Bitmap::Radial(2, [](float) { return 1.f; })}; });
}

const Bitmap& Atlas::PixelsOf(Sprite sprite) {
  Original& original = originals_[sprite];
  if (original.pixels.Empty()) {
    original.pixels = sdl::LoadBitmap(*sprite);
    original.size = original.pixels.Size();
  }
  original.lastFrame = frame_;
  return original.pixels;
}

Texture& Atlas::Page() {
  // Made when first needed, so that a run that draws nothing makes none.
  if (!page_) page_ = makeTexture_(pageSize_);
  return *page_;
}

Atlas::Entry& Atlas::Add(const Key& key, const Bitmap& pixels, const Rect& bounds) {
  Entry& entry = entries_[key];
  if (pixels.Empty()) return entry;

  // Filtering reads a little beyond a picture's edge, where on the page it must not find a neighbour: there the
  // picture has its edges repeated one pixel further out.
  const glm::ivec2 size = pixels.Size() + 2;
  std::optional<glm::ivec2> corner;
  if (size.x * size.y <= pageSize_.x * pageSize_.y / kFewestPerPage && size.y <= pageSize_.y / 4 &&
      size.x <= pageSize_.x) {
    entry.area = size.x * size.y;
    corner = packer_.Place(size);
    overflowed_ |= !corner;
  }
  if (corner) {
    Page().Write(*corner, pixels.Extruded());
    const Rect texels{*corner + glm::ivec2(1, size.y - 1), *corner + glm::ivec2(size.x - 1, 1)};
    entry.picture = {&Page(), {texels.min / Vec2(pageSize_), texels.max / Vec2(pageSize_)}, bounds};
    return entry;
  }
  // A texture of its own repeats its edges by itself, which spares copying megabytes of a background.
  entry.ownTexture = makeTexture_(pixels.Size());
  entry.ownTexture->Write(glm::ivec2(0), pixels);
  entry.picture = {entry.ownTexture.get(), {{0, 1}, {1, 0}}, bounds};
  return entry;
}

void Atlas::BeginFrame() {
  if (overflowed_ && PageIsMostlyStale()) {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.area > 0; });
    packer_.Clear();
    overflowed_ = false;
  }
  if (++frame_ % kFramesOriginalsAreKept == 0) Drop(kFramesTexturesAreKept, kFramesOriginalsAreKept);
}

bool Atlas::PageIsMostlyStale() const {
  long inUse = 0;
  long stale = 0;
  for (const auto& [key, entry] : entries_) (entry.lastFrame == frame_ ? inUse : stale) += entry.area;
  return stale > inUse;
}

void Atlas::Drop(long textureAge, long originalAge) {
  std::erase_if(entries_, [&](const auto& entry) {
    return entry.second.ownTexture && frame_ - entry.second.lastFrame > textureAge;
  });
  for (auto& [sprite, original] : originals_) {
    if (frame_ - original.lastFrame > originalAge) original.pixels = {};
  }
}

}  // namespace kestrine
