/*
 * Fills a temporary resource folder, loads sprites and texts from it by name, and checks both what
 * is found and what is reported missing. The audio test swaps in a speaker that notes its calls,
 * so it sees what AudioKit decides without playing anything.
 */
#include <gmock/gmock.h>

#include "TestScene.h"
#include "engine/audio/AudioKit.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using Resources = TestScene;

TEST_F(Resources, SpritesComeFromDrawingsAlbumsAndEmoji) {
  resources.Write("art/plate.txt", "200 100 1 2 3 4\n");
  // The braces count from 0, so fruit_1_big is the second emoji and fruit_2_big does not exist;
  // the carriage return must leave no trace.
  resources.Write("albums/test.txt", "# comment 🍎\nfruit_{}_big 🍎 🍌\r\nlone 🌶\n");

  const Sprite plate = ResourceLoader::LoadSprite("plate");
  EXPECT_EQ(plate->size, Vec2(200, 100));
  EXPECT_EQ(plate->border.top, 2);
  EXPECT_EQ(ResourceLoader::LoadSprite("fruit_1_big")->emoji, U'🍌');
  EXPECT_EQ(ResourceLoader::LoadSprite("lone")->emoji, U'🌶');
  EXPECT_EQ(ResourceLoader::LoadSprite("emoji:🍎")->emoji, U'🍎');

  // The empty name gives null too, but is not reported.
  for (const char* name : {"fruit_2_big", "emoji:x", ""}) EXPECT_EQ(ResourceLoader::LoadSprite(name), nullptr);
  EXPECT_THAT(ResourceLoader::Missing(), ElementsAre("sprite emoji:x", "sprite fruit_2_big"));
}

TEST_F(Resources, TextsAreFoundWithoutTheirEndingAndOnlyInside) {
  resources.Write("Data/Templete/ThemeTemplete.txt", "mine");
  // This file exists in another folder, so neither its absolute path nor one that climbs out of
  // the resources may reach it.
  const auto outside = data.Write("save.json", "{}");
  EXPECT_EQ(ResourceLoader::LoadText("Data/Templete/ThemeTemplete"), "mine");
  EXPECT_EQ(ResourceLoader::LoadText("Data/Templete"), std::nullopt);
  EXPECT_EQ(ResourceLoader::LoadText(outside.string()), std::nullopt);
  EXPECT_EQ(ResourceLoader::LoadText(outside.lexically_relative(resources.Path()).string()), std::nullopt);
}

class NotingSpeaker : public Speaker {
 public:
  explicit NotingSpeaker(std::vector<std::string>& notes) : notes_(notes) {}
  void PlaySound(const std::filesystem::path& file) override { notes_.push_back(file.stem()); }
  void LoopMusic(const std::filesystem::path& file) override { notes_.push_back("loop " + file.stem().string()); }
  void StopMusic() override { notes_.push_back("stop"); }
  void SetPaused(bool paused) override { notes_.push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<std::string>& notes_;
};

TEST_F(Resources, AudioFollowsItsSwitchesAndTheApplicationsPause) {
  resources.Write("sounds/ding.wav", "");
  std::vector<std::string> heard;
  AudioKit::Provide(std::make_unique<NotingSpeaker>(heard));

  AudioKit::PlayMusic("bgm");
  // Asking again for the tune that is playing must not restart it.
  AudioKit::PlayMusic("bgm");
  AudioKit::PlaySound("ding");
  AudioKit::PlaySound("dong");
  AudioKit::SetSoundOn(false);
  AudioKit::PlaySound("ding");
  AudioKit::SetMusicOn(false);
  // Switching back on resumes bgm without a new PlayMusic, so the tune has to be remembered while
  // the music is off.
  AudioKit::SetMusicOn(true);
  scene.SetPaused(PauseReason::Background, true);
  scene.SetPaused(PauseReason::Background, false);

  EXPECT_THAT(heard, ElementsAre("loop bgm", "ding", "stop", "loop bgm", "pause", "resume"));
  EXPECT_THAT(ResourceLoader::Missing(), ElementsAre("sound dong"));
}

}  // namespace
}  // namespace kestrine
