#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/EventStream.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "game/play/Goal.h"
#include "game/play/KickBallistics.h"
#include "tests/support/PlayFixture.h"

namespace curvekick::test {
namespace {

constexpr float kDeg = 3.1415927f / 180.0f;

ck::PointerEventData At(float x, float y) {
  ck::PointerEventData e;
  e.position = {x, y};
  return e;
}

class KickManagerTest : public PlayFixture {
 protected:
  /// Pixels the finger travels for the aim offset `delta` (world units after sensitivity).
  float PixelsFor(float delta) {
    const float z = kick->Orbits.back()->position().z;
    const ck::Camera& cam = *kick->MainCamera;
    const float perPixel = cam.ScreenToWorldPoint({541, 900, z}).x - cam.ScreenToWorldPoint({540, 900, z}).x;
    return delta / (kick->SwipeInputSensitivity * perPixel);
  }
  void Drag(float pixels) {
    kick->OnBeginDrag(At(540, 900));
    kick->OnDrag(At(540 + pixels, 900));
  }
  void Release() { kick->OnEndDrag(At(0, 0)); }
};

TEST_F(KickManagerTest, CollectsActiveMarkersAndMeasuresTheGoalStrip) {
  ASSERT_EQ(kick->Orbits.size(), 4u);
  EXPECT_EQ(kick->Orbits.front().Get(), &engine.world().Find("Orbit")->transform());
  EXPECT_NEAR(kick->GoalSideSize.x, 4.0f, 1e-3f);
  EXPECT_EQ(kick->MainCamera.Get(), ck::Camera::main());
}

// An orbit given once (start, end, marker count) lays the markers along the straight flight at
// KickYAngle, root first and the last on the end; a count that is not the orbit's, or an end with no
// flight to it, is an error naming the field.
TEST_F(KickManagerTest, AnOrbitGivenOnceLaysTheMarkersOnTheFlight) {
  kick->OrbitStart = {0.0f, 0.2f, 0.0f};
  kick->OrbitEnd = {0.0f, 0.2f, 12.0f};
  kick->OrbitMarkerCount = 4;
  kick->Awake();
  const auto flight = KickBallistics::Markers(kick->OrbitStart, kick->OrbitEnd, 20.0f, 0.0f, 0.0f, -9.81f, 4);
  ASSERT_EQ(flight.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec3 p = kick->Orbits[i]->position();
    EXPECT_NEAR(glm::length(p - flight[i]), 0.0f, 1e-4f) << "marker " << i;
  }
  EXPECT_NEAR(glm::length(kick->Orbits.back()->position() - kick->OrbitEnd), 0.0f, 1e-4f);

  struct Case {
    int count;
    glm::vec3 end;
    const char* message;
  };
  for (const Case& c :
       {Case{3, glm::vec3(0, 0.2f, 12), "OrbitMarkerCount is 3 but the orbit \"Orbit\" has 4"},
        Case{4, glm::vec3(0, 3, 0), "no flight from OrbitStart to OrbitEnd"}}) {
    kick->OrbitMarkerCount = c.count;
    kick->OrbitEnd = c.end;
    try {
      kick->Awake();
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const ck::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(KickManagerTest, FingerTowardsPlusXAimsThereAndCurvesBackWithSaturation) {
  struct Case {
    float delta, angle, curve;
  } cases[] = {{0.5f, 5, -5}, {2, 20, -20}, {2.5f, 20, -25}, {3, 20, -30}, {4, 20, -30}, {-4, -20, 30}};
  for (const Case& c : cases) {
    Drag(PixelsFor(c.delta));
    EXPECT_NEAR(kick->xCurveAngle, c.angle, 0.05f) << "delta " << c.delta;
    EXPECT_NEAR(kick->xCurveGravity, c.curve, 0.05f) << "delta " << c.delta;
  }
  // The orbit parent turns by the aim angle about the vertical axis.
  Drag(PixelsFor(1.0f));
  const glm::vec3 f = kick->OrbitParent->rotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(f.x, std::sin(10 * kDeg), 1e-3f);
}

/// How far sideways the end point lies from the start point, recovered from the last marker of a drag
/// with no curve: the last marker lies at a.x + d (sin a + tan a), d being the x-z distance between them.
float EndPointOffset(const KickManager& k, const glm::vec3& a) {
  const glm::vec3 last = k.Orbits.back()->position();
  const float aim = k.xCurveAngle * kDeg;
  const float d = (last.x - a.x) / (std::sin(aim) + std::tan(aim));
  const float dz = last.z - a.z;
  return std::sqrt(std::max(0.0f, d * d - dz * dz));
}

TEST_F(KickManagerTest, OrbitEndStaysInsideTheGoalStrip) {
  kick->TapCurveGravityRate = 0;
  const glm::vec3 a = ball->transform().position() + kick->OrbitsStartPositionDelta;
  struct Case {
    float delta, endX;
  } cases[] = {{0.5f, 0.5f}, {1.5f, 1.5f}, {3.0f, 2.0f}, {-1.0f, -1.0f}, {-6.0f, -2.0f}};
  for (const Case& c : cases) {
    // Each drag starts from where the last marker stands when it begins: put it back on the centre line.
    kick->Orbits.back()->SetPosition({0, 0.5f, 12});
    Drag(PixelsFor(c.delta));
    EXPECT_NEAR(EndPointOffset(*kick, a), std::abs(c.endX - a.x), 0.02f) << "delta " << c.delta;
  }
}

TEST_F(KickManagerTest, OrbitEndIsPinnedWhenTheStripHasNoMesh) {
  ck::GameObject& side = *engine.world().Find("GoalSide");
  ck::GameObject::Destroy(*side.GetComponent<ck::MeshRenderer>());
  engine.Frame(kFrame);
  kick->GoalSideSize = glm::vec3(0.0f);
  kick->Awake();  // measure the strip again, as a stage without a strip mesh would at creation
  EXPECT_EQ(kick->GoalSideSize, glm::vec3(0.0f));
  kick->TapCurveGravityRate = 0;
  const glm::vec3 a = ball->transform().position() + kick->OrbitsStartPositionDelta;
  for (float delta : {1.5f, -1.0f}) {
    Drag(PixelsFor(delta));
    EXPECT_NEAR(EndPointOffset(*kick, a), std::abs(-2.0f - a.x), 0.02f) << "delta " << delta;
  }
}

TEST_F(KickManagerTest, CalculateVelocityMatchesTheClosedForm) {
  const float g = -9.81f;
  struct Case {
    float aim, elevation, distance;
  } cases[] = {{0, 20, 12}, {10, 30, 8}, {-15, 45, 15}, {20, 10, 5}};
  for (const Case& c : cases) {
    kick->xCurveAngle = c.aim;
    const glm::vec3 v = kick->CalculateVelocity({0, 0, 0}, {0, 3, c.distance}, c.elevation);
    const float a = c.aim * kDeg, e = c.elevation * kDeg;
    const float s = std::sqrt(c.distance * -g / (std::sin(2 * e) * std::cos(a)));
    EXPECT_NEAR(v.x, s * std::cos(e) * std::sin(a), 1e-3f);
    EXPECT_NEAR(v.y, s * std::sin(e), 1e-3f);
    EXPECT_NEAR(v.z, s * std::cos(e) * std::cos(a), 1e-3f);
  }
}

TEST_F(KickManagerTest, KickChangesTheBallVelocityByExactlyTheTurnedLaunchVelocity) {
  Drag(PixelsFor(0.8f));
  const float aim = kick->xCurveAngle;
  const glm::vec3 target = kick->Orbits.back()->position();
  const glm::vec3 expected = glm::angleAxis(aim * kDeg, glm::vec3(0, 1, 0)) *
                             kick->CalculateVelocity(ball->transform().position(), target, kick->KickYAngle);
  const glm::vec3 before = ball->rigidbody()->velocity();
  kick->KickBall();
  const glm::vec3 change = ball->rigidbody()->velocity() - before;
  EXPECT_NEAR(change.x, expected.x, 1e-3f);
  EXPECT_NEAR(change.y, expected.y, 1e-3f);
  EXPECT_NEAR(change.z, expected.z, 1e-3f);
  // The heading is twice the aim angle from +z.
  EXPECT_NEAR(std::atan2(change.x, change.z) / kDeg, 2 * aim, 0.05f);
  EXPECT_TRUE(ball->isCurving());
  EXPECT_FALSE(kick->OrbitParent->gameObject().activeSelf());
}

TEST_F(KickManagerTest, DegenerateAimsKeepEverythingFinite) {
  auto finite = [](const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  };
  for (float elevation : {0.0f, 90.0f, -90.0f}) {
    kick->KickYAngle = elevation;
    std::vector<glm::vec3> before;
    for (auto& m : kick->Orbits) before.push_back(m->position());
    Drag(PixelsFor(0.5f));
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(kick->Orbits[i]->position(), before[i]);
    EXPECT_EQ(kick->CalculateVelocity({0, 0, 0}, {1, 0, 10}, elevation), glm::vec3(0.0f)) << elevation;
  }
  // Both points on one vertical: no distance to fly.
  kick->KickYAngle = 20;
  EXPECT_EQ(kick->CalculateVelocity({1, 0, 5}, {1, 4, 5}, 20), glm::vec3(0.0f));
  kick->KickBall();
  Run(0.5);
  EXPECT_TRUE(finite(ball->transform().position()));
  EXPECT_TRUE(finite(ball->rigidbody()->velocity()));
}

// A kick with no launch (an elevation of 0 or 90 degrees) leaves the ball at rest: it must not curve,
// or it slides sideways along the ground for good.
TEST_F(KickManagerTest, AZeroKickStartsNoCurve) {
  for (float elevation : {0.0f, 90.0f}) {
    kick->KickYAngle = elevation;
    kick->xCurveGravity = 20;
    const glm::vec3 start = ball->transform().position();
    kick->KickBall();
    EXPECT_FALSE(ball->isCurving()) << elevation;
    Run(2);
    EXPECT_NEAR(ball->transform().position().x, start.x, 1e-3f) << elevation;
  }
}

TEST_F(KickManagerTest, MissingBallAtTheKickIsAnErrorAndSchedulesNoLoseCheck) {
  kick->MaxSoccerBallCount = 0;
  kick->soccerBall = nullptr;
  try {
    kick->KickBall();
    FAIL() << "expected an error";
  } catch (const ck::MissingReferenceError& e) {
    EXPECT_STREQ(e.what(), "射出するオブジェクトまたは標的のオブジェクトが未設定です。");
  }
  Run(7);
  EXPECT_EQ(Variables::screenState, ScreenState::Game);
}

TEST_F(KickManagerTest, NextBallAppearsAfterTheIntervalAndIsKickableSqrtSixSecondsLater) {
  Drag(PixelsFor(0.2f));
  Release();
  EXPECT_FALSE(kick->isKickable);
  EXPECT_EQ(kick->kickedBallCount(), 1);
  SoccerBall* first = ball;
  Run(3.95);
  EXPECT_EQ(kick->soccerBall.Get(), first);
  Run(0.1);
  ASSERT_NE(kick->soccerBall.Get(), first);
  EXPECT_EQ(kick->soccerBall->transform().parent(), &kick->transform());
  Run(2.3);  // about 6.35 s after the release
  EXPECT_FALSE(kick->isKickable);
  Run(0.2);  // past 4 + sqrt(6) = 6.45 s
  EXPECT_TRUE(kick->isKickable);
}

TEST_F(KickManagerTest, WithOneBallTheStageFailsSixSecondsAfterTheKick) {
  engine.world().Find("Goal")->SetActive(false);  // every kick misses
  kick->MaxSoccerBallCount = 1;
  int loses = 0;
  kick->onLose += [&] { ++loses; };
  Drag(PixelsFor(0.2f));
  Release();
  kick->KickBall();  // the kicker's trigger would call this when its foot meets the ball
  Run(5.9);
  EXPECT_EQ(Variables::screenState, ScreenState::Game);
  EXPECT_FALSE(kick->isKickable);
  Run(0.2);
  EXPECT_EQ(Variables::screenState, ScreenState::Failed);
  EXPECT_EQ(loses, 1);
}

TEST_F(KickManagerTest, WithTwoBallsTheFirstChecksFailsTheStageWhileTheSecondFlies) {
  engine.world().Find("Goal")->SetActive(false);
  kick->MaxSoccerBallCount = 2;
  kick->LoseDuration = 10;
  Drag(PixelsFor(0.2f));
  Release();
  kick->KickBall();
  Run(6.6);  // the second ball is ready
  ASSERT_TRUE(kick->isKickable);
  Drag(PixelsFor(0.2f));
  Release();
  EXPECT_EQ(kick->kickedBallCount(), 2);
  Run(3.6);  // the first kick's check, ten seconds after it
  EXPECT_EQ(Variables::screenState, ScreenState::Failed);
}

TEST_F(KickManagerTest, ReleaseWithoutAReadyBallKicksAtNothingAndWaitsForTheWalkBack) {
  ball->transform().SetPosition({3, 0.2f, 0});
  Run(0.1);
  ASSERT_FALSE(ball->isReady());
  kick->OnBeginDrag(At(540, 900));
  EXPECT_TRUE(kick->isKickable);
  Release();
  EXPECT_FALSE(kick->isKickable);
  EXPECT_EQ(kick->kickedBallCount(), 0);
  Run(3.3);  // 2 s wait and 1.15 s walk back
  EXPECT_TRUE(kick->isKickable);
}

// A kick still in its window when the stage ends (the end stops every tween, the walk back too) takes no
// ball afterwards: not after a goal, not after the lose check.
enum class Ending { Goal, Lose };

class StageEndTest : public KickManagerTest, public ::testing::WithParamInterface<Ending> {
 protected:
  void SetUp() override {
    KickManagerTest::SetUp();
    ck::EventStream::Open([this](const std::string& line) {
      if (nlohmann::json::parse(line)["type"] == "kick") ++kicks;
    });
  }
  void TearDown() override {
    ck::EventStream::Close();
    KickManagerTest::TearDown();
  }
  /// Puts the (kinematic) ball into the kicker's trigger for a moment.
  void BallThroughTheKickTrigger() {
    ball->transform().SetPosition(player->transform().position());
    Run(0.1);
    ball->transform().SetPosition({0, 0.2f, 0});
    Run(0.1);
  }
  int kicks = 0;
};

TEST_P(StageEndTest, NoKickOnceTheStageIsOver) {
  const bool goal = GetParam() == Ending::Goal;
  kick->MaxSoccerBallCount = 1;
  kick->LoseDuration = 0.5f;
  if (!goal) engine.world().Find("Goal")->SetActive(false);
  ball->rigidbody()->isKinematic = true;
  Drag(PixelsFor(0.2f));
  Release();
  BallThroughTheKickTrigger();
  ASSERT_EQ(kicks, 1);
  if (goal) engine.world().FindObjectOfType<Goal>()->StageClear();
  Run(0.5);  // the lose check has run; the kick's 2 s window would still be open
  ASSERT_EQ(Variables::screenState, goal ? ScreenState::Clear : ScreenState::Failed);
  EXPECT_FALSE(player->isWaitingForBall);
  BallThroughTheKickTrigger();
  EXPECT_EQ(kicks, 1);

  // A drag after the end still starts the kicker's kick, which takes no ball either.
  player->StartKick([&] { ++kicks; }, nullptr);
  BallThroughTheKickTrigger();
  EXPECT_EQ(kicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, StageEndTest, ::testing::Values(Ending::Goal, Ending::Lose),
                         [](const auto& info) { return info.param == Ending::Goal ? "Goal" : "Lose"; });

}  // namespace
}  // namespace curvekick::test
