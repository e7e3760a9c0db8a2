/*
 * Plays the real program with mouse clicks on a virtual display. The fixture starts Xvfb, launches
 * the game into it and follows the game's progress through its log. For the level test, a driven
 * game of the same screen size first deals and saves a board, then solves it to learn where to
 * click; the window starts from a copy of that save.
 */
#include <gtest/gtest.h>

#include "driver/Game.h"
#include "driver/Player.h"
#include "engine/storage/Files.h"
#include "support/Process.h"

namespace kestrine {
namespace {

constexpr glm::ivec2 kScreen{540, 960};

/// The real `kestrine` in a window that covers a virtual display, with a real mouse and keyboard.
class LongWindow : public testing::Test {
 protected:
  void SetUp() override {
    // Xvfb picks a free display and writes its number with a line break, so "7" and a break
    // becomes `DISPLAY=:7`. Waiting for the break ensures that the number is complete.
    ASSERT_TRUE(Eventually([this] { return Read("display").ends_with('\n'); })) << Read("xvfb.log");
    display = fmt::format("env DISPLAY=:{}", std::stoi(Read("display")));
    folder.Write("config.json", R"({"showLog": true})");
  }

  void Launch(const std::filesystem::path& data) {
    game.emplace(folder.Path(), fmt::format("{} '{}/kestrine' --size {}x{} --config config.json --data-dir '{}' 2>log",
                                            display, ProgramFolder().string(), kScreen.x, kScreen.y, data.string()));
  }

  std::string Read(std::string_view file) const { return files::Read(folder / file).value_or(""); }
  // The log only grows, so this stays true after the panel has closed.
  bool HasOpened(const std::string& panel) const { return Read("log").find("开启界面:" + panel) != std::string::npos; }
  void Input(const std::string& action) { Process(folder.Path(), display + " xdotool " + action).Wait(); }
  void Click(Vec2 pixel) { Input(fmt::format("mousemove {} {} click 1 sleep 0.2", int(pixel.x), int(pixel.y))); }

  // The order matters: Xvfb works in the folder and the game needs Xvfb, and destruction runs
  // backwards, so the game goes first and the folder last.
  TempFolder folder;
  Process xvfb{folder.Path(),
               fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 >display 2>xvfb.log", kScreen.x, kScreen.y)};
  std::string display;
  std::optional<Process> game;
};

TEST_F(LongWindow, AFreshInstallLoadsReachesHomeAndQuitsCleanly) {
  Launch("fresh");
  ASSERT_TRUE(Eventually([this] { return HasOpened("PanelHome"); })) << Read("log");
  EXPECT_TRUE(HasOpened("PanelPreload"));
  EXPECT_EQ(game->Stop(SIGINT), 0) << Read("log");
}

TEST_F(LongWindow, LevelOneIsWonWithTheMouse) {
  // The window deals at random, so the board is dealt and saved here, and then rehearsed.
  Game rehearsal({.size = kScreen});
  rehearsal.Play().Settle();
  rehearsal.Quit();
  // Copied before the rehearsal plays on, so the window finds the board still untouched.
  std::filesystem::copy(rehearsal.DataFolder().Path(), folder / "data", std::filesystem::copy_options::recursive);
  // The pixel holds for the window too, since both run at `kScreen`.
  const Vec2 play =
      rehearsal.Launch().Drive().GetScene().CanvasToScreen(rehearsal.Showing("BtnGamePlay")->CanvasPosition());
  std::vector<Vec2> taps;
  Player player = rehearsal.Play();
  // Two cards go with each match, so 12 cards would take 6 rounds.
  for (int pairs = int(player.Settle().Board().Cards().size()) / 2; pairs > 0; --pairs) {
    const BoardReport board = player.Settle().Board();
    const auto [first, second] = Player::FindPairs(board).at(0);
    taps.insert(taps.end(), {board.At(first).pixel, board.At(second).pixel});
    player.Tap(first).Tap(second);
    rehearsal.Wait(0.6s);
  }
  rehearsal.Kill();

  Launch("data");
  ASSERT_TRUE(Eventually([this] { return HasOpened("PanelHome"); })) << Read("log");
  Click(play);
  ASSERT_TRUE(Eventually([this] { return HasOpened("PanelGame"); }));
  // Taps that come while the cards are still flying in are lost, so the round is repeated.
  EXPECT_TRUE(Eventually([&] {
    for (const Vec2 tap : taps) Click(tap);
    return Eventually([this] { return HasOpened("PanelLevelComplete"); }, 4s);
  }));
  EXPECT_EQ(game->Stop(SIGTERM), 0);

  // Renaming onto a folder that still has files in it fails, so the old one goes first. The
  // rehearsal then starts from what the window saved, and "Level 2" shows that the win was stored.
  std::filesystem::remove_all(rehearsal.DataFolder().Path());
  std::filesystem::rename(folder / "data", rehearsal.DataFolder().Path());
  EXPECT_EQ(rehearsal.Launch().TextOf("BtnGamePlay/TextTitle"), "Level 2");
}

}  // namespace
}  // namespace kestrine
