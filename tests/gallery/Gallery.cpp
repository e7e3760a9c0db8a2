/*
 * Turns each exhibit into two googletest tests and runs them. One visits the screen in 11
 * languages at the first size without pictures; the other visits it at three sizes in one language
 * and takes a shot each time. Both go through Visit, which starts a new game, so no visit depends
 * on the one before.
 */
#include "gallery/Gallery.h"

#include <cstdlib>

#include <gmock/gmock.h>

namespace kestrine {
namespace {

constexpr const char* kLocales[] = {"en", "zh_CN", "zh_TW", "fr", "es", "de", "it", "pt", "ja", "ko", "ru"};
// The first size is also the one used for the tour of languages.
constexpr glm::ivec2 kSizes[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};

// Works on a copy of the setup, with language and size overwritten. The shot is taken before the
// flaws are checked, so a failing look has its picture too. An exhibit named Home gives
// Home-en-1080x1920.
void Visit(const Exhibit& exhibit, const std::string& locale, glm::ivec2 size, bool shoot) {
  GameSetup setup = exhibit.setup;
  setup.locale = locale;
  setup.size = size;
  Game game(setup);
  exhibit.reach(game);
  if (shoot) game.Shot(fmt::format("{}-{}-{}x{}", exhibit.name, locale, size.x, size.y));
  EXPECT_THAT(game.Flaws(), testing::IsEmpty()) << "in " << locale << " at " << size.x << "x" << size.y;
}

void InEveryLanguage(const Exhibit& exhibit) {
  for (const char* locale : kLocales) Visit(exhibit, locale, kSizes[0], false);
}

/// In English, or in the language that KESTRINE_SHOTS_LOCALE names.
void OnEveryShape(const Exhibit& exhibit) {
  const char* locale = std::getenv("KESTRINE_SHOTS_LOCALE");
  for (const glm::ivec2 size : kSizes) Visit(exhibit, locale ? locale : "en", size, true);
}

class ExhibitTest : public testing::Test {
 public:
  explicit ExhibitTest(std::function<void()> body) : body_(std::move(body)) {}
  void TestBody() override { body_(); }

 private:
  std::function<void()> body_;
};

// The exhibit is captured by copy because the list it comes from is gone before the tests run. The
// factory returns a new test each time, and googletest deletes it.
void Register(const char* suite, const Exhibit& exhibit, void (*tour)(const Exhibit&)) {
  testing::RegisterTest(suite, exhibit.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                        [exhibit, tour] { return new ExhibitTest([exhibit, tour] { tour(exhibit); }); });
}

}  // namespace

Gallery::Gallery(std::initializer_list<Exhibit> exhibits) {
  for (const Exhibit& exhibit : exhibits) {
    Register("LongGalleryTexts", exhibit, InEveryLanguage);
    Register("LongGalleryShots", exhibit, OnEveryShape);
  }
}

}  // namespace kestrine
