/*
 * Tests how work passes between the pool's threads and the main thread. Work queued for the main
 * thread runs only when a frame is stepped, and the end of a Scene finishes what the pool still
 * holds.
 */
#include <atomic>
#include <latch>

#include "engine/TestScene.h"
#include "engine/core/Dispatcher.h"

namespace kestrine {
namespace {

using ThreadsDispatcher = TestScene;

TEST_F(ThreadsDispatcher, EightWorkersRunAtOnceAndReportToTheMainThread) {
  Dispatcher& dispatcher = Dispatcher::Instance();
  std::latch allBusy(Dispatcher::kPoolSize);
  int reports = 0;
  for (int i = 0; i < Dispatcher::kPoolSize; ++i) {
    dispatcher.RunAsync([&, owner = Owner(canvas)] {
      // Nobody passes until every worker has arrived, so the test would hang if fewer ran at once.
      allBusy.arrive_and_wait();
      // Queued from a worker, so WaitForPool must also wait for work that other work has started.
      dispatcher.RunAsync([&, owner] { dispatcher.QueueOnMainThread(owner, [&] { ++reports; }); });
    });
  }
  dispatcher.WaitForPool();
  EXPECT_EQ(reports, 0);
  Frames();
  EXPECT_EQ(reports, Dispatcher::kPoolSize);
}

TEST_F(ThreadsDispatcher, WhatAnActionQueuesWaitsForTheNextFrame) {
  bool ran = false;
  Dispatcher::Instance().QueueOnMainThread(
      canvas, [&] { Dispatcher::Instance().QueueOnMainThread(canvas, [&] { ran = true; }); });
  Frames();
  EXPECT_FALSE(ran);
  Frames();
  EXPECT_TRUE(ran);
}

TEST(ThreadsShutDown, WorkIsFinishedAndItsFailureLogged) {
  std::atomic<int> finished = 0;
  std::string log;
  {
    const Scene scene({.logSink = [&](std::string_view line) { log += line; }});
    Dispatcher::Instance().RunAsync([] { throw std::runtime_error("no luck"); });
    for (int i = 0; i < 20; ++i) {
      Dispatcher::Instance().RunAsync([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++finished;
      });
    }
  }
  // Read after the scene has ended; the pause in each task makes it likely that some are still
  // waiting by then.
  EXPECT_EQ(finished, 20);
  EXPECT_TRUE(log.ends_with("no luck"));
}

}  // namespace
}  // namespace kestrine
