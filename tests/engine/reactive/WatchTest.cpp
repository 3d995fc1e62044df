/*
 * Follows watchers that poll a value once per engine frame and call subscribers when it differs
 * from the last one seen. Tests change a plain int between frames and compare the list of reported
 * values. A watch belongs to a game object and ends with it or when its subscription is disposed,
 * and the manager's count shows whether any remain.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reactive/Watch.h"

namespace ck {
namespace {

class WatchTest : public ::testing::Test {
 protected:
  // Keeps logged errors off the console, as one test makes a subscriber throw; the destructor
  // turns the output back on.
  WatchTest() { Log::SetStderr(false); }
  ~WatchTest() override { Log::SetStderr(true); }
  void Frame() { engine.Frame(1.0 / 60); }

  Engine engine;
  // Must stay below engine: members are initialized in order, and this one is created in the
  // engine's world.
  GameObject& owner = engine.world().CreateObject("owner");
  int value = 0;
  std::vector<int> seen;
};

TEST_F(WatchTest, ReportsTheFirstValueAtTheFirstPollThenEveryChange) {
  Watch(owner, [this] { return value; }).Subscribe([this](int v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());  // nothing before the first watchers phase
  value = 3;
  Frame();
  Frame();  // unchanged: nothing
  value = 4;
  Frame();
  value = 5;
  value = 4;  // a change and its reversal within one frame: nothing
  Frame();
  value = 4;  // assigning the current value: nothing
  Frame();
  // The starting 0 is missing because value was already 3 at the first poll.
  EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

TEST_F(WatchTest, PairwiseAndWhereShapeTheStream) {
  std::vector<std::pair<int, int>> closes;
  Watch(owner, [this] { return value; })
      .Pairwise()
      .Where([](const std::pair<int, int>& p) { return p.first == 1 && p.second != 1; })
      .Subscribe([&](const std::pair<int, int>& p) { closes.push_back(p); });
  // The repeated 1 is no change, so the pairs are (0,1), (1,2), (2,1), (1,0) and (0,3). The filter
  // keeps those that leave 1.
  for (int v : {0, 1, 1, 2, 1, 0, 3}) {
    value = v;
    Frame();
  }
  EXPECT_EQ(closes, (std::vector<std::pair<int, int>>{{1, 2}, {1, 0}}));
}

TEST_F(WatchTest, LivesWithItsOwnerEvenWhileInactiveAndEndsWhenDisposedOrDestroyed) {
  GameObject& other = engine.world().CreateObject("other");
  std::vector<int> disposedSeen;
  Watch(owner, [this] { return value; }).Subscribe([this](int v) { seen.push_back(v); });
  Subscription sub =
      Watch(other, [this] { return value; }).Subscribe([&](int v) { disposedSeen.push_back(v); });
  owner.SetActive(false);
  Frame();
  value = 1;
  Frame();
  // Disposed before value becomes 2, so this subscriber stops at 1 though its owner lives on.
  sub.Dispose();
  EXPECT_FALSE(sub.IsActive());
  GameObject::Destroy(owner);
  value = 2;
  Frame();  // the owner goes at the end of this frame: this poll still runs
  value = 3;
  Frame();
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(disposedSeen, (std::vector<int>{0, 1}));
  EXPECT_EQ(WatchManager::Current().Count(), 0);
}

TEST_F(WatchTest, SubscriberThatThrowsIsLoggedAndSubscribingDuringAPollWaitsForTheNextFrame) {
  int errors = 0;
  const Log::SinkId sink =
      Log::AddSink([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
  std::vector<int> late;
  Watch(owner, [this] { return value; }).Subscribe([&](int v) {
    if (v == 1) {
      Watch(owner, [this] { return value * 10; }).Subscribe([&](int w) { late.push_back(w); });
      // Thrown after the inner watch is made, to show that the error neither undoes that watch nor
      // stops the next watcher from reporting 1 in the same frame.
      throw std::runtime_error("bad subscriber");
    }
  });
  Watch(owner, [this] { return value; }).Subscribe([this](int v) { seen.push_back(v); });
  value = 1;
  Frame();
  EXPECT_TRUE(late.empty());
  Frame();
  // The sink holds a reference to the local errors, so it must be gone before the test returns.
  Log::RemoveSink(sink);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_EQ(late, std::vector<int>{10});
}

}  // namespace
}  // namespace ck
