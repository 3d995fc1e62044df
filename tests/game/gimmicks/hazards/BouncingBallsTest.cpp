/*
 * Runs the ball spout, the barrier trigger and the trail marker in a simulated world, on small
 * scenes assembled from JSON. The spout tests build one manager, advance frame by frame and read
 * the results from the spout's child objects, since the poured balls hang there. The barrier tests
 * send a single ball at a trigger and look at its velocity one second later. Tests that loop over
 * cases empty the world before building the next scene.
 */
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "HazardFixture.h"
#include "engine/core/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/gimmicks/hazards/Ball.h"
#include "game/gimmicks/hazards/BallManager.h"

namespace curvekick::test {
namespace {

using nlohmann::json;

// Channels are expected in 0 to 1, which fills the buffer exactly: "#", six digits and the
// terminator. Adding 0.5 rounds to nearest, so 0.5 gives 128 and prints as 80.
std::string Hex(const ck::Color& c) {
  char text[8];
  const auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

class BouncingBallsTest : public HazardFixture {
 protected:
  /// A ball manager at (1, 5, 2) with `fields`, pouring the fixture's weightless ball.
  void BuildManager(const json& fields) {
    json manager = {{"type", "BallManager"}, {"BallTemplate", "test_ball"}};
    // Merged last, so a test's own fields win over the defaults above.
    manager.update(fields);
    Build(json::array(
        {{{"name", "Spout"}, {"transform", {{"position", {1, 5, 2}}}}, {"components", {manager}}}}));
  }
  // Counts every direct child, so the spout must be built without children of its own. Callers
  // rely on birth order, with the newest ball last.
  std::vector<ck::GameObject*> Balls() {
    std::vector<ck::GameObject*> balls;
    for (ck::Transform* child : Object("Spout").transform().children()) balls.push_back(&child->gameObject());
    return balls;
  }
};

TEST_F(BouncingBallsTest, PoursTheCountOneIntervalApartAndAtLeastOne) {
  struct Case {
    int max;
    std::vector<int> countAfterFrames;  // balls after 1, 35, 65, 120 frames (interval 0.5 s)
  } cases[] = {
      {1, {1, 1, 1, 1}},
      {0, {1, 1, 1, 1}},
      {-1, {1, 1, 1, 1}},
      {3, {1, 2, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("MaxBallNumber " + std::to_string(c.max));
    engine.world().Clear();
    BuildManager({{"MaxBallNumber", c.max}, {"SpawnInterval", 0.5}});
    const int frames[] = {1, 35, 65, 120};
    // Carries on across the checkpoints, which are totals: after 35 frames only 30 more run to
    // reach 65. At frame 120 a fourth ball would be long due (1.5 s is frame 90), so a count of 3
    // there proves the limit.
    int done = 0;
    for (int k = 0; k < 4; ++k) {
      while (done < frames[k]) {
        Frame();
        ++done;
      }
      // Ball k + 1 is due at k × 0.5 s, the first one in the first frame.
      EXPECT_EQ(static_cast<int>(Balls().size()), c.countAfterFrames[k]) << "after frame " << frames[k];
    }
  }
}

TEST_F(BouncingBallsTest, ZeroRangesSpawnAtTheSpoutWithoutSpin) {
  BuildManager(
      {{"MaxBallNumber", 4}, {"SpawnInterval", 0.5}, {"RandomPositionRange", 0}, {"RandomTorqueRange", 0}});
  for (int k = 0; k < 4; ++k) {
    Frame();  // each one as it is born, before any step moves it
    ck::GameObject* ball = Balls().back();
    EXPECT_EQ(ball->transform().position(), glm::vec3(1, 5, 2));
    EXPECT_EQ(ball->GetComponent<ck::Rigidbody>()->angularVelocity(), glm::vec3(0.0f));
    ck::GameObject::Destroy(*ball);  // out of the way of the next one
    // Together with the Frame() above this makes exactly one interval, so the next pass begins on
    // the frame that bears the next ball.
    Run(0.5 - 1.0 / 60.0);
  }
}

TEST_F(BouncingBallsTest, OffsetsAndSpinsStayWithinTheirRanges) {
  BuildManager({{"MaxBallNumber", 30},
                {"SpawnInterval", 0.01},
                {"RandomPositionRange", 0.5},
                {"RandomTorqueRange", 2}});
  std::set<float> xs;
  std::size_t seen = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    const auto balls = Balls();
    // `seen` persists between frames and the loop takes all newcomers, because an interval of 0.01
    // s is shorter than a frame and several balls may arrive at once.
    for (; seen < balls.size(); ++seen) {  // each one as it is born, before any step moves it
      const glm::vec3 offset = balls[seen]->transform().position() - glm::vec3(1, 5, 2);
      // The range bounds each axis separately, so a corner offset of (0.5, 0.5, 0.5) is allowed
      // although its length is about 0.87.
      for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), 0.5f);
      EXPECT_GT(glm::length(balls[seen]->GetComponent<ck::Rigidbody>()->angularVelocity()), 0.0f);
      xs.insert(offset.x);
    }
  }
  EXPECT_EQ(seen, 30u);
  EXPECT_GT(xs.size(), 20u) << "the offsets are drawn per ball";
}

TEST_F(BouncingBallsTest, ColoursComeFromTheListOrStayTheTemplates) {
  struct Case {
    json materials;
    std::set<std::string> colours;
  } cases[] = {
      {json::array({"#FF0000", "#0000FF"}), {"#FF0000", "#0000FF"}},
      {json::array({"#00FF00"}), {"#00FF00"}},
      {json::array(), {"#808080"}},  // the template's own grey
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.materials.dump());
    engine.world().Clear();
    BuildManager({{"MaxBallNumber", 40}, {"SpawnInterval", 0.01}, {"Materials", c.materials}});
    // Half a second is only 30 frames, so reaching 40 balls needs some frames to pour more than
    // one.
    Run(0.5);
    ASSERT_EQ(Balls().size(), 40u);
    std::set<std::string> seen;
    for (ck::GameObject* ball : Balls())
      seen.insert(Hex(ball->GetComponent<ck::MeshRenderer>()->sharedMaterial()->color()));
    // Equality checks both directions: no foreign colour may appear, and each listed one must turn
    // up among the 40 balls.
    EXPECT_EQ(seen, c.colours);
  }
}

class BarrierTest : public HazardFixture {
 protected:
  /// A weightless ball at the origin moving at `velocity` towards a trigger tagged `tag` at (1, 0, -2).
  void Shoot(const glm::vec3& velocity, const std::string& tag) {
    Build(json::array({
        {{"name", "Wall"},
         {"tag", tag},
         {"transform", {{"position", {1, 0, -2}}}},
         {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {1, 1, 1}}}}}},
        {{"prefab", "test_ball"}, {"name", "Ball"}},
    }));
    ball = &Get<ck::Rigidbody>("Ball");
    // Set after the build, because the body must exist first. At (1, 0, -2) per second the ball
    // would reach the trigger's centre after 1 s and its near face, z = -1.5, by 0.75 s.
    ball->SetVelocity(velocity);
  }
  ck::Rigidbody* ball = nullptr;
};

TEST_F(BarrierTest, BarrierSendsTheBallBackAtExactlyTheReversedVelocity) {
  Shoot({1, 0, -2}, "Barrier");
  Run(1.0);
  EXPECT_EQ(ball->velocity(), glm::vec3(-1, 0, 2));
  // A turn at time t leaves the ball at z = 2 - 4t after one second, so passing -0.5 means it
  // turned later than 0.625 s, close to the wall.
  EXPECT_LT(ball->transform().position().z, -0.5f) << "it got there before turning";
}

TEST_F(BarrierTest, OtherTriggersLetTheBallThrough) {
  Shoot({1, 0, -2}, "Untagged");
  Run(1.0);
  EXPECT_EQ(ball->velocity(), glm::vec3(1, 0, -2));
}

TEST_F(HazardFixture, TrailKeepsItsHeightUnderTheTarget) {
  Build(json::array({
      {{"name", "Target"}, {"transform", {{"position", {0, 3, 0}}}}},
      {{"name", "Marker"},
       {"transform", {{"position", {5, 0.1, 5}}}},
       {"components", {{{"type", "Trail"}, {"TargetTransform", "Target"}}}}},
      {{"name", "Loose"}, {"transform", {{"position", {5, 0.1, 5}}}}, {"components", {{{"type", "Trail"}}}}},
  }));
  // Moved after the build, and in height too, so the marker must follow x and z at run time while
  // ignoring the change of y from 3 to 7.
  Object("Target").transform().SetPosition({2, 7, -4});
  Run(0.1);
  EXPECT_EQ(Object("Marker").transform().position(), glm::vec3(2, 0.1f, -4));
  EXPECT_EQ(Object("Loose").transform().position(), glm::vec3(5, 0.1f, 5)) << "no target: it stays";
}

}  // namespace
}  // namespace curvekick::test
