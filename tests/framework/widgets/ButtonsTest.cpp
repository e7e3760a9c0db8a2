/*
 * Checks buttons that offer a rewarded video, then the plain button's press animation, caption
 * layout and count badge. The video tests play the ad service by hand: Arm attaches a listener,
 * Load announces a video, Tap asks for it, and the test calls the kept callback to end it as
 * watched or unfinished. Outcomes gather in the fixture's results, while analytics names are taken
 * in batches so that a later check sees just what followed.
 */
#include "framework/ports/Ads.h"
#include "framework/widgets/BtnBase.h"
#include "framework/widgets/BtnIcon.h"
#include "framework/widgets/ImgToast.h"
#include "framework/widgets/WidgetScene.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Showing a video uses up the loaded one and keeps the reward callback instead of calling it, so
// the test decides when the video ends and whether it was watched to the end.
class ScriptedVideos final : public Ads {
 public:
  bool RewardedVideoLoaded() override { return loaded; }
  void ShowRewardedVideo(RewardedVideoType, Callback<bool> onReward) override {
    ++shown;
    loaded = false;
    close = std::move(onReward);
  }
  // The flag is set before the event goes out, so a listener that asks RewardedVideoLoaded while
  // handling the event already gets true.
  void Load() {
    loaded = true;
    EventBus::Global().Send(GEvent::AD_RewardedVideoLoaded);
  }

  bool loaded = false;
  int shown = 0;
  // Holds a button's callback only after ShowRewardedVideo has run, so a test must tap an armed
  // button with a video loaded before calling it. Each showing replaces the previous callback.
  Callback<bool> close;
};

class VideoButton : public WidgetScene {
 protected:
  // The handler is tied to the canvas and not to the target, so a result can still arrive after
  // the button is destroyed. TheRewardOutlivesTheButton depends on this.
  void Arm(BtnIcon& target, RewardedVideoType type, RewardedVideoOptions options = {}) {
    target.AddRewardedVideoListener(type, {canvas, [this](bool rewarded) { results.push_back(rewarded); }}, options);
  }

  // Declared before the button because members are built in this order: the scripted service must
  // be in place when the button is made.
  ScriptedVideos& videos = Ads::Provide<ScriptedVideos>();
  BtnIcon& button = Make<BtnIcon>("BtnIcon");
  std::vector<bool> results;
};

TEST_F(VideoButton, WaitsForAVideoThenBreathesAndReportsItsFunnel) {
  Arm(button, RewardedVideoType::Fail);
  Tap(button);
  EXPECT_EQ(videos.shown, 0);
  EXPECT_TRUE(button.ImgEnableMask->Active());

  videos.Load();
  // Samples the breathing at a moment when the scale should be about 1.2. The tap must then put it
  // back to exactly 1, not leave it wherever the animation stood.
  Wait(0.75);
  EXPECT_NEAR(button.Scale().x, 1.2f, 0.01f);
  Tap(button);
  EXPECT_EQ(button.Scale().x, 1);
  videos.close(true);
  EXPECT_THAT(results, ElementsAre(true));
  // Showing the video cleared the loaded flag and nothing was loaded since, so the button goes
  // back to sleep even though the reward was given.
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_THAT(canvas.FindAll<ImgToast>(), IsEmpty());

  // Taking the names leaves their parameters readable by name. The show and click steps carry the
  // level, while the ready step carries nothing.
  const auto steps = analytics.TakeNames();
  ASSERT_THAT(steps, ElementsAre("Ad_level_fail_show", "Ad_level_fail_video_ready", "Ad_level_fail_video_click"));
  const EventParams level{{"level", 1}};
  EXPECT_EQ(analytics.params[steps[0]], level);
  EXPECT_THAT(analytics.params[steps[1]], IsEmpty());
  EXPECT_EQ(analytics.params[steps[2]], level);
}

TEST_F(VideoButton, ArmedTwiceItAsksForOneVideoAndKeepsItsOwnersHandler) {
  int taps = 0;
  button.onClick.Add(button, [&] { ++taps; });
  videos.loaded = true;
  Arm(button, RewardedVideoType::Bg, {.haveAdAnimal = false});
  Arm(button, RewardedVideoType::Shop, {.haveAdAnimal = false});
  Wait(0.5);
  // A video is loaded, so it is the haveAdAnimal option alone that keeps the scale at 1 here.
  EXPECT_EQ(button.Scale().x, 1);
  Tap(button);
  EXPECT_EQ(videos.shown, 1);

  button.RemoveRewardedVideoListener();
  // Drops the events so far, so the empty list at the end shows that a disarmed button reports
  // neither a ready video nor a click.
  analytics.TakeNames();
  videos.Load();
  Tap(button);
  EXPECT_EQ(videos.shown, 1);
  // One tap came while armed and one after disarming: neither arming nor removing the video
  // listener may disturb the click handler that the owner added.
  EXPECT_EQ(taps, 2);
  EXPECT_THAT(analytics.TakeNames(), IsEmpty());
}

TEST_F(VideoButton, AnUnfinishedVideoShowsAToastThatGoesByItself) {
  videos.loaded = true;
  Arm(button, RewardedVideoType::Shop);
  Tap(button);
  videos.close(false);
  EXPECT_THAT(results, ElementsAre(false));
  const Ref<ImgToast> toast = canvas.FindAll<ImgToast>().at(0);
  // The toast is still at full size after 1.45 s and gone 0.4 s later, 1.85 s in all. The Ref then
  // reads as false, since it does not keep the node alive.
  Wait(1.45);
  EXPECT_EQ(toast->Scale().x, 1);
  Wait(0.4);
  EXPECT_FALSE(toast);
}

TEST_F(VideoButton, AfterAnUnfinishedVideoItWakesOnlyIfAnotherIsLoaded) {
  for (const bool another : {false, true}) {
    videos.loaded = true;
    Arm(button, RewardedVideoType::Shop);
    Tap(button);
    // The tap has cleared the flag, so it is set again by hand to say whether another video
    // arrived meanwhile. No event is sent, so the button has to ask for itself when the video
    // closes.
    videos.loaded = another;
    videos.close(false);
    EXPECT_EQ(button.IsInteractable(), another);
    EXPECT_EQ(button.ImgEnableMask->Active(), !another);
  }
  // One result for each round: arming the same button again must not make a single video report
  // twice.
  EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(VideoButton, OneVideoWakesEveryArmedButtonAndEachReportsItsOwnReadiness) {
  auto& wheel = Make<BtnIcon>("BtnIcon");
  Arm(button, RewardedVideoType::Shop, {.haveAdAnimal = false});
  Arm(wheel, RewardedVideoType::LuckyDraw);
  EXPECT_FALSE(button.IsInteractable() || wheel.IsInteractable());
  // Drops the events sent while arming, which leaves just the readiness events for the next check.
  // Their order is left open, as either button may hear of the video first.
  analytics.TakeNames();

  videos.Load();
  EXPECT_THAT(analytics.TakeNames(), testing::UnorderedElementsAre("Ad_shop_video_ready", "Ad_lucky_draw_video_ready"));
  EXPECT_TRUE(button.IsInteractable() && wheel.IsInteractable());
  Wait(0.75);
  EXPECT_EQ(button.Scale().x, 1);
  EXPECT_NEAR(wheel.Scale().x, 1.2f, 0.01f);
}

TEST_F(VideoButton, TheRewardOutlivesTheButton) {
  videos.loaded = true;
  Arm(button, RewardedVideoType::Bg);
  Tap(button);
  button.Destroy();
  // Lets frames pass after the destruction, so that the video ends when the button is already
  // gone. The later Load then checks that a new video adds no second result.
  Frames();
  videos.close(true);
  videos.Load();
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(VideoButton, DisarmingOneLeavesItsNamesakeBreathing) {
  auto& namesake = Make<BtnIcon>("BtnIcon");
  videos.loaded = true;
  Arm(button, RewardedVideoType::Bg);
  Arm(namesake, RewardedVideoType::Bg);
  // Both buttons come from the same layout and are breathing by now. If the animation were stopped
  // by name and not by node, disarming one would also still the other.
  Wait(0.3);
  namesake.RemoveRewardedVideoListener();
  Wait(0.3);
  EXPECT_EQ(namesake.Scale().x, 1);
  EXPECT_GT(button.Scale().x, 1.1f);
}

using Buttons = WidgetScene;

TEST_F(Buttons, TheFaceComesBackEvenIfDisabledUnderTheFinger) {
  auto& button = Make<BtnBase>("BtnBase");
  Press(button);
  Wait(0.25);
  EXPECT_FLOAT_EQ(button.ImgBtnBg->Scale().x, 0.8f);
  // Disabling falls between press and release on purpose: the release must bring the face back
  // from 0.8 to 1 although the button no longer accepts clicks.
  button.Interactable(false);
  Release(button);
  Wait(0.25);
  EXPECT_EQ(button.ImgBtnBg->Scale().x, 1);
}

TEST_F(Buttons, TheCaptionAndTheIconStayCentredAndApartAsTheTextChanges) {
  auto& button = Make<BtnIcon>("BtnIcon");
  button.SetAttribute({"icon", "icon_ad"});
  for (const char* title : {"Go", "Watch a video to carry on"}) {
    button.TextTitle->SetText(title);
    Frames();
    const Rect icon = button.ImgIcon->CanvasBounds();
    const Rect text = button.TextTitle->CanvasBounds();
    EXPECT_LT(icon.max.x, text.min.x) << title;
    // Canvas x is 0 at the middle, where the button sits, so equal distances mean that icon and
    // caption are centred as a pair. If the icon starts at -120, the caption must end at 120.
    EXPECT_NEAR(icon.min.x, -text.max.x, 0.01f) << title;
    EXPECT_LT(text.max.x, button.CanvasBounds().max.x) << title;
    EXPECT_TRUE(button.TextTitle->Fits()) << title;
  }
}

TEST_F(Buttons, ABoosterShowsItsLockItsCountOrItsTag) {
  struct Case {
    GEnum_Money type;
    int level, count, freeShuffles;
    std::string reads;
    bool gem = false;
  };
  using enum GEnum_Money;
  // The lock comes first: a Hint at level 3 reads Lv4 although 4 are owned, and at level 4 it
  // reads x4. With none owned, a free shuffle reads Free, and without one the gem price appears.
  // The spaces before 50 are part of the expected text.
  const Case cases[] = {
      {Hint, 3, 4, 0, "Lv4"},      {Shuffle, 5, 0, 1, "Lv6"},  {Cleaner, 9, 2, 0, "Lv10"},
      {Hint, 4, 4, 0, "x4"},       {Shuffle, 6, 0, 1, "Free"}, {Shuffle, 6, 0, 0, "     50", true},
      {Cleaner, 10, 12, 0, "x12"},
  };
  auto& button = Make<BtnBase>("BtnBase");
  Node& tag = Layouts::Instantiate("FreeTag", button);
  for (const Case& given : cases) {
    // The stored total is one less than the level of the case, so a case at level 4 stores 3.
    LevelManager::Instance().SetTotalLevel(given.level - 1);
    StatusManager::FreeShuffle.Set(given.freeShuffles);
    button.RefreshCount(given.count, given.type, tag);
    const auto texts = button.FindAll<Text>();
    // Asserted before texts[0] is read, and it also proves that lock, count and tag are never on
    // show together in these cases.
    ASSERT_EQ(texts.size(), 1u) << given.reads;
    EXPECT_EQ(texts[0]->GetText(), given.reads);
    EXPECT_EQ(tag.Get("ImgPriceGem").ActiveInHierarchy(), given.gem) << given.reads;
  }
}

TEST_F(Buttons, APlainBadgeFallsBackToThePriceAndHidesWithoutACount) {
  auto& button = Make<BtnBase>("BtnBase");
  // With a count of 0 the badge shows the price, 75. With neither count nor price the title stays
  // and its background goes, and with no arguments no text is left on show.
  button.RefreshTitle("Hint", 0, 75);
  EXPECT_EQ(button._textTitle->GetText(), "75");
  EXPECT_TRUE(button._imgTitleIcon->ActiveInHierarchy());
  button.RefreshTitle("Music");
  EXPECT_TRUE(button._textTitle->ActiveInHierarchy());
  EXPECT_FALSE(button._imgTitleBg->Active());
  button.RefreshTitle();
  EXPECT_THAT(button.FindAll<Text>(), IsEmpty());
}

}  // namespace
}  // namespace kestrine
