/*
 * Steps emitters through simulated time and compares the number of live particles with what burst,
 * rate, life and distance predict.
 */
#include "engine/TestScene.h"
#include "engine/widgets/Particles.h"

namespace kestrine {
namespace {

class Emitters : public TestScene {
 protected:
  Particles& Make(std::initializer_list<Attribute> attributes) {
    Particles& emitter = canvas.AddChild<Particles>();
    emitter.SetSprite("fx_dot");
    for (const Attribute& attribute : attributes) EXPECT_TRUE(emitter.SetAttribute(attribute));
    return emitter;
  }
};

TEST_F(Emitters, ABurstPlaysWhenShownAndThenLetsTheScreenRest) {
  // The burst comes at 0.5 s and is gone by 1 s, so after 1.1 s nothing may ask for drawing;
  // reactivating the canvas starts it over.
  const Particles& emitter = Make({{"burst", "5"}, {"delay", "0.5"}, {"life", "0.5"}});
  for (int showing = 0; showing < 2; ++showing) {
    Wait(0.4);
    EXPECT_EQ(emitter.Count(), 0);
    Wait(0.2);
    EXPECT_EQ(emitter.Count(), 5);
    Wait(0.5);
    scene.TakeNeedsDraw();
    Wait(2);
    EXPECT_FALSE(scene.TakeNeedsDraw());
    canvas.SetActive(false);
    canvas.SetActive(true);
  }
}

TEST_F(Emitters, APrewarmedLoopStartsFullAndDrainsOnceStopped) {
  Particles& emitter = Make({{"rate", "10"}, {"loop", "true"}, {"prewarm", "true"}, {"life", "2"}});
  Frames();
  // Ten a second with lives of two seconds keep 20 alive, and half of those outlast one second
  // without new ones.
  EXPECT_NEAR(emitter.Count(), 20, 1);
  Wait(5);
  emitter.Stop();
  Wait(1);
  EXPECT_NEAR(emitter.Count(), 10, 1);
}

TEST_F(Emitters, ATrailFollowsTheDistanceTravelled) {
  Particles& emitter = Make({{"spacing", "10"}, {"canvasSpace", "true"}});
  emitter.SetLocalPosition({300, 0});
  Frames(5);
  // The jump to 300 precedes the first frame and leaves no trail; the later 80 units at one per 10
  // give 8.
  EXPECT_EQ(emitter.Count(), 0);
  emitter.SetLocalPosition({300, 80});
  Frames();
  EXPECT_EQ(emitter.Count(), 8);
}

}  // namespace
}  // namespace kestrine
