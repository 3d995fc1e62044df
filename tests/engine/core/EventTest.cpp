/*
 * Pins how listeners join, leave and replace each other on an event, by having them record numbers
 * whose order and sum are checked at the end.
 */
#include "engine/core/Event.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace ck {
namespace {

using ::testing::ElementsAre;

TEST(Event, AddRemoveReplaceClear) {
  Event<> e;
  std::vector<int> calls;
  const ListenerId one = e.Add([&] { calls.push_back(1); });
  e += [&] { calls.push_back(2); };
  e.Invoke();
  e.Remove(one);
  e();
  // Assignment drops listener 2 and leaves the new one alone, so the next raise records just 3.
  e = [&] { calls.push_back(3); };
  e();
  e.Clear();
  e();
  EXPECT_FALSE(e.HasListeners());
  EXPECT_THAT(calls, ElementsAre(1, 2, 2, 3));
}

TEST(Event, ListenersMayRemoveThemselvesAndAddOthersWhileRaised) {
  Event<> e;
  std::vector<int> calls;
  ListenerId self = 0;
  self = e.Add([&] {
    calls.push_back(1);
    e.Remove(self);
    e.Add([&] { calls.push_back(3); });
  });
  e.Add([&] { calls.push_back(2); });
  // This raise records 1, 2: the listener added during it waits for the second raise, which
  // records 2, 3.
  e();
  e();
  EXPECT_THAT(calls, ElementsAre(1, 2, 2, 3));
}

TEST(Event, OwnedListenersGoWithTheirOwner) {
  Engine engine;
  GameObject& owner = engine.world().CreateObject("owner");
  Event<int> e;
  int sum = 0;
  e.Add(owner, [&](int v) { sum += v; });
  e(2);
  GameObject::Destroy(owner);
  engine.Frame(1.0 / 60);
  e(5);
  EXPECT_EQ(sum, 2);
  EXPECT_FALSE(e);
}

}  // namespace
}  // namespace ck
