/*
 * Draws small scenes and checks single pixels, the number of draw calls and whole bitmaps. Box
 * adds a coloured rectangle, a Shot captures the canvas, and its At reads a pixel in canvas units
 * measured from the middle. Where a test counts draw calls, it guards the batching as well as the
 * picture. The last tests compare the baked .qoi pictures with the drawings and the font glyphs
 * that they stand for.
 */
#include <fstream>

#include "Shot.h"
#include "TestScene.h"
#include "engine/draw/BakedPicture.h"
#include "engine/sdl/Fonts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Line.h"

namespace kestrine {
namespace {

constexpr unsigned kBlack = 0x000000, kWhite = 0xffffff, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

class Drawing : public TestScene {
 protected:
  Drawing() { scene.SetScreenSize({270, 480}); }

  static Image& Box(Node& parent, unsigned rgb, Vec2 size, Vec2 position = Vec2(0)) {
    Image& box = parent.AddChild<Image>();
    box.SetColor(Color::Rgb(rgb));
    box.SetSize(size);
    box.SetAnchoredPosition(position);
    return box;
  }

  /// Makes a sprite of a screenshot of the canvas, which is then cleared.
  void SaveAsSprite(const std::string& name, std::string_view measures) {
    // The measures go into a .txt and the screenshot into a .png of the same name beside it.
    SaveScreenshot(resources.Write("art/" + name + ".txt", measures).replace_extension(".png"));
    for (Image* image : canvas.FindAll<Image>()) image->Destroy();
  }
};

TEST_F(Drawing, SortingOrdersAreGlobalAndEscapeClipping) {
  Image& frame = Box(canvas, kBlue, Vec2(400));
  frame.SetClips(true);
  Box(frame, kRed, {800, 100}, {0, 100}).SetRotation(2);
  Box(frame, kGreen, {800, 100}, {0, -100}).SetSortingOrder(1);
  Box(canvas, kWhite, {100, 800});

  const Shot shot;
  EXPECT_THAT(shot.At(190, 100), LooksLike(kRed));
  // The frame ends at x = 200, so the red bar is cut off between 190 and 210.
  EXPECT_THAT(shot.At(210, 100), LooksLike(kBlack));
  EXPECT_THAT(shot.At(0, 100), LooksLike(kWhite));
  EXPECT_THAT(shot.At(0, -100), LooksLike(kGreen));
  // The green bar lies in the same frame, but its sorting order lifts it out of the clip and above
  // the white bar drawn later.
  EXPECT_THAT(shot.At(300, -100), LooksLike(kGreen));
  EXPECT_EQ(shot.DrawCalls(), 1);
}

TEST_F(Drawing, AFillCoversItsShareFromItsSide) {
  using enum Image::FillMethod;
  struct Case {
    Image::FillMethod method;
    float amount;
    Vec2 filled, empty;
  };
  // The boxes reach 100 units each way from their centres. A quarter from the left ends at x =
  // -50, between the points -60 and -40. The round fills start at the top: an eighth is 45
  // degrees, (50, 80) lies at about 32 and (80, 50) at about 58.
  const std::vector<Case> cases{
      {Left, 0.25f, {-60, 0}, {-40, 0}},           {Right, 0.25f, {60, 0}, {40, 0}},
      {Bottom, 0.75f, {0, 40}, {0, 60}},           {Top, 0.25f, {0, 60}, {0, 40}},
      {Clockwise, 0.125f, {50, 80}, {80, 50}},     {Clockwise, 0.625f, {-50, -80}, {-80, -50}},
      {Anticlockwise, 0.25f, {-50, 20}, {50, 20}}, {Anticlockwise, 0.875f, {80, 50}, {50, 80}},
  };
  // Steps of 220 leave gaps of 20 between boxes of 200, and the last centre, at -740, is still on
  // the canvas.
  const auto centerOf = [](size_t i) { return Vec2(0, 800 - 220.f * float(i)); };
  for (size_t i = 0; i < cases.size(); ++i) {
    Image& box = Box(canvas, kRed, Vec2(200), centerOf(i));
    box.SetFillMethod(cases[i].method);
    box.SetFillAmount(cases[i].amount);
  }

  const Shot shot;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Vec2 filled = centerOf(i) + cases[i].filled, empty = centerOf(i) + cases[i].empty;
    EXPECT_THAT(shot.At(filled.x, filled.y), LooksLike(kRed)) << i;
    EXPECT_THAT(shot.At(empty.x, empty.y), LooksLike(kBlack)) << i;
  }
}

TEST_F(Drawing, BordersKeepTheirSizeUntilThereIsNoRoomForThem) {
  Box(canvas, kRed, {1080, 1920});
  Box(canvas, kGreen, {540, 960});
  // The green box is half as wide and high as the red one, which leaves a red quarter on each
  // side: 50 of the 200 in the measures, the same as the borders.
  SaveAsSprite("frame", "200 200 50 50 50 50");
  Box(canvas, kWhite, {800, 300}, {0, 500}).SetSprite("frame");
  // A height of 50 has no room for two borders of 50, so they must share it.
  Box(canvas, kWhite, {800, 50}).SetSprite("frame");
  Image& bar = Box(canvas, kWhite, {800, 300}, {0, -500});
  bar.SetSprite("frame");
  bar.SetFillAmount(0.5f);
  Image& grey = Box(canvas, kWhite, Vec2(200), {0, 800});
  grey.SetSprite("frame");
  grey.SetGrey(true);

  const Shot shot;
  EXPECT_THAT(shot.At(-398, 500), LooksLike(kRed)) << "the edge takes nothing from its neighbours in the atlas";
  EXPECT_THAT(shot.At(-360, 500), LooksLike(kRed));
  EXPECT_THAT(shot.At(-330, 500), LooksLike(kGreen));
  // Half of 800 ends the bar at x = 0, and its right border still takes up the last 50 units, from
  // -50 to 0. Cutting the picture off instead would show green here.
  EXPECT_THAT(shot.At(-25, -500), LooksLike(kRed)) << "a bar keeps its end";
  EXPECT_THAT(shot.At(25, -500), LooksLike(kBlack));
  EXPECT_THAT(shot.At(0, 10), LooksLike(kRed));
  // The squeezed box reaches only 25 units up, so its borders must not spill over to 35.
  EXPECT_THAT(shot.At(0, 35), LooksLike(kBlack));
  EXPECT_THAT(shot.At(0, 800), LooksLike(0x959595));
}

TEST_F(Drawing, AlphasMultiplyAndLightAddsUpInOneDrawCall) {
  Box(canvas, kRed, {1080, 1920});
  Box(canvas, kGreen, Vec2(200), {0, 400}).SetAdditive(true);
  Node& group = canvas.AddChild();
  group.SetGroupAlpha(0.5f);
  Box(group, kBlue, Vec2(200)).SetAlpha(0.5f);

  const Shot shot;
  EXPECT_THAT(shot.At(0, 400), LooksLike(0xffff00));
  // Half of a half leaves the blue at 0.25: red keeps 0.75 of 255, or 0xbf, and blue adds 0x40.
  EXPECT_THAT(shot.At(0, 0), LooksLike(0xbf0040));
  EXPECT_EQ(shot.DrawCalls(), 1);
}

TEST_F(Drawing, ASpotlightLeavesARoundHole) {
  Box(canvas, kRed, {1080, 1920});
  Box(canvas, kBlue, {1000, 1000}, {0, 100}).SetSpotlight(Image::Spotlight{{300, 200}, 250});

  const Shot shot;
  // The spotlight's centre is given in canvas units, not from the middle of its image: this point
  // is 240 from (300, 200), inside the radius of 250.
  EXPECT_THAT(shot.At(60, 200), LooksLike(kRed));
  EXPECT_THAT(shot.At(70, -30), LooksLike(kBlue));
  EXPECT_THAT(shot.At(-450, -350), LooksLike(kBlue));
  // Beyond the image's right edge at x = 500, though the square around the hole reaches to 550:
  // the hole must not widen the image.
  EXPECT_THAT(shot.At(530, 450), LooksLike(kRed));
}

TEST_F(Drawing, ATranslucentLineIsEvenThroughItsRoundJoins) {
  Line& line = canvas.AddChild<Line>();
  line.SetColor(Color().WithAlpha(0.5f));
  line.SetThickness(200);
  // The repeated point makes a segment of no length, which must not disturb the join.
  line.SetPoints({{-400, 0}, {0, 0}, {0, 0}, {0, 400}});

  const Shot shot;
  // (-30, 50) and (-50, 30) lie in both arms, where blending twice would come out brighter. (60,
  // -60) is about 85 from the corner, inside the round join of radius 100, and (0, 480) is in the
  // round end.
  for (const Vec2 point : {Vec2(-200, 0), {-30, 50}, {-50, 30}, {60, -60}, {0, 480}}) {
    EXPECT_THAT(shot.At(point.x, point.y), LooksLike(0x808080)) << point.x << " " << point.y;
  }
  // About 120 from the corner, so outside the join, though a square corner would cover it.
  EXPECT_THAT(shot.At(85, -85), LooksLike(kBlack));
}

TEST_F(Drawing, AFullBoardOverABackgroundTakesTwoDrawCalls) {
  scene.SetScreenSize({540, 960});
  Box(canvas, kWhite, {1080, 1920}).SetSprite("bg_res_meadow");
  for (int i = 0; i < 96; ++i) {
    Image& card = Box(canvas, kWhite, Vec2(124), Vec2(i % 8 - 3.5f, i / 8 - 5.5f) * 128.f);
    card.SetSprite("kit_card");
    // Gives 96 different pictures, 32 from each of three groups, so the count below does not rest
    // on repeated ones.
    Box(card, kWhite, Vec2(96)).SetSprite(fmt::format("img_{}_{}", i / 32, i % 32));
  }
  // One call for the background, and one for all the cards and their pictures.
  EXPECT_EQ(Shot().DrawCalls(), 2);
  EXPECT_THAT(ResourceLoader::Missing(), testing::IsEmpty());
}

TEST_F(Drawing, TheSoftwareRendererBlendsTheSame) {
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Box(canvas, kRed, {1080, 1920});
  Box(canvas, kBlue, Vec2(200)).SetAlpha(0.5f);
  Box(canvas, kWhite, Vec2(400), {0, 500}).SetSprite("emoji:🔵");

  const Shot shot;
  // Put back so that later tests in this process do not draw in software too.
  unsetenv("SDL_RENDER_DRIVER");
  EXPECT_THAT(shot.At(0, 0), LooksLike(0x7f0080));
  // Near the corner of the emoji's box, which the round picture leaves clear.
  EXPECT_THAT(shot.At(190, 690), LooksLike(kRed));
  EXPECT_GT(shot.At(0, 500) & kBlue, 0x80u);
}

using ThreadsDrawing = Drawing;

bool SamePixels(const Bitmap& left, const Bitmap& right) {
  // Sizes first, since the rows of the right bitmap are read as far as the left one is wide. Two
  // empty bitmaps count as the same.
  if (left.Size() != right.Size()) return false;
  for (int y = 0; y < left.Size().y; ++y) {
    if (!std::equal(left.Row(y), left.Row(y) + left.Size().x, right.Row(y))) return false;
  }
  return true;
}

TEST_F(ThreadsDrawing, PicturesReadSideBySideLookLikeThoseReadInTurn) {
  // Two names for each of these large pictures: one set is read a picture a frame, the other all in one.
  const std::filesystem::path art = ResourceLoader::ShippedFolder() / "art";
  const std::vector<std::string> pictures{"event_map_christmas", "event_map_beach", "bg_res_meadow", "img_dialog_time"};
  std::filesystem::create_directories(resources.Path() / "art");
  for (const std::string& picture : pictures) {
    for (const char* set : {"turn", "together"}) {
      for (const char* ending : {".txt", ".qoi"}) {
        std::filesystem::copy_file(art / (picture + ending), resources.Path() / "art" / (picture + set + ending));
      }
    }
  }
  const auto show = [&](const std::string& set, size_t count) {
    for (Image* image : canvas.FindAll<Image>()) image->Destroy();
    Frames();
    for (size_t i = 0; i < count; ++i) {
      // The four pictures fill the quarters of the canvas, at x = -270 or 270 and y = -480 or 480.
      Box(canvas, kWhite, {540, 960}, {i % 2 * 540.f - 270, i / 2 * 960.f - 480}).SetSprite(pictures[i] + set);
    }
  };
  // Each round adds one picture that has not been drawn yet, and the shot makes the scene draw it.
  for (size_t count = 1; count <= pictures.size(); ++count) {
    show("turn", count);
    const Shot oneMore;
  }
  const Shot inTurn;
  show("together", pictures.size());
  const Shot together;

  EXPECT_TRUE(SamePixels(inTurn.Pixels(), together.Pixels()));
  EXPECT_THAT(ResourceLoader::Missing(), testing::IsEmpty());
}

TEST_F(Drawing, ABakedPictureThatCannotBeReadIsMissingAndLeavesTheRestDrawn) {
  // The measures can be read, so the failure comes from the pixels alone.
  resources.Write("art/torn.txt", "200 200 0 0 0 0\n");
  resources.Write("art/torn.qoi", "qoif and then nothing");
  Box(canvas, kRed, {1080, 1920});
  Box(canvas, kWhite, Vec2(400)).SetSprite("torn");
  Box(canvas, kWhite, Vec2(400), {0, 500}).SetSprite("emoji:🔵");

  const Shot shot;
  EXPECT_THAT(shot.At(0, 0), LooksLike(kRed));
  EXPECT_GT(shot.At(0, 500) & kBlue, 0x80u);
  EXPECT_THAT(ResourceLoader::Missing(), testing::ElementsAre("sprite torn"));
}

TEST(BakedPictures, HoldThePixelsOfTheirDrawingsMultipliedByTheirAlpha) {
  const std::filesystem::path art = ResourceLoader::ShippedFolder() / "art";
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(art)) {
    if (entry.path().extension() != ".qoi") continue;
    SCOPED_TRACE(entry.path().stem());
    const Bitmap drawn = sdl::LoadBitmap({.file = std::filesystem::path(entry.path()).replace_extension(".png")});
    // Stops here because two pictures that both failed to load would compare as equal.
    ASSERT_FALSE(drawn.Empty());
    EXPECT_TRUE(SamePixels(ReadBakedPicture(entry.path()), drawn));
    ++compared;
  }
  // A loop over a folder with no baked pictures would otherwise pass without comparing any.
  EXPECT_GT(compared, 200);
}

TEST_F(Drawing, EachBakedAlbumPictureIsTheFontsOwn) {
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ResourceLoader::ShippedFolder() / "art/emoji")) {
    if (entry.path().extension() != ".qoi") continue;
    SCOPED_TRACE(entry.path().stem());
    // The file's name is the emoji's code point in hexadecimal, so 1F353.qoi is read as U+1F353.
    const auto emoji = char32_t(std::stoul(entry.path().stem().string(), nullptr, 16));
    EXPECT_TRUE(SamePixels(ReadBakedPicture(entry.path()), Fonts::Instance().RenderEmoji(emoji)));
    ++compared;
  }
  EXPECT_GT(compared, 500);
  const Sprite card = ResourceLoader::LoadSprite("img_0_0");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->file.filename(), "1F353.qoi");
}

}  // namespace
}  // namespace kestrine
