#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/ShelfPacker.h"
#include "engine/resources/Sprite.h"

namespace kestrine {

/// Pixels that the renderer can draw from.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(glm::ivec2 corner, const Bitmap& pixels) = 0;
};

/// A part of a texture, good for the frame in which it was asked for.
struct Picture {
  /// Null when there is nothing to draw.
  Texture* texture = nullptr;
  /// Texture coordinates: `min` is the picture's bottom left corner and `max` its top right.
  Rect uv;
  /// For a glyph, where its pixels lie, seen from the pen.
  Rect bounds;
};

/// Reads the pixels of sprites for an atlas, perhaps elsewhere while the atlas goes on drawing.
class SpriteReader {
 public:
  virtual ~SpriteReader() = default;
  /// Begins to read the sprite's pixels at full size.
  virtual void Start(Sprite sprite) = 0;
  /// Waits for all that was begun, and hands it over; a sprite that has no pixels gets an empty bitmap.
  virtual std::vector<std::pair<Sprite, Bitmap>> Finish() = 0;
};

/// Keeps what is drawn in textures. Small pictures share one page, so that they make one draw call; a large one has a
/// texture of its own for as long as it is in use. A page that has filled up with things of the past starts afresh.
class Atlas {
 public:
  using TextureMaker = std::function<std::unique_ptr<Texture>(glm::ivec2 size)>;

  enum class Kind { Solid, Sprite, GreySprite, Glyph, Disc, Glow, Hole };
  struct Key {
    Kind kind = Kind::Solid;
    std::uintptr_t subject = 0;
    int size = 0;
    int variant = 0;
    bool operator==(const Key&) const = default;
  };
  /// What a picture is made from.
  struct Source {
    Bitmap pixels;
    Rect bounds;
  };

  /// Without a reader, a sprite is read when it is first asked for. With one, each that is asked for and not at hand
  /// is begun at once, and `ReadWanted` takes them in.
  Atlas(TextureMaker makeTexture, glm::ivec2 pageSize, std::unique_ptr<SpriteReader> reader = nullptr);

  /// The picture known as `key`; `make` gives its `Source` when it is not at hand.
  Picture Get(const Key& key, const std::invocable auto& make) {
    auto found = entries_.find(key);
    Entry& entry = found != entries_.end() ? found->second : Add(key, make());
    entry.lastFrame = frame_;
    return entry.picture;
  }
  /// The sprite, reduced as far as it takes to look smooth when all of it covers `pixels` on the screen. With a
  /// reader, nothing until the sprite has been read.
  Picture Get(Sprite sprite, Vec2 pixels, bool grey);
  /// Takes in the sprites that were asked for and were not at hand; false when there were none. What was drawn
  /// since they were asked for lacks them, and wants drawing again.
  bool ReadWanted();
  Picture Solid();

  /// Makes room; no picture of the frames before may be drawn after this.
  void BeginFrame();
  /// Lets go of all that the present frame has not used and that is not on the shared page.
  void DropUnused() { Drop(0, 0); }

 private:
  struct Entry {
    Picture picture;
    std::unique_ptr<Texture> ownTexture;
    /// Of a small picture; 0 for one that is too large for the page.
    int area = 0;
    long lastFrame = 0;
  };
  /// A sprite at full size. Its pixels are kept for a moment, since one that grows wants several reductions.
  struct Original {
    Vec2 size{0};
    Bitmap pixels;
    long lastFrame = 0;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  Entry& Add(const Key& key, const Source& source) { return Add(key, source.pixels, source.bounds); }
  Entry& Add(const Key& key, const Bitmap& pixels, const Rect& bounds);
  const Bitmap& PixelsOf(Sprite sprite);
  /// Whether the sprite's pixels must be read before it can be drawn: begun if so.
  bool Wants(Sprite sprite);
  Texture& Page();
  /// Lets go of what has not been used for more frames than these.
  void Drop(long textureAge, long originalAge);
  bool PageIsMostlyStale() const;

  TextureMaker makeTexture_;
  std::unique_ptr<SpriteReader> reader_;
  std::vector<Sprite> wanted_;
  glm::ivec2 pageSize_;
  std::unique_ptr<Texture> page_;
  ShelfPacker packer_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<Sprite, Original> originals_;
  long frame_ = 0;
  bool overflowed_ = false;
};

}  // namespace kestrine
