/*
 * Checks how single tweens take their start value, loop, pause, end and die, and which reactions
 * run on the way. Reactions made with Note append to the fixture's log, so comparing the whole log
 * proves the order and also that nothing else ran. Time is mostly stepped with Run, which gives
 * the manager the same step for scaled and real time; two tests call engine.Frame because they
 * depend on the time scale or the frame count. Many tweens read and write locals by reference, so
 * they must not be updated once those locals are gone.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace ck::testing {
namespace {

TEST_F(TweenTest, ValueTweenPlaysWithTheDefaultEaseAndRunsItsReactionsInOrder) {
  float x = 0;
  // The reactions are chained in the order they are expected to run, and the log below must match
  // it.
  Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
                .OnStart(Note("start"))
                .OnPlay(Note("play"))
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  Run(0.5f);
  // 1 - (1 - 0.5)^2 = 0.75 of the way to 10.
  EXPECT_NEAR(x, 7.5f, 1e-3f);  // OutQuad at one half
  EXPECT_TRUE(t.IsPlaying());
  // The extra frame makes up for rounding in the summed steps. Reaching the end also kills the
  // tween, which is why "kill" follows "complete" and the handle goes inactive.
  Run(0.5f + kFrame);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"start", "play", "step", "complete", "kill"}));
}

TEST_F(TweenTest, StartValueIsCapturedAtTheFirstUpdateAfterTheDelay) {
  float x = 0;
  Tweens::To([&] { return x; }, [&](float v) { x = v; }, 2.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  x = 1;  // changed after creation: still the start
  Run(0.25f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  x = 1.5f;  // changed during the delay: still the start
  // The first 0.25 s use up the delay and the start is captured as 1.5. Half of the 1 s duration
  // then covers half of the way to 2: 1.5 + 0.25 = 1.75.
  Run(0.25f + 0.5f);
  EXPECT_NEAR(x, 1.75f, 1e-3f);
}

TEST_F(TweenTest, ZeroDurationTweenCompletesAtItsFirstUpdate) {
  float x = 0;
  Tweens::To([&] { return x; }, [&](float v) { x = v; }, 3.0f, 0.0f).OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(x, 0.0f);
  // Called directly because Run(0) would not update at all. An update that advances no time is
  // enough to finish the tween, while creating it wrote nothing.
  manager.Update(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(x, 3.0f);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, RelativeTweensAddTheirChangeToTheValueAtTheStart) {
  Transform& t = NewObject();
  t.SetPosition({1, 2, 3});
  t.SetLocalScale({2, 2, 2});
  struct Case {
    const char* name;
    std::function<Tween()> make;
    std::function<glm::vec3()> read;
    glm::vec3 expected;
  };
  // The cases share one transform and run in order, so each expected value builds on the one
  // before: x goes 1, 2, 7, and the x scale 2, 2.5, 3.5. Inserting or moving a case changes the
  // values after it.
  const Case cases[] = {
      {"Move",
       [&] {
         return Tweens::Move(t, {1, 0, -1}, 1);
       },
       [&] { return t.position(); },
       {2, 2, 2}},
      {"MoveX", [&] { return Tweens::MoveX(t, 5, 1); }, [&] { return t.position(); }, {7, 2, 2}},
      {"LocalMoveY",
       [&] { return Tweens::LocalMoveY(t, -10, 1); },
       [&] { return t.localPosition(); },
       {7, -8, 2}},
      {"Scale float",
       [&] { return Tweens::Scale(t, 0.5f, 1); },
       [&] { return t.localScale(); },
       {2.5f, 2.5f, 2.5f}},
      {"ScaleX", [&] { return Tweens::ScaleX(t, 1, 1); }, [&] { return t.localScale(); }, {3.5f, 2.5f, 2.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set after creation but before the first update, so the end value given to the tween is taken
    // as a change.
    c.make().SetRelative();
    Run(1.0f + kFrame);
    const glm::vec3 v = c.read();
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
  }
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    int loops;
    float at;  // seconds played
    float expected;
    int steps;
  };
  // One loop: 0 to 1 over 1 s, linear, relative (restarting loops start again from the captured start).
  const Case cases[] = {
      {LoopType::Restart, 3, 0.25f, 0.25f, 0}, {LoopType::Restart, 3, 1.25f, 0.25f, 1},
      {LoopType::Restart, 3, 9.0f, 1.0f, 3},   {LoopType::Yoyo, 3, 1.25f, 0.75f, 1},
      {LoopType::Yoyo, 2, 5.0f, 0.0f, 2},      {LoopType::Yoyo, 3, 5.0f, 1.0f, 3},
      {LoopType::Yoyo, -1, 10.25f, 0.25f, 10}, {LoopType::Restart, -1, 100.5f, 0.5f, 100},
  };
  // Traced for Yoyo at 1.25 s: one pass is done and the second runs backwards, so x = 1 - 0.25 =
  // 0.75 with one step. At 10.25 s ten passes are done and the eleventh runs forwards, giving
  // 0.25. The last pass of a finite tween counts as a step too, hence 3 for three loops.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops) + " at " +
                 std::to_string(c.at));
    float x = 0;
    int steps = 0;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetRelative()
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; });
    // Steps of 0.25 s are exact in binary, so even 100.5 s adds up without rounding and the loop
    // ends fall exactly on updates.
    Run(c.at, 0.25f);
    EXPECT_NEAR(x, c.expected, 1e-4f);
    EXPECT_EQ(steps, c.steps);
    // The endless cases are still playing and refer to this pass's x and steps, which are about to
    // go out of scope.
    manager.KillAll();
  }
}

TEST_F(TweenTest, IntegersRoundHalfAwayFromZero) {
  int n = 0;
  Tweens::To([&] { return n; }, [&](int v) { n = v; }, 3, 1.0f).SetEase(Ease::Linear);
  // A single step of 0.5 s lands exactly on 1.5, the tie this test needs.
  Run(0.5f, 0.5f);
  EXPECT_EQ(n, 2);  // 1.5 rounds up
  // Otherwise the first tween would go on writing n alongside the second.
  manager.KillAll();
  n = 0;
  Tweens::To([&] { return n; }, [&](int v) { n = v; }, -3, 1.0f).SetEase(Ease::Linear);
  Run(0.5f, 0.5f);
  // -1.5 has to go to -2; truncating, or adding a half and rounding down, would give -1.
  EXPECT_EQ(n, -2);
  Run(0.5f, 0.5f);
  EXPECT_EQ(n, -3);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndRunsOnlyTheKillReaction) {
  float x = 0;
  Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear)
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"))
                .OnUpdate(Note("update"));
  // One step for the whole time means one update, so "update" is logged once.
  Run(0.5f, 0.5f);
  t.Kill();
  t.Kill();  // a dead handle does nothing
  Run(1.0f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "kill"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
  float x = 0;
  Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  // Everything happens inside the call, without a Run: the start is captured, the end value is
  // written, and "complete" is logged before "kill".
  t.Complete();  // before any update: starts, ends
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, KillAllRunsKillReactionsInCreationOrderAndLaterTweensPlayNormally) {
  float x = 0, y = 0;
  Tweens::DelayedCall(1, Note("a-complete")).OnKill(Note("a"));
  Sequence s = Tweens::NewSequence().AppendInterval(1).OnKill(Note("b"));
  // Belongs to the sequence once appended, so killing everything runs the sequence's kill reaction
  // but not this one: "nested-kill" stays out of the log.
  s.Append(Tweens::DelayedCall(0.5f, Note("nested")).OnKill(Note("nested-kill")));
  // Its kill reaction creates a tween while the kill-all is under way. That new tween must survive
  // it and complete 0.5 s later, after the 0.1 s call made below.
  Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).OnKill([&] {
    log.push_back("c");
    // started from a kill reaction: plays normally
    Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.5f).OnComplete(Note("y-complete"));
  });
  Run(0.25f);
  Tweens::KillAll();
  // Compared again at the end to show that the killed tween wrote nothing more.
  const float frozen = x;
  EXPECT_GT(frozen, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  Tweens::DelayedCall(0.1f, Note("after"));  // started after the kill-all
  Run(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "after", "y-complete"}));
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_FLOAT_EQ(x, frozen);
}

TEST_F(TweenTest, KillByTargetAndDestroyedTargetsEndQuietly) {
  Transform& a = NewObject("a");
  Transform& b = NewObject("b");
  Tweens::Move(a, {1, 0, 0}, 1).OnKill(Note("a1"));
  Tweens::Rotate(a, {0, 90, 0}, 1).OnKill(Note("a2"));
  Tweens::Move(b, {1, 0, 0}, 1).OnKill(Note("b"));
  Run(0.5f);
  Tweens::Scale(b, 2, 1).OnKill(Note("b-scale"));
  // Kill returns how many tweens it ended, whatever they animate: here a move and a rotation of
  // the same transform.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_EQ(Tweens::Kill(b.gameObject()), 2);  // the object stands for its transform too
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b", "b-scale"}));
  Tweens::Move(b, {1, 0, 0}, 1).OnKill(Note("b2"));
  GameObject::Destroy(b.gameObject());
  // Carries out the destruction now, since no engine frame runs here to do it.
  engine.world().FlushDestroyed();
  Run(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b", "b-scale"}));  // b2 went without its reaction
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedCallsDieWithTheirOwner) {
  Transform& kept = NewObject("kept");
  Transform& gone = NewObject("gone");
  Tweens::DelayedCall(kept, 0.5f, Note("kept"));
  Tweens::DelayedCall(gone, 0.5f, Note("gone"));
  // Run advances real time as well, so this call would also come due if its owner did not end it.
  Tweens::DelayedCall(gone.gameObject(), 0.5f, Note("gone-object"), Clock::Real);
  Tweens::DelayedCall(kept, 0.5f, Note("killed"));
  Run(0.25f);
  // Ends the first "kept" call and the "killed" one, both still waiting at 0.25 s. The single
  // "kept" in the final log therefore comes from the call created next.
  EXPECT_EQ(Tweens::Kill(kept), 2);  // the owner finds its calls
  Tweens::DelayedCall(kept, 0.5f, Note("kept"));
  GameObject::Destroy(gone.gameObject());
  engine.world().FlushDestroyed();
  Run(1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"kept"});
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, AReactionThatThrowsIsLoggedAndTheTweensGoOn) {
  std::vector<std::string> errors;
  // The sink refers to the local errors vector, so it has to be removed before the test returns.
  // That is done ahead of the ASSERT, which leaves the function when it fails.
  const Log::SinkId sink = Log::AddSink([&](LogLevel level, const std::string& m) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  float x = 0;
  Transform& keeper = NewObject("Keeper");
  // The target is there for the message: its name has to appear in the logged error. The throwing
  // call still ends normally and runs its kill reaction.
  Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("boom"); })
      .SetTarget(keeper)
      .OnKill(Note("killed"));
  Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f);
  Run(1.0f);
  Log::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_NE(errors[0].find("Keeper"), std::string::npos);
  EXPECT_EQ(log, std::vector<std::string>{"killed"});
  EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(TweenTest, ReactionsMayKillAndCreateTweensWhileTheManagerUpdates) {
  // Declared ahead of the first call so that its reaction can refer to it; it is assigned before
  // any update runs.
  Tween second;
  Tweens::DelayedCall(0.1f, [&] {
    second.Kill();  // a tween later in this update
    Tweens::DelayedCall(0.0f, Note("created"));
  });
  second = Tweens::DelayedCall(0.1f, Note("second")).OnKill(Note("second-kill"));
  // Both calls come due in this one update. The first runs and kills the second before its turn,
  // so "second" is never logged. The call created on the way has no delay, yet it waits for the
  // next update.
  Run(0.1f, 0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"second-kill"});
  Run(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"second-kill", "created"}));
}

TEST_F(TweenTest, RealTimeDelayedCallsIgnoreATimeScaleOfZero) {
  engine.SetTimeScale(0);
  Tweens::DelayedCall(1.0f, Note("real"), Clock::Real);
  Tweens::DelayedCall(1.0f, Note("scaled"));
  // Uses engine.Frame because Run hands the manager equal steps for both clocks and so bypasses
  // the time scale. 59 frames stop just short of 1 s.
  for (int i = 0; i < 59; ++i) engine.Frame(1.0 / 60);
  EXPECT_TRUE(log.empty());
  engine.Frame(1.0 / 60);
  // A second frame in case rounding leaves the sixtieth slightly under 1 s.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(log, std::vector<std::string>{"real"});
  // Ten more seconds: the scaled call stays stuck at zero time and the real one does not repeat.
  for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60);
  EXPECT_EQ(log, std::vector<std::string>{"real"});
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayResumesIt) {
  float x = 0;
  Tween t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear)
                .OnPlay(Note("play"));
  Run(0.25f, 0.25f);
  t.Pause();
  Run(1.0f);
  EXPECT_FLOAT_EQ(x, 0.25f);
  t.Play();
  Run(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  // OnPlay runs at the first start and again on resuming. The paused second does not count, so x
  // goes on from 0.25 to 0.5.
  EXPECT_EQ(log, (std::vector<std::string>{"play", "play"}));
}

TEST_F(TweenTest, FinishedTweensLeaveTheirSlotsForNewOnes) {
  float sink = 0;
  for (int i = 0; i < 1000; ++i) {
    Tween t = Tweens::To([&] { return sink; }, [&](float v) { sink = v; }, 1.0f, 0.0f);
    // The tween ends within this step, so no more than one is active at a time and each handle
    // goes dead before the next tween is made.
    Run(kFrame);
    EXPECT_FALSE(t.IsActive());
  }
  EXPECT_EQ(manager.ActiveCount(), 0);
}

// A scene load asked for in frame N kills what was started since frame N, as a stage load's KillAll does
// (kill reactions run): a sequence begun in the frame of a retry (a goal's result screen) must not play on
// over the reloaded stage.
TEST_F(TweenTest, ASceneLoadKillsTheTweensStartedSinceItWasRequested) {
  Tween before = Tweens::DelayedCall(1.0f, Note("before")).OnKill(Note("before killed"));
  // Moves the frame count on, so that the first call belongs to an earlier frame than the request.
  engine.Frame(kFrame);
  const long long requested = engine.frameCount();
  // Created in the very frame of the request, which already counts as since.
  Tween since = Tweens::DelayedCall(1.0f, Note("since")).OnKill(Note("since killed"));
  // Calls the hook directly, with no scene loaded.
  manager.OnSceneLoad(requested);
  EXPECT_EQ(log, std::vector<std::string>{"since killed"});
  EXPECT_TRUE(before.IsActive());
  EXPECT_FALSE(since.IsActive());
  Run(1.5f);
  // The survivor plays to its end, and finishing runs its kill reaction as well.
  EXPECT_EQ(log, (std::vector<std::string>{"since killed", "before", "before killed"}));
}

}  // namespace
}  // namespace ck::testing
