// The camera fitter: the reference width on every screen shape, on a bare camera and on the shipped
// stages, and every stage camera carries one.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"
#include "game/play/Goal.h"
#include "game/screens/HorizontalFOVFitter.h"

namespace curvekick {
namespace {

namespace fs = std::filesystem;

struct Shape {
  int width, height;
};
// The phone shapes the stages must frame, a tablet and a landscape window.
const Shape kShapes[] = {{1080, 1920}, {1080, 2340}, {1536, 2048}, {720, 1280}, {1920, 1080}};

class HorizontalFOVFitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessState::Reset();
    RegisterAllComponents();
  }
  void TearDown() override {
    ck::Screen::SetSize(ck::Screen::kDefaultWidth, ck::Screen::kDefaultHeight);
    ck::Assets::ResetRoots();
    ProcessState::Reset();
  }
};

TEST_F(HorizontalFOVFitterTest, KeepsTheReferenceWidthOnEveryScreenShape) {
  ck::Engine engine;
  ck::GameObject& object = engine.world().CreateObject("Camera");
  ck::Camera& camera = object.AddComponent<ck::Camera>();
  object.AddComponent<HorizontalFOVFitter>();
  struct Case {
    Shape shape;
    float fieldOfView;
  };
  // Narrower than the reference: the reference width (35.98 degrees across). Wider: the reference
  // height, 60 degrees, where fitting the width (46.83 on the tablet) would crop the kicker away.
  for (const Case& c : {Case{{1242, 2208}, 60.0f}, Case{{1080, 1920}, 60.0f}, Case{{720, 1280}, 60.0f},
                        Case{{1080, 2340}, 70.26f}, Case{{1440, 3200}, 71.64f}, Case{{1536, 2048}, 60.0f},
                        Case{{1920, 1080}, 60.0f}}) {
    ck::Screen::SetSize(c.shape.width, c.shape.height);
    engine.Frame(1.0 / 60);
    const std::string shape = std::to_string(c.shape.width) + "x" + std::to_string(c.shape.height);
    EXPECT_NEAR(camera.fieldOfView, c.fieldOfView, 0.01f) << shape;
    const float aspect = HorizontalFOVFitter::CalcAspect(c.shape.width, c.shape.height);
    EXPECT_GE(HorizontalFOVFitter::CalcHorizontalFOV(camera.fieldOfView, aspect), 35.98f - 0.01f) << shape;
  }
  EXPECT_NEAR(HorizontalFOVFitter::CalcVerticalFOV(35.98f, 0.75f), 46.83f, 0.01f);
}

TEST_F(HorizontalFOVFitterTest, SwitchedOffItHoldsTheReferenceFieldOfView) {
  ck::Engine engine;
  ck::Assets::SetRoots({fs::path(CK_SCREENS_FIXTURES)});
  ck::SceneLoader::LoadScene(engine.world(), "scenes/fitter_off.json");
  ck::Camera& camera = *engine.world().Find("Camera")->GetComponent<ck::Camera>();
  ck::Screen::SetSize(1080, 2340);
  engine.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 50.0f);
  camera.fieldOfView = 20.0f;  // anything else that changes it is undone the next frame
  engine.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 50.0f);
}

// Each stage file of the build list, by its file name (new stages are found without a list here).
std::vector<fs::path> StageFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(CK_SOURCE_ASSETS) / "scenes"))
    if (entry.path().extension() == ".json" && entry.path().filename().string().rfind("00_", 0) != 0)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(HorizontalFOVFitterTest, EveryStageCameraCarriesAFitter) {
  ASSERT_FALSE(StageFiles().empty());
  for (const fs::path& file : StageFiles()) {
    const nlohmann::json scene = ck::SceneLoader::ReadJsonFile(file.string(), file.filename().string());
    int cameras = 0, fitted = 0;
    for (const nlohmann::json& object : scene["objects"]) {
      bool camera = false, fitter = false;
      for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
        camera |= component.value("type", "") == "Camera";
        fitter |= component.value("type", "") == "HorizontalFOVFitter";
      }
      cameras += camera;
      fitted += camera && fitter;
    }
    EXPECT_GT(cameras, 0) << file.filename();
    EXPECT_EQ(fitted, cameras) << file.filename() << ": a stage camera without a HorizontalFOVFitter";
  }
}

// Whether every corner of the world bounds of the renderers under `object` projects inside the screen.
bool OnScreen(const ck::Camera& camera, const ck::GameObject& object) {
  for (const ck::MeshRenderer* r : object.GetComponentsInChildren<ck::MeshRenderer>()) {
    const ck::Bounds b = r->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 p{corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                        corner & 4 ? b.max().z : b.min().z};
      const glm::vec3 s = camera.WorldToScreenPoint(p);
      if (s.x < 0 || s.x > ck::Screen::width() || s.y < 0 || s.y > ck::Screen::height() || s.z <= 0)
        return false;
    }
  }
  return true;
}

// What a stage shows of its goal and kicker on `shape`: whether each lies wholly on screen.
std::pair<bool, bool> Framing(const fs::path& stage, const Shape& shape) {
  ck::Engine engine;
  auto& scenes = engine.AddSubsystem(std::make_unique<ck::SceneManager>(engine.world()));
  scenes.SetBuildList({stage.string()});
  scenes.LoadSceneNow(0);
  ck::Screen::SetSize(shape.width, shape.height);
  engine.Frame(1.0 / 60);
  const ck::Camera* camera = ck::Camera::main();
  const Goal* goal = engine.world().FindObjectOfType<Goal>();
  const ck::GameObject* kicker = engine.world().FindWithTag("Player");
  if (!camera || !goal || !kicker) {
    ADD_FAILURE() << stage.filename() << ": no main camera, goal or kicker";
    return {false, false};
  }
  return {OnScreen(*camera, goal->gameObject()), OnScreen(*camera, *kicker)};
}

TEST_F(HorizontalFOVFitterTest, EveryStageFramesTheGoalAndTheKickerOnEveryShape) {
  ck::Assets::SetRoots({fs::path(CK_SOURCE_ASSETS), fs::path(CK_GENERATED_ASSETS)});
  for (const fs::path& file : StageFiles()) {
    // What the stage frames on the screen it is authored for must stay framed on every other shape (a
    // stage may mean its goal to reach past the top, as the fuse-bomb stages do).
    const auto [goalAuthored, kickerAuthored] = Framing(file, {1080, 1920});
    EXPECT_TRUE(kickerAuthored) << file.filename() << ": the kicker leaves the authored screen";
    for (const Shape& shape : kShapes) {
      const auto [goal, kicker] = Framing(file, shape);
      const std::string where = file.filename().string() + " at " + std::to_string(shape.width) + "x" +
                                std::to_string(shape.height);
      EXPECT_TRUE(goal || !goalAuthored) << where << ": the goal leaves the screen";
      EXPECT_TRUE(kicker || !kickerAuthored) << where << ": the kicker leaves the screen";
    }
  }
}

}  // namespace
}  // namespace curvekick
