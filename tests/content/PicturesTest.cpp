/*
 * Checks the tables of albums and backgrounds and the pictures that belong to them. ReadAlbums
 * turns table rows into named fields, and ReadEmojiSprites maps the sprite names in the album
 * files to emoji, so that the tests can follow an album to its pictures. For questions about
 * pixels, ToPicture copies an SDL surface into a Picture, and ShareOf tells what part of it meets
 * a condition.
 */
#include <fstream>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include "content/ContentFiles.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

constexpr int kAlbumCount = 30;
constexpr int kPicturesPerAlbum = 32;
const std::filesystem::path kResources = KESTRINE_RESOURCES_DIR;

struct Album {
  int id;
  std::string icon;
  std::string kind;
  int unlockLevel;
  int unlockPrice;
  int imgCount;
};

std::vector<Album> ReadAlbums() {
  const std::array<std::string, 4> kinds = {"level", "subscribers", "videos", "event"};
  std::vector<Album> albums;
  // The type cell is an index into the kinds, and one outside them throws. A level album with a
  // negative unlock level is one the player has from the start, so it becomes the separate kind
  // "owned".
  for (const TableRow& row : ReadTableRows("ThemeTemplete")) {
    Album album{std::stoi(row.at(0)), row.at(3),           kinds.at(std::stoi(row.at(4))), std::stoi(row.at(5)),
                std::stoi(row.at(6)), std::stoi(row.at(7))};
    if (album.kind == "level" && album.unlockLevel < 0) album.kind = "owned";
    albums.push_back(album);
  }
  return albums;
}

/// The emoji behind each sprite name of the album files.
std::map<std::string, std::string> ReadEmojiSprites() {
  std::map<std::string, std::string> sprites;
  for (const auto& entry : std::filesystem::directory_iterator(kResources / "albums")) {
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (line.empty() || line.starts_with('#')) continue;
      const std::vector<std::string> words = SplitAt(line, " ");
      for (size_t i = 1; i < words.size(); ++i) {
        // The first word of a line is a pattern and the rest are its emoji, numbered from 0:
        // img_2_{} with two emoji names img_2_0 and img_2_1. A pattern without braces names just
        // one.
        const std::string name = fmt::format(fmt::runtime(words[0]), i - 1);
        EXPECT_TRUE(sprites.emplace(name, words[i]).second) << name << " is named twice";
      }
    }
  }
  return sprites;
}

// Borrows the conversion of filesystem::path, which takes the string to be in the system's narrow
// encoding; that has to be UTF-8.
std::u32string CodePoints(const std::string& utf8) { return std::filesystem::path(utf8).u32string(); }

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<SDL_Color> pixels;

  double ShareOf(auto isWanted) const { return 1.0 * std::ranges::count_if(pixels, isWanted) / pixels.size(); }
};

/// Takes over the surface.
Picture ToPicture(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  // This format stores the bytes in the order of SDL_Color, four to a pixel, so the rows follow
  // each other without padding and can be read as one array.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* first = static_cast<const SDL_Color*>(rgba->pixels);
  Picture picture{rgba->w, rgba->h, {first, first + rgba->w * rgba->h}};
  // The pixels were copied into the picture above, so both surfaces can go.
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(surface);
  return picture;
}

Picture LoadSprite(const std::string& name) {
  return ToPicture(IMG_Load((kResources / "art" / (name + ".png")).c_str()));
}

bool IsOpaque(SDL_Color pixel) { return pixel.a == SDL_ALPHA_OPAQUE; }

TEST(Albums, ThirtyAreWonInFourWaysAndOnlyLevelAlbumsHaveAPrice) {
  std::map<std::string, int> countOfKind;
  int nextId = 0;
  // The first level album has to unlock later than level 4.
  int lastLevel = 4;
  for (const Album& album : ReadAlbums()) {
    SCOPED_TRACE(album.icon);
    EXPECT_EQ(album.id, nextId++);
    ++countOfKind[album.kind];
    // An album that unlocks at level 10 costs 300; those of other kinds cost 0.
    EXPECT_EQ(album.unlockPrice, album.kind == "level" ? 30 * album.unlockLevel : 0);
    if (album.kind == "level") {
      // The exchange hands back the previous album's level while storing this one, so the levels
      // must rise strictly in table order.
      EXPECT_GT(album.unlockLevel, std::exchange(lastLevel, album.unlockLevel));
    }
  }
  EXPECT_EQ(nextId, kAlbumCount);
  EXPECT_LE(lastLevel, 190);
  // The map sorts its kinds by name, which is the order expected here. The counts add up to 30,
  // and since "subscribers" is not among them, no album may be of that kind.
  EXPECT_THAT(countOfKind, ElementsAre(Pair("event", 5), Pair("level", 14), Pair("owned", 8), Pair("videos", 3)));
}

TEST(Albums, EveryEventRewardsTheAlbumOfItsSeason) {
  const std::vector<Album> albums = ReadAlbums();
  for (const TableRow& event : ReadTableRows("DailyChallengeTemplete")) {
    // The reward is an album id used as a position, which works because the ids count up from 0
    // without a gap, as the test above checks.
    const Album& reward = albums.at(std::stoi(event.at(3)));
    EXPECT_EQ(reward.kind, "event");
    EXPECT_EQ(reward.icon, "cover_" + event.at(1));
  }
}

TEST(Albums, EachHasThirtyTwoDifferentPicturesAndPreviewsThreeOfThem) {
  const auto sprites = ReadEmojiSprites();
  for (const Album& album : ReadAlbums()) {
    SCOPED_TRACE(album.icon);
    EXPECT_EQ(album.imgCount, kPicturesPerAlbum);
    std::set<std::string> pictures;
    // The set holds emoji, not names, so two names for the same emoji make it too small. A name
    // that is in no album file throws.
    for (int i = 0; i < album.imgCount; ++i) pictures.insert(sprites.at(fmt::format("img_{}_{}", album.id, i)));
    EXPECT_EQ(pictures.size(), kPicturesPerAlbum);
    for (const char* suffix : {"_1", "_2", "_3"})
      EXPECT_EQ(pictures.erase(sprites.at(album.icon + suffix)), 1) << suffix;
  }
}

TEST(Albums, CoversAreDrawnWithTheirEmojiInColour) {
  const auto isBlack = [](SDL_Color pixel) { return IsOpaque(pixel) && pixel.r + pixel.g + pixel.b == 0; };
  for (const Album& album : ReadAlbums()) {
    const Picture cover = LoadSprite(album.icon);
    EXPECT_EQ(cover.width, cover.height) << album.icon;
    // An emoji drawn as a flat black shape would cover more than this.
    EXPECT_LT(cover.ShareOf(isBlack), 0.02) << album.icon;
  }
}

TEST(LongAlbums, EveryPictureIsInTheFontAndStandsOutOnACreamCard) {
  constexpr int kEmojiSize = 109;
  constexpr SDL_Color kCream{255, 244, 220};
  // One channel that is more than 50 darker than the card is enough: grey 200, 200, 200 differs by
  // 55, 44 and 20 and counts. Clear pixels don't.
  const auto standsOut = [&](SDL_Color pixel) {
    return IsOpaque(pixel) && std::max({kCream.r - pixel.r, kCream.g - pixel.g, kCream.b - pixel.b}) > 50;
  };
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont((kResources / "fonts/NotoColorEmoji.ttf").c_str(), kEmojiSize);
  ASSERT_NE(font, nullptr);
  for (const auto& [name, emoji] : ReadEmojiSprites()) {
    SCOPED_TRACE(name + " " + emoji);
    const std::u32string code = CodePoints(emoji);
    // Glyphs are looked up and drawn by a single code point, so an emoji joined from several can't
    // be used.
    EXPECT_EQ(code.size(), 1);
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, code[0]));
    EXPECT_GT(ToPicture(TTF_RenderGlyph32_Blended(font, code[0], kCream)).ShareOf(standsOut), 0.1);
  }
  // The font has to be closed before the library shuts down.
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST(Backgrounds, OnlyTheDefaultIsOwnedAndAllOthersCanBeTried) {
  const std::vector<TableRow> rows = ReadTableRows("BackgroundTemplete");
  EXPECT_GE(rows.size(), 8);
  std::set<int> ids;
  for (const TableRow& row : rows) {
    SCOPED_TRACE(row.at(1));
    const int id = std::stoi(row.at(0));
    EXPECT_GT(id, 0) << "0 means that none is on trial";
    EXPECT_TRUE(ids.insert(id).second);
    // Owned means type 0 with a negative unlock level, the same rule that makes an album "owned".
    // Only id 5 may meet it, and it is the one row that is not open to trial.
    const bool owned = row.at(5) == "0" && std::stoi(row.at(6)) < 0;
    EXPECT_EQ(owned, id == 5);
    EXPECT_EQ(row.at(8), owned ? "False" : "True");
  }
  // Without this the loop would pass a table that has no row 5 at all.
  EXPECT_THAT(ids, Contains(5));
}

TEST(LongBackgrounds, EachFillsEveryScreenShapeAndHasItsCellAndPreview) {
  for (const TableRow& row : ReadTableRows("BackgroundTemplete")) {
    SCOPED_TRACE(row.at(1));
    int width = 0;
    int height = 0;
    // The text file beside the art starts with the width and height. If it can't be read, both
    // stay 0 and the checks below fail.
    std::ifstream(kResources / "art" / (row.at(1) + ".txt")) >> width >> height;
    // The products are whole numbers worked out from left to right: at least 1440 wide here and
    // 2520 high below. Writing 3 / 4 first would give 0.
    EXPECT_GE(width, 1920 * 3 / 4);
    EXPECT_GE(height, 1080 * 21 / 9);
    EXPECT_EQ(LoadSprite(row.at(1)).ShareOf(IsOpaque), 1);
    // Only their rounded corners are clear.
    EXPECT_GT(LoadSprite(row.at(2)).ShareOf(IsOpaque), 0.97);
    EXPECT_GT(LoadSprite(row.at(3)).ShareOf(IsOpaque), 0.97);
  }
}

}  // namespace
}  // namespace kestrine
