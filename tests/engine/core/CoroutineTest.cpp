/*
 * Drives an engine frame by frame at a fixed length and compares what coroutines have logged so
 * far with what each wait should have let through. Two coroutines on one component share a log, so
 * its order shows how they interleave. Later tests end coroutines early in three ways, and check
 * the bounds and repeatability of random numbers.
 */
#include "engine/core/Coroutine.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace ck {
namespace {

using ::testing::ElementsAre;
constexpr double kFrame = 1.0 / 60.0;

class Runner : public Component {
 public:
  std::vector<std::string> log;
  Coroutine Steps() {
    log.push_back("first");
    co_await NextFrame();
    log.push_back("next frame");
    co_await WaitForSeconds(0.1f);
    log.push_back("0.1 s scaled");
    co_await WaitForSecondsRealtime(0.1f);
    log.push_back("0.1 s real");
  }
  Coroutine Waiter(CoroutineHandle other) {
    co_await WaitFor(other);
    log.push_back("other done");
  }
};

TEST(Coroutine, FirstStepRunsAtOnceThenWaits) {
  Engine engine;
  auto& r = engine.world().CreateObject("r").AddComponent<Runner>();
  CoroutineHandle h = r.StartCoroutine(r.Steps());
  r.StartCoroutine(r.Waiter(h));
  EXPECT_THAT(r.log, ElementsAre("first"));
  engine.Frame(kFrame);
  EXPECT_THAT(r.log, ElementsAre("first", "next frame"));
  // Thirty frames are 0.5 s of real time, five times the wait, yet the scaled clock adds nothing.
  Time::SetTimeScale(0.0f);  // scaled waits stop, real ones go on
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  EXPECT_THAT(r.log, ElementsAre("first", "next frame"));
  Time::SetTimeScale(1.0f);
  // Seven frames make about 0.117 s; six would land right on 0.1 s, where rounding decides.
  for (int i = 0; i < 7; ++i) engine.Frame(kFrame);
  EXPECT_THAT(r.log, ElementsAre("first", "next frame", "0.1 s scaled"));
  for (int i = 0; i < 7; ++i) engine.Frame(kFrame);
  EXPECT_THAT(r.log, ElementsAre("first", "next frame", "0.1 s scaled", "0.1 s real", "other done"));
  EXPECT_TRUE(h.done());
}

TEST(Coroutine, StoppedByHandleDeactivationAndDestruction) {
  Engine engine;
  auto& r = engine.world().CreateObject("r").AddComponent<Runner>();
  CoroutineHandle a = r.StartCoroutine(r.Steps());
  r.StopCoroutine(a);
  engine.Frame(kFrame);
  EXPECT_THAT(r.log, ElementsAre("first"));

  r.StartCoroutine(r.Steps());
  // Deactivation ends the coroutine for good: after reactivation a frame passes and "next frame"
  // is still missing.
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(true);
  engine.Frame(kFrame);
  EXPECT_THAT(r.log, ElementsAre("first", "first"));

  r.StartCoroutine(r.Steps());
  GameObject::Destroy(r.gameObject());
  engine.Frame(kFrame);
  engine.Frame(kFrame);  // the frame is freed, nothing dangles (sanitizers watch this)
}

TEST(Random, RangesAndSeeding) {
  Engine engine(Engine::Desc{.seed = 7});
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 3));
  for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
  // The same seed the engine was built with must replay the sequence from its first number.
  Random::InitState(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 3), first[static_cast<std::size_t>(i)]);
  // The integer upper bound is exclusive, but an empty range returns the bound instead of failing.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    const float f = Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace ck
