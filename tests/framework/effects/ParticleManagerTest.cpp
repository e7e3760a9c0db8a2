/*
 * Plays effects through the ParticleManager singleton and checks when they arrive, that their
 * nodes are reused and that destroying a board under them does no harm. Each test initialises the
 * manager, lets simulated time pass and, where arrivals matter, counts them through a callback
 * bound to the canvas, which outlives the boards.
 */
#include "engine/TestScene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"
#include "framework/effects/ParticleManager.h"

namespace kestrine {
namespace {

class Effects : public TestScene {
 protected:
  // The member initialisers run first, so effects is already bound here.
  Effects() { effects.InitParticle(); }

  Node& AddCard() {
    Node& card = canvas.AddChild("Board").AddChild("Card");
    card.SetSize(Vec2(120));
    card.SetLocalPosition({-200, -300});
    return card;
  }
  Callback<> CountArrival() {
    return {canvas, [this] { ++arrivals; }};
  }

  ParticleManager& effects = ParticleManager::Instance();
  int arrivals = 0;
};

TEST_F(Effects, StarsArriveInTurnAndASecondPathMakesNoNewOnes) {
  std::vector<int> nodeCounts;
  for (int path = 0; path < 2; ++path) {
    arrivals = 0;
    for (int i = 0; i < 8; ++i) effects.AddStar({i, 0}, {0, 40}, 0.5f + 0.1f * float(i), 1, CountArrival());
    Wait(1.75);
    // The two times add up: star i arrives at 1.5 + 0.1 * i s, so three are in by 1.75 s and the
    // last comes at 2.2 s.
    EXPECT_EQ(arrivals, 3);
    Wait(0.5);
    EXPECT_EQ(arrivals, 8);
    nodeCounts.push_back(scene.NodeCount());
  }
  EXPECT_EQ(nodeCounts[0], nodeCounts[1]);
}

TEST_F(Effects, APictureFliesToItsTarget) {
  Node& card = AddCard();
  const Sprite picture = ResourceLoader::LoadSprite("ic_star");
  effects.ImgFly(card, picture, {10, 35}, *card.Parent(), CountArrival(), 1);
  const Image& image = card.Parent()->Get<Image>("Image");
  EXPECT_EQ(image.WorldPosition(), card.WorldPosition());
  EXPECT_EQ(image.GetSprite(), picture);
  Frames(59);
  EXPECT_LT(glm::distance(image.WorldPosition(), Vec2(10, 35)), 2);
  // The sixtieth frame completes the one-second flight and hides the image.
  Frames();
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(image.ActiveInHierarchy());
}

TEST_F(Effects, ABoardDestroyedUnderItsEffectsDoesNotBreakThePools) {
  for (int restart = 0; restart < 6; ++restart) {
    Node& card = AddCard();
    Node& board = *card.Parent();
    effects.CardDisappear(card);
    effects.ImgFly(card, nullptr, {0, 0}, board, CountArrival(), 1);
    Wait(0.2);
    const Particles& vanish = board.Get<Particles>("efx_carddisappear");
    EXPECT_EQ(vanish.Scale(), Vec2(120));
    EXPECT_EQ(vanish.SortingOrder(), 403);
    EXPECT_GT(dynamic_cast<Particles&>(vanish.ChildAt(0)).Count(), 0);
    // Every third round lets the effects finish, so they leave the board with only its card; the
    // other rounds destroy it in mid-flight. Two finished flights make two arrivals.
    if (restart % 3 == 2) {
      Wait(1);
      EXPECT_EQ(board.ChildCount(), 1);
    }
    board.Destroy();
  }
  Wait(2);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(Effects, AOneOffGoesAfterItsDurationUnlessItLoopsOrIsKept) {
  const Ref<Node> timed = effects.PlayParticle("efx_timeover", {.destoryTime = 3, .sortingOrder = 110});
  const Ref<Node> kept = effects.PlayParticle("efx_exp", {.autoDsetroy = false});
  const Ref<Node> looping = effects.PlayParticle("efx_home_bg", {});
  // efx_timeover goes after about 5 s in all, later than its destoryTime of 3; efx_home_bg stays
  // without being told to.
  Wait(4.9);
  EXPECT_EQ(timed->ChildAt(0).SortingOrder(), 110);
  Wait(0.2);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(kept && looping);
}

}  // namespace
}  // namespace kestrine
