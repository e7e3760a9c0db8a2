/*
 * Tests how the atlas places pictures on its 256 by 256 pages and when it lets pages go. The
 * textures count themselves, so each test reads from one number how many are alive.
 */
#include <gtest/gtest.h>

#include "engine/draw/Atlas.h"

namespace kestrine {
namespace {

class CountedTexture : public Texture {
 public:
  explicit CountedTexture(int& count) : count_(count) { ++count_; }
  ~CountedTexture() override { --count_; }
  void Write(glm::ivec2, const Bitmap&) override {}

 private:
  int& count_;
};

class Atlases : public testing::Test {
 protected:
  Picture Get(int id, glm::ivec2 size) {
    // The id goes into the key as its size, which is enough to tell the pictures apart.
    return atlas.Get({.kind = Atlas::Kind::Glyph, .size = id}, [&] { return Atlas::Source{Bitmap(size)}; });
  }

  // Declared before the atlas and so destroyed after it, since its textures count down here as
  // they go.
  int textures = 0;
  Atlas atlas{[this](glm::ivec2) { return std::make_unique<CountedTexture>(textures); }, glm::ivec2(256)};
};

TEST_F(Atlases, PicturesOnThePageNeverTouch) {
  std::vector<Rect> taken;
  for (int id = 0; id < 40; ++id) {
    const Rect uv = Get(id, {5 + id * 7 % 30, 5 + id * 11 % 30}).uv;
    // Grown by one texel on each side, so two pictures must lie at least two texels apart and one
    // from the page's edge. The min and max allow for a flipped picture.
    const Rect texels{glm::min(uv.min, uv.max) * 256.f - 1.f, glm::max(uv.min, uv.max) * 256.f + 1.f};
    EXPECT_EQ(texels.Intersection({Vec2(0), Vec2(256)}), texels);
    for (const Rect& other : taken) EXPECT_TRUE(texels.Intersection(other).Empty());
    taken.push_back(texels);
  }
  EXPECT_EQ(textures, 1);
}

TEST_F(Atlases, EverNewPicturesDoNotPileUp) {
  for (int frame = 0; frame < 500; ++frame) {
    atlas.BeginFrame();
    // Nine of the ten were drawn in the frame before and one is new. The 509 pictures of 900
    // texels come to about seven full pages.
    for (int id = frame; id < frame + 10; ++id) Get(id, glm::ivec2(30));
    ASSERT_LE(textures, 2) << frame;
  }
}

TEST_F(Atlases, ALargePictureStaysOnlyWhileItIsDrawn) {
  Get(0, glm::ivec2(8));  // the shared page, which stays
  Get(1, glm::ivec2(200));
  const Texture* kept = Get(2, glm::ivec2(200)).texture;
  for (int frame = 0; frame < 2000; ++frame) {
    atlas.BeginFrame();
    // Asked for with no size, the picture must still be found under its key, on the same texture.
    ASSERT_EQ(Get(2, glm::ivec2(0)).texture, kept);
  }
  EXPECT_EQ(textures, 2);

  atlas.BeginFrame();
  atlas.DropUnused();
  EXPECT_EQ(textures, 1);
}

}  // namespace
}  // namespace kestrine
