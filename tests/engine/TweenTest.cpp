/*
 * Runs tweens in simulated time on one shared node and compares its position, scale or rotation
 * with the value worked out from the elapsed time. Wait and Frames move the scene on. Callbacks
 * made by Note each add a letter to a shared string, whose text then shows their order and how
 * often they ran.
 */
#include "engine/TestScene.h"
#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"

namespace kestrine {
namespace {

class Tweens : public TestScene {
 protected:
  Tween SlideTo(float x, float seconds) { return tween::LocalMoveX(node, x, seconds).SetEase(Ease::Linear); }
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }
  /// To a hundredth.
  float X() const { return std::round(node.LocalPosition().x * 100) / 100; }

  Node& node = canvas.AddChild();
  std::string notes;
};

// A step above 0.02 between samples a thousandth apart counts as a jump.
TEST(Eases, RunFromZeroToOneWithoutAJump) {
  for (int ease = 0; ease <= int(Ease::OutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Evaluate(Ease(ease), step / 1000.f), Evaluate(Ease(ease), (step + 1) / 1000.f), 0.02) << ease;
    }
  }
}

TEST_F(Tweens, ReadsItsStartAfterItsDelayAndEasesOut) {
  const Tween slide =
      tween::LocalMoveX(node, 200, 1).SetDelay(0.5f).OnStart(node, Note('s')).OnComplete(node, Note('c'));
  Wait(0.25);
  node.SetLocalPosition({100, 0});
  EXPECT_EQ(notes, "");
  Wait(0.75);
  // The slide began at 0.5 s, from 100. Half its second has passed, and easing out has covered 1 -
  // 0.5 * 0.5 = 0.75 of the way: 100 + 75.
  EXPECT_EQ(X(), 175);
  Wait(0.5);
  EXPECT_EQ(node.LocalPosition().x, 200);
  EXPECT_EQ(notes, "sc");
  EXPECT_FALSE(slide.Exists());
}

TEST_F(Tweens, AStepReadsItsStartWhenItsTurnComes) {
  const Tween inner = Sequence(node).Call(Note('b')).Append(SlideTo(0, 1)).OnComplete(node, Note('c'));
  const Tween all = Sequence(node)
                        .Append(SlideTo(100, 1))
                        .Join(tween::Scale(node, 3, 0).OnComplete(node, Note('a')))
                        .Append(inner)
                        .Wait(0.5f)
                        .Call(Note('d'))
                        .SetId("all");
  EXPECT_EQ(tween::Count(), 1);
  Wait(1.25);
  EXPECT_EQ(X(), 75);
  // Scaling in no time notes 'a' at the start; the inner sequence notes 'b' as it begins at 1 s.
  EXPECT_EQ(notes, "ab");
  tween::WithId("all").at(0).Complete();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "abcd");
  EXPECT_FALSE(all.Exists());
}

TEST_F(Tweens, FromJumpsAtOnceEvenLateInASequence) {
  // The node jumps to 400 and later slides back to the 0 it had; a quarter of the way is 300.
  Sequence(node).Wait(1).Append(SlideTo(400, 1).From());
  EXPECT_EQ(X(), 400);
  Wait(1.25);
  EXPECT_EQ(X(), 300);
  Wait(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, ALoopingSequenceCallsAgainAndReplaysFromTheSameStart) {
  Sequence(node).Call(Note('a')).Append(SlideTo(100, 1)).Call(Note('b')).SetLoops(3).OnComplete(node, Note('!'));
  Wait(1.5);
  // A start read afresh in the second round would leave it at 100.
  EXPECT_EQ(X(), 50);
  Wait(2);
  EXPECT_EQ(notes, "ababab!");
}

TEST_F(Tweens, AYoyoEndsExactlyWhereItBegan) {
  node.SetScale(0.7f);
  tween::Scale(node, 1.1f, 0.13f).SetLoops(4, Loop::Yoyo);
  Sequence(node).Append(SlideTo(100, 0.5f)).Call(Note('a')).Append(SlideTo(300, 0.5f)).SetLoops(2, Loop::Yoyo);
  Wait(1.25);
  // Going back, 0.25 s matches 0.75 s forwards, halfway from 100 to 300. The call is passed again
  // on the way back but does not run.
  EXPECT_EQ(X(), 200);
  Wait(1);
  EXPECT_EQ(node.Scale(), Vec2(0.7f));
  EXPECT_EQ(node.LocalPosition().x, 0);
  EXPECT_EQ(notes, "a");
}

TEST_F(Tweens, AnEndlessLoopOfNoLengthRunsOnceAFrame) {
  Sequence(node).Call(Note('a')).SetLoops(kForever).Complete();
  Frames(3);
  EXPECT_EQ(notes, "aaa");
}

TEST_F(Tweens, AKeptOneRewindsRestartsAndGoesWithItsTarget) {
  Tween kept = Sequence(node).Append(SlideTo(100, 1)).Append(SlideTo(200, 1)).Keep();
  node.SetLocalPosition({20, 0});
  kept.Rewind();  // it has not begun, so there is nothing to undo
  Wait(1);
  // Rewind left it paused; Play then reads 20 as the start.
  EXPECT_EQ(X(), 20);
  kept.Play();
  Wait(3);
  EXPECT_TRUE(kept.Exists() && !kept.Playing());
  kept.Restart();
  EXPECT_EQ(X(), 20);
  Wait(0.5);
  EXPECT_EQ(X(), 60);

  kept.Pause();
  node.Destroy();
  Frames();
  kept.Rewind();
  EXPECT_FALSE(kept.Exists());
}

TEST_F(Tweens, ACallbackMayCommandItsOwnSequence) {
  // Kill, Pause and Rewind stop the rest at once, so not even 'b' follows; Restart plays it all
  // again and Complete runs what is left.
  const std::pair<void (Tween::*)(), std::string> cases[] = {{&Tween::Kill, "a"},
                                                             {&Tween::Pause, "a"},
                                                             {&Tween::Rewind, "a"},
                                                             {&Tween::Restart, "aabc!"},
                                                             {&Tween::Complete, "abc!"}};
  for (const auto& [command, expected] : cases) {
    notes.clear();
    Tween outer;
    const auto commandOnce = [&, command = command] {
      notes += 'a';
      if (notes == "a") (outer.*command)();
    };
    const Tween inner = Sequence(node).Wait(0.1f).Call(commandOnce).Call(Note('b'));
    outer = Sequence(node).Append(inner).Call(Note('c')).Wait(0.1f).OnComplete(node, Note('!'));
    Wait(1);
    EXPECT_EQ(notes, expected);
    // Paused and rewound ones still exist, and their callback refers to this round's locals.
    outer.Kill();
  }
}

TEST_F(Tweens, ACompletionMayRestartItsTweenAndStartOrKillOthers) {
  Tween slide = SlideTo(100, 0.5f);
  tween::Scale(node, 2, 0.5f).SetId("other").OnComplete(node, Note('x'));
  slide.OnComplete(node, [&] {
    notes += 'a';
    // Both tweens end at 0.5 s; slide was made first, so its completion kills the other before 'x'
    // can be noted.
    tween::KillId("other");
    for (int i = 0; i < 50; ++i) tween::Rotate(node, 90, 0);
    if (notes == "a") slide.Restart();
  });
  Wait(2);
  EXPECT_EQ(notes, "aa");
  EXPECT_EQ(node.Rotation(), 90);
  EXPECT_EQ(tween::Count(), 0);
}

TEST_F(Tweens, AStepWhoseTargetHasGoneStillTakesItsTime) {
  // The sequence and its callbacks belong to canvas, so they outlive the node. The lost step still
  // fills its second, but its 'x' is never noted.
  Sequence(canvas).Append(SlideTo(100, 1).OnComplete(canvas, Note('x'))).Call(Note('a'));
  Wait(0.5);
  node.Destroy();
  Wait(0.4);
  EXPECT_EQ(notes, "");
  Wait(0.1);
  EXPECT_EQ(notes, "a");
}

TEST_F(Tweens, OverlappingSwingsLeaveTheNodeWhereItBelongs) {
  node.SetScale(0.9f);
  for (int i = 0; i < 5; ++i) {
    // Each starts before the last has ended; taking the displaced value as the resting one would
    // add up errors.
    tween::PunchScale(node, 0.2f, 0.3f, {.vibrato = 1, .elasticity = 0});
    tween::ShakePosition(node, Vec2(30), 0.5f);
    Wait(0.1);
    EXPECT_GT(node.Scale().x, 1);
    EXPECT_NE(node.LocalPosition(), Vec2(0));
  }
  SlideTo(100, 0.2f);
  Wait(1);
  EXPECT_EQ(node.Scale(), Vec2(0.9f));
  EXPECT_EQ(node.LocalPosition(), Vec2(100, 0));
}

TEST_F(Tweens, AShakeLeavesTheGamesRandomNumbersAlone) {
  tween::ShakePosition(node, Vec2(30), 0.5f);
  Wait(1);
  // A shake that drew from Random would have used up this first number of the seeded generator.
  EXPECT_EQ(Random::Range(0, 1000000), int(std::mt19937_64(scene.Options().seed)() % 1000000));
}

TEST_F(Tweens, APathPassesItsPointsAndAJumpItsHeight) {
  tween::LocalPath(node, {{0, 0}, {100, 100}, {200, 0}}, 1).SetEase(Ease::Linear);
  Wait(0.5);
  EXPECT_LT(glm::distance(node.LocalPosition(), Vec2(100, 100)), 0.1f);
  Wait(0.5);
  tween::LocalJump(node, {200, 0}, 10, 2, 1).SetEase(Ease::Linear);
  Wait(0.75);
  // Two hops in one second peak at 0.25 and 0.75 s.
  EXPECT_NEAR(node.LocalPosition().y, 10, 0.01);
  Wait(0.25);
  EXPECT_EQ(node.LocalPosition(), Vec2(200, 0));
}

}  // namespace
}  // namespace kestrine
