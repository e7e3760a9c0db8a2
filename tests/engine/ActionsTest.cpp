/*
 * Tests delays, chains, tweens, sequences and routines by the number of the frame in which their
 * calls run. The fixture's NoteFrame makes a callback that appends the current frame to a shared
 * list, which each test then compares with the exact frames it expects. At 60 frames a second,
 * half a second is 30 frames. CallAfter and Nest are small routines for building nested waits.
 */
#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EventBus.h"
#include "engine/core/FatalError.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tweens.h"

namespace kestrine {
namespace {

using testing::ElementsAre;

class Actions : public TestScene {
 protected:
  std::function<void()> NoteFrame() {
    return [this] { frames.push_back(Clock::FrameCount()); };
  }

  std::vector<long> frames;
};

// The callback is taken by value, as in the routines below: a coroutine outlives the call that
// starts it, and a reference could dangle after the first wait.
Routine CallAfter(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine Nest(Routine inner, std::function<void()> then) {
  co_await std::move(inner);
  then();
}

TEST_F(Actions, NothingOfADestroyedOwnerRuns) {
  Node& parent = canvas.AddChild();
  Node& owner = parent.AddChild();
  Delay(canvas, 0.5f, [&] { parent.Destroy(); });  // in the very frame in which the rest is due
  // Writes to the owner and notes the frame, so a late call both uses a destroyed node and shows
  // up in the list.
  const auto touch = [this, &owner] {
    owner.SetName("touched");
    NoteFrame()();
  };
  Delay(owner, 0.5f, touch);
  Chain(owner).Wait(0.5f).Call(touch).Repeat().Start();
  // The callback belongs to the canvas, which lives on, so only the end of the tween's target can
  // hold it back.
  tween::Scale(owner, 2, 0.5f).OnComplete(canvas, touch);
  Sequence(owner).Wait(0.5f).Call(touch);
  StartRoutine(owner, Nest(CallAfter(0.5f, touch), touch));
  EventBus::Global().Register(owner, 1, [touch](const EventMessage&) { touch(); });
  // This delay still runs, as the canvas owns it; the event and the queued call it makes are both
  // meant for the destroyed owner.
  Delay(canvas, 0.5f, [&] {
    EventBus::Global().Send(1);
    Dispatcher::Instance().QueueOnMainThread(owner, touch);
  });

  Wait(2);
  EventBus::Global().Send(1);
  EXPECT_THAT(frames, ElementsAre());
  EXPECT_EQ(tween::Count(), 0);
}

TEST_F(Actions, ADelayFiresOnItsFrameAndNeverInTheOneThatStartedIt) {
  Delay(canvas, 0, [this] { Delay(canvas, 0, NoteFrame()); });
  for (const float seconds : {0.1f, 0.3f, 0.5f}) Delay(canvas, seconds, NoteFrame());
  Wait(1);
  // The outer zero delay fires in frame 1 and the inner one in frame 2; 0.1, 0.3 and 0.5 s are
  // frames 6, 18 and 30.
  EXPECT_THAT(frames, ElementsAre(2, 6, 18, 30));
}

TEST_F(Actions, ARepeatingWaitDoesNotDrift) {
  Chain(canvas).Call(NoteFrame()).Wait(1).Repeat().Start();
  Wait(600);
  // One call at the start and one for each of the 600 seconds.
  ASSERT_EQ(frames.size(), 601u);
  EXPECT_EQ(frames.back(), 36000);

  for (int frame = 0; frame < 1000; ++frame) scene.Step(0.07);
  // 1000 steps of 0.07 s are 70 s, so 70 more calls, although no whole number of steps makes one
  // second.
  EXPECT_EQ(frames.size(), 671u);
}

TEST_F(Actions, AChainWithNoWaitRunsOnceAFrameUntilItIsDone) {
  const auto done = [this] { return frames.size() == 3; };
  const Action chain = Chain(canvas).Call(NoteFrame()).RepeatUntil(done).Start();
  Frames(10);
  EXPECT_THAT(frames, ElementsAre(0, 1, 2));
  EXPECT_FALSE(chain.Running());
}

TEST_F(Actions, StartingAChainAgainReplacesItAndItsFirstStepMayStopIt) {
  Action clock;
  Chain(canvas).Wait(1).Call(NoteFrame()).Repeat().StartAs(clock);
  Chain(canvas).Call([&] { clock.Stop(); }).Call(NoteFrame()).Repeat().StartAs(clock);
  Wait(2);
  // The first chain is replaced before its second is up, and the second stops itself before its
  // own note.
  EXPECT_THAT(frames, ElementsAre());
}

Routine WaitInEveryWay(Node* node, std::function<void()> note) {
  note();
  co_await NextFrame();
  note();
  co_await EndOfFrame();
  note();
  co_await CallAfter(0.5f, note);
  note();
  co_await tween::Scale(*node, 2, 0.5f).Keep();
  note();
  Clock::SetTimeScale(0);
  // With the time scale at 0, only a wait on unscaled time can end here.
  co_await UnscaledSeconds(0.5f);
  note();
  co_await Until([] { return Clock::FrameCount() == 100; });
  note();
}

TEST_F(Actions, ARoutineWaitsInEveryWay) {
  const Action routine = StartRoutine(canvas, WaitInEveryWay(&canvas.AddChild(), NoteFrame()));
  Wait(2);
  // The two pairs of equal frames show that the end of a frame is still that frame, and that a
  // caller goes on in the frame in which its inner routine ends.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 31, 31, 61, 91, 100));
  EXPECT_FALSE(routine.Running());
}

TEST_F(Actions, ARoutineThatEndsItsOwnerDoesNotReturnToItsCaller) {
  Node& owner = canvas.AddChild();
  StartRoutine(owner, Nest(CallAfter(0, [&] { owner.Destroy(); }), NoteFrame()));
  Frames(3);
  EXPECT_THAT(frames, ElementsAre());
}

TEST_F(Actions, FailuresLeaveTheFrame) {
  const auto fail = [] { throw FatalError("broken"); };
  Delay(canvas, 0, fail);
  EXPECT_THROW(Frames(), FatalError);
  StartRoutine(canvas, Nest(CallAfter(0, fail), NoteFrame()));
  EXPECT_THROW(Frames(), FatalError);
  Sequence(canvas).Call(fail);
  EXPECT_THROW(Frames(), FatalError);
  Frames(2);
  // The routine around the failed one never reached its own callback.
  EXPECT_THAT(frames, ElementsAre());
}

}  // namespace
}  // namespace kestrine
