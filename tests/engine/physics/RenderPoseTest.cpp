#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace ck::test {
namespace {

// Reads one transform where the renderer would: inside the frame's drawing phase.
class DrawProbe : public Subsystem {
 public:
  Transform* watched = nullptr;
  std::vector<glm::vec3> drawn;
  bool DrawsThisFrame() const override { return true; }
  void OnRender() override {
    if (watched) drawn.push_back(watched->position());
  }
};

class RenderPoseTest : public PhysicsTest {
 protected:
  RenderPoseTest() { probe = &engine.AddSubsystem(std::make_unique<DrawProbe>()); }
  long long steps() { return Physics::World().stats().steps; }
  DrawProbe* probe;
};

TEST_F(RenderPoseTest, AFlyingBallMovesEveryDrawnFrameWhileLogicReadsTheSteppedPose) {
  GameObject& ball = Ball("ball", {0, 5, 0}, 0.11f, {.mass = 0.45f, .useGravity = false});
  ball.GetComponent<Rigidbody>()->SetVelocity({10, 0, 0});  // 0.2 m a step
  probe->watched = &ball.transform();

  float steppedBefore = 0;
  for (int frame = 0; frame < 30; ++frame) {
    const long long stepsBefore = steps();
    engine.Frame(1.0 / 60.0);
    const float drawn = probe->drawn.back().x;
    const float stepped = ball.transform().position().x;
    // Game logic reads the pose of the last step: 0.2 m per step taken.
    EXPECT_NEAR(stepped, 0.2f * static_cast<float>(steps()), 1e-4f) << "frame " << frame;
    if (frame > 0) {
      EXPECT_GT(drawn, probe->drawn[probe->drawn.size() - 2].x) << "frame " << frame;
    }
    if (steps() == stepsBefore && steps() > 0) {
      // A frame without a step: drawn strictly between the last two stepped poses.
      EXPECT_GT(drawn, stepped - 0.2f) << "frame " << frame;
      EXPECT_LT(drawn, stepped) << "frame " << frame;
    } else {
      EXPECT_GE(drawn, steppedBefore) << "frame " << frame;
      EXPECT_LE(drawn, stepped) << "frame " << frame;
    }
    steppedBefore = stepped;
  }
  EXPECT_EQ(steps(), 25);  // 30 frames of 1/60 s: 25 steps of 0.02 s
}

// Moves its kinematic body once a frame, in Update, as a follower does.
class FrameMover : public Component {
 public:
  void Update() override {
    auto& rb = *GetComponent<Rigidbody>();
    rb.MovePosition(rb.position() + glm::vec3(0, 0, 0.1f));
  }
};

TEST_F(RenderPoseTest, PlacementsAndMovesMadeBetweenStepsSurviveTheDrawingPhase) {
  GameObject& flying = Ball("flying", {0, 5, 0}, 0.11f, {.useGravity = false});
  auto& rb = *flying.GetComponent<Rigidbody>();
  rb.SetVelocity({10, 0, 0});
  GameObject& mover = Crate("mover", {5, 5, 0}, {1, 1, 1}, {.isKinematic = true});
  mover.AddComponent<FrameMover>();
  GameObject& resting = Crate("resting", {-5, 0.5f, 0}, {1, 1, 1});
  Ground();
  for (int i = 0; i < 300; ++i) engine.Frame(1.0 / 60.0);
  ASSERT_TRUE(resting.GetComponent<Rigidbody>()->IsSleeping());

  // Game code puts the ball back between frames: it is drawn where it was put, not on its old path.
  flying.transform().SetPosition({0, 5, 0});
  rb.SetVelocity({0, 0, 0});
  probe->watched = &flying.transform();
  for (int i = 0; i < 2; ++i) {
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(glm::distance(probe->drawn.back(), glm::vec3(0, 5, 0)), 0.0f, 1e-5f) << "frame " << i;
  }
  EXPECT_NEAR(glm::distance(flying.transform().position(), glm::vec3(0, 5, 0)), 0.0f, 1e-5f);

  // The drawing phase leaves no trace: the kinematic move asked for in Update still happens, the
  // sleeping ball is not woken by the round trip.
  const float z = mover.transform().position().z;
  for (int i = 0; i < 6; ++i) engine.Frame(1.0 / 60.0);
  EXPECT_GT(mover.transform().position().z, z + 0.25f);
  EXPECT_TRUE(resting.GetComponent<Rigidbody>()->IsSleeping());
}

}  // namespace
}  // namespace ck::test
