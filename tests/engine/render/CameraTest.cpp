#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace ck {
namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1080, 1920); }
  void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler, float fov) {
    GameObject& o = engine.world().CreateObject("Camera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    Camera& c = o.AddComponent<Camera>();
    c.fieldOfView = fov;
    return c;
  }

  Engine engine;
};

struct Pose {
  glm::vec3 position, euler;
  float fov;
  int width, height;
};

TEST_F(CameraTest, ScreenAndWorldRoundTripForEveryPose) {
  const Pose poses[] = {
      {{0, 0, 0}, {0, 0, 0}, 60, 1080, 1920},
      {{0, 6, -9}, {25, 0, 0}, 45, 1080, 1920},
      {{3, 2, -4}, {10, 35, 0}, 70, 1536, 2048},
      {{-1, 8, 2}, {60, 200, 5}, 30, 1080, 2340},
  };
  const glm::vec3 pixels[] = {{540, 960, 10}, {0, 0, 1}, {1080, 1920, 25}, {100, 1700, 4.5f}};
  for (const Pose& pose : poses) {
    Screen::SetSize(pose.width, pose.height);
    Camera& cam = MakeCamera(pose.position, pose.euler, pose.fov);
    for (const glm::vec3& p : pixels) {
      const glm::vec3 world = cam.ScreenToWorldPoint(p);
      ExpectNear(cam.WorldToScreenPoint(world), p, 0.01f);
      // The screen point's z is the distance along the forward axis, not along the ray.
      EXPECT_NEAR(glm::dot(world - cam.transform().position(), cam.transform().forward()), p.z, kEps);
      // The ray through the pixel passes through the same world point.
      const Ray ray = cam.ScreenPointToRay(glm::vec2(p));
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, kEps);
      const glm::vec3 toPoint = world - ray.origin;
      EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 0.01f);
    }
  }
}

TEST_F(CameraTest, ScreenAxesMatchWorldAxesForAnUnturnedCamera) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  // Centre of the screen is straight ahead; right on screen is +x, up is +y, origin bottom-left.
  ExpectNear(cam.ScreenToWorldPoint({540, 960, 5}), {0, 0, 5});
  const glm::vec3 right = cam.WorldToScreenPoint({1, 0, 5});
  const glm::vec3 up = cam.WorldToScreenPoint({0, 1, 5});
  EXPECT_GT(right.x, 540);
  EXPECT_NEAR(right.y, 960, kEps);
  EXPECT_GT(up.y, 960);
  // The top edge of the screen is half the vertical field of view above the axis.
  const glm::vec3 top = cam.ScreenToWorldPoint({540, 1920, 1});
  EXPECT_NEAR(top.y, std::tan(glm::radians(30.0f)), kEps);
  // Behind the camera, z is negative.
  EXPECT_LT(cam.WorldToScreenPoint({0, 0, -3}).z, 0);
}

TEST_F(CameraTest, MainIsTheEnabledActiveCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& other = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& main = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  main.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &main);
  main.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main.SetEnabled(true);
  main.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main.gameObject().SetActive(true);

  other.depth = 5;
  main.depth = -1;
  const std::vector<Camera*> order = Camera::allCameras();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], &main);
  EXPECT_EQ(order[1], &other);
}

}  // namespace
}  // namespace ck
