#include <functional>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "tests/support/ErrorLog.h"

namespace ck::testing {
namespace {

class SequenceTest : public TweenTest {
 protected:
  /// A linear relative change of `x` by `by` over `seconds`.
  Tween Change(float by, float seconds) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, by, seconds)
        .SetEase(Ease::Linear)
        .SetRelative();
  }
  /// Notes `what` with the current x.
  TweenCallback NoteX(std::string what) {
    return
        [this, what] { log.push_back(what + "@" + std::to_string(static_cast<int>(std::lround(x * 10)))); };
  }
  float x = 0;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
  float y = 0;
  Sequence s = Tweens::NewSequence();
  s.AppendInterval(1)                                                                                  // 0..1
      .Append(Change(1, 1))                                                                            // 1..2
      .Join(Tweens::To([&] { return y; }, [&](float v) { y = v; }, 4.0f, 2.0f).SetEase(Ease::Linear))  // 1..3
      .Insert(0.5f, Tweens::DelayedCall(0.0f, Note("inserted")))
      .AppendCallback(Note("end"))
      .PrependInterval(0.5f);
  EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
  Run(1.0f, 0.25f);
  EXPECT_EQ(log, std::vector<std::string>{"inserted"});
  EXPECT_FLOAT_EQ(x, 0.0f);
  Run(1.0f, 0.25f);  // t = 2: the change is half done, y a quarter
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  EXPECT_NEAR(y, 1.0f, 1e-4f);
  Run(1.5f, 0.25f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 4.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "end"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireAsThePlayheadPassesThemInEitherDirection) {
  // [cb A at 0] [x += 1 over 1 s] [cb B at 1], three loops.
  struct Case {
    LoopType type;
    std::vector<std::string> expected;
    float endX;
  };
  const Case cases[] = {
      {LoopType::Restart, {"A@0", "B@10", "A@0", "B@10", "A@0", "B@10", "done@10"}, 1.0f},
      // Backwards the end callback is not passed (the playhead leaves it), the one at 0 is reached.
      {LoopType::Yoyo, {"A@0", "B@10", "A@0", "B@10", "done@10"}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    log.clear();
    x = 0;
    Tweens::NewSequence()
        .AppendCallback(NoteX("A"))
        .Append(Change(1, 1))
        .AppendCallback(NoteX("B"))
        .SetLoops(3, c.type)
        .OnComplete(NoteX("done"));
    Run(3.5f, 0.125f);
    EXPECT_EQ(log, c.expected);
    EXPECT_FLOAT_EQ(x, c.endX);
  }
}

TEST_F(SequenceTest, YoyoStrokesCallBackAtTheEndOfEveryForwardPass) {
  // An up move with a puff at its end, played n passes back and forth.
  for (int passes : {1, 2, 5, 20}) {
    SCOPED_TRACE(passes);
    x = 0;
    int puffs = 0;
    bool done = false;
    Tweens::NewSequence()
        .Append(Change(1, 0.15f))
        .AppendCallback([&] { ++puffs; })
        .SetLoops(passes, LoopType::Yoyo)
        .OnComplete([&] { done = true; });
    Run(0.15f * static_cast<float>(passes) + 0.05f);
    EXPECT_TRUE(done);
    EXPECT_EQ(puffs, (passes + 1) / 2);
    EXPECT_NEAR(x, passes % 2 ? 1.0f : 0.0f, 1e-4f);
  }
}

TEST_F(SequenceTest, RestartLoopsRunTheCallbackAtZeroOncePerPass) {
  int spawned = 0;
  bool done = false;
  Tweens::NewSequence().AppendCallback([&] { ++spawned; }).AppendInterval(1.0f).SetLoops(5).OnComplete([&] {
    done = true;
  });
  Run(kFrame);
  EXPECT_EQ(spawned, 1);  // the first at once
  Run(3.5f);
  EXPECT_EQ(spawned, 4);
  Run(1.5f);
  EXPECT_EQ(spawned, 5);  // no sixth at the very end
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, RelativeStepsCaptureTheirStartWhenReachedAndRestartFromThere) {
  // +2, hold, -2 and restart: each pass begins and ends where the first began.
  x = 1;
  Tweens::NewSequence().Append(Change(2, 1)).AppendInterval(0.5f).Append(Change(-2, 1)).SetLoops(-1);
  Run(1.0f, 0.25f);
  EXPECT_NEAR(x, 3.0f, 1e-4f);
  Run(2.0f, 0.25f);  // t = 3: half-way through the second pass's first step
  EXPECT_NEAR(x, 2.0f, 1e-4f);
  Run(11.75f, 0.25f);  // t = 14.75: the sixth pass (of 2.5 s), three quarters into its last step
  EXPECT_NEAR(x, 1.5f, 1e-4f);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
  Sequence inner = Tweens::NewSequence();
  inner.AppendCallback(NoteX("inner-start")).Append(Change(1, 1)).AppendCallback(NoteX("inner-end"));
  Tweens::NewSequence()
      .Append(Change(10, 1))
      .Append(inner)
      .AppendCallback(NoteX("outer-end"))
      .OnStart(NoteX("outer-start"));
  EXPECT_TRUE(inner.IsNested());
  Run(2.5f, 0.25f);
  EXPECT_FLOAT_EQ(x, 11.0f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer-start@0", "inner-start@100", "inner-end@110", "outer-end@110"}));
}

TEST_F(SequenceTest, NestedSequenceInAYoyoParentRewindsAndReplays) {
  Sequence inner = Tweens::NewSequence();
  inner.Append(Change(1, 1)).AppendCallback(NoteX("mid")).Append(Change(1, 1));
  Tweens::NewSequence().Append(inner).SetLoops(2, LoopType::Yoyo);
  Run(1.5f, 0.25f);
  EXPECT_NEAR(x, 1.5f, 1e-4f);
  Run(1.0f, 0.25f);  // t = 2.5: going back, half a second from the end
  EXPECT_NEAR(x, 1.5f, 1e-4f);
  Run(2.0f, 0.25f);
  EXPECT_NEAR(x, 0.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"mid@10", "mid@10"}));
}

TEST_F(SequenceTest, AnEndlessTweenInsideASequencePlaysOnceAndAReactionMayReplaceItself) {
  Tween endless = Change(1, 1).SetLoops(-1, LoopType::Yoyo);
  endless.OnComplete([&, endless]() mutable {
    log.push_back("inner-complete");
    endless.OnComplete(Note("replaced"));  // drops the running reaction
  });
  Tweens::NewSequence().Append(endless).AppendCallback(NoteX("after"));
  Run(1.5f, 0.25f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"inner-complete", "after@10"}));
}

TEST_F(SequenceTest, KillingASequenceKillsWhatIsInsideQuietly) {
  Tween child = Change(1, 1).OnKill(Note("child-kill")).OnComplete(Note("child-complete"));
  Sequence s = Tweens::NewSequence().Append(child).AppendCallback(Note("callback")).OnKill(Note("kill"));
  Run(0.5f);
  child.Kill();  // nested: does nothing
  EXPECT_TRUE(child.IsActive());
  s.Kill();
  Run(2.0f);
  EXPECT_EQ(log, std::vector<std::string>{"kill"});
  EXPECT_FALSE(child.IsActive());
  EXPECT_NEAR(x, 0.5f, 0.02f);
}

TEST_F(SequenceTest, OnStartRunsBeforeTheFirstStepMoves) {
  float seen = -1;
  Tweens::NewSequence()
      .Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 1.0f))
      .OnStart([&] {
        x = 2;  // put back before the step captures its start
        seen = x;
      });
  x = 100;
  Run(1.0f + kFrame);
  EXPECT_FLOAT_EQ(seen, 2.0f);
  EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(SequenceTest, BuildingMistakesThrow) {
  Sequence s = Tweens::NewSequence();
  Tween t = Change(1, 1);
  s.Append(t);
  EXPECT_THROW(s.Append(t), std::logic_error);        // already in a sequence
  EXPECT_THROW(s.Append(s), std::logic_error);        // itself
  EXPECT_THROW(s.Append(Tween()), std::logic_error);  // names nothing
  Sequence outer = Tweens::NewSequence().Append(s);
  EXPECT_THROW(s.Append(outer), std::logic_error);  // would contain itself
  Tween started = Change(1, 1);
  Run(kFrame);
  EXPECT_THROW(Tweens::NewSequence().Append(started), std::logic_error);  // already playing
  EXPECT_THROW(outer.AppendInterval(1), std::logic_error);                // started sequence
}

// A time that is NaN, infinite or negative would stall a playhead for good (the frame loop with it); each
// is an error logged once, played as 0, and whatever holds it completes at its next update.
TEST_F(SequenceTest, NonFiniteOrNegativeTimesCompleteWithOneErrorInsteadOfHanging) {
  static constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  static constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<Tween(TweenCallback done)> make;
  };
  const Case cases[] = {
      {"delayed call NaN", [](TweenCallback done) { return Tweens::DelayedCall(nan, std::move(done)); }},
      {"delayed call -1", [](TweenCallback done) { return Tweens::DelayedCall(-1.0f, std::move(done)); }},
      {"tween duration inf",
       [this](TweenCallback done) { return Change(1, inf).OnComplete(std::move(done)); }},
      {"tween delay NaN",
       [this](TweenCallback done) { return Change(1, 0.1f).SetDelay(nan).OnComplete(std::move(done)); }},
      {"interval NaN",
       [](TweenCallback done) {
         return Tweens::NewSequence().AppendInterval(nan).AppendCallback(std::move(done));
       }},
      {"interval inf after a tween",
       [this](TweenCallback done) {
         return Tweens::NewSequence()
             .Append(Change(1, 0.1f))
             .AppendInterval(inf)
             .AppendCallback(std::move(done));
       }},
      {"insert at NaN",
       [](TweenCallback done) { return Tweens::NewSequence().InsertCallback(nan, std::move(done)); }},
  };
  for (const Case& c : cases) {
    test::ErrorLog errors;
    int done = 0;
    Tween t = c.make([&] { ++done; });
    Run(0.2f);
    EXPECT_EQ(done, 1) << c.what;
    EXPECT_FALSE(t.IsActive()) << c.what;
    ASSERT_EQ(errors.errors.size(), 1u) << c.what;
    EXPECT_NE(errors.errors[0].find("is not a finite time >= 0"), std::string::npos) << errors.errors[0];
  }
}

// Times that are each valid but add up past the largest float, and loops far shorter than a frame, play
// without stalling the frame.
TEST_F(SequenceTest, HugeSumsAndTinyEndlessLoopsKeepPlaying) {
  test::ErrorLog errors;
  const float big = std::numeric_limits<float>::max();
  int ends = 0;
  Sequence s = Tweens::NewSequence().AppendInterval(big).AppendInterval(big).AppendCallback([&] { ++ends; });
  Run(0.1f);
  EXPECT_TRUE(s.IsActive());
  EXPECT_EQ(ends, 0);

  int steps = 0;
  Tween tiny = Change(1, 1e-30f).SetLoops(-1).OnStepComplete([&] { ++steps; });
  Sequence tinySequence = Tweens::NewSequence().Append(Change(1, 1e-30f)).SetLoops(-1);
  Run(0.1f);
  EXPECT_TRUE(tiny.IsActive());
  EXPECT_TRUE(tinySequence.IsActive());
  EXPECT_GT(steps, 0);
  EXPECT_TRUE(errors.errors.empty());
}

}  // namespace
}  // namespace ck::testing
