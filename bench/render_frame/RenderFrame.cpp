// Frame benchmark of the renderer, off-screen at 1080 x 1920 (the headless screenshot size).
//
// A stage-sized scene: a textured ground, 160 mesh renderers in 8 looks (4 meshes x 2 materials), a goal
// with its net, 4 trails, a looping confetti effect of about 300 pieces and 60 overlay quads. Draws 20
// frames to warm up, then times 120 frames of Engine::Frame(1/60), each followed by a read of the whole
// picture so the drawing is finished inside the timing. Prints one line: draw calls and milliseconds per
// frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace {

ck::MeshRenderer& Mesh(ck::Engine& engine, const char* mesh, glm::vec3 position, glm::vec3 scale,
                       const std::shared_ptr<ck::Material>& material) {
  ck::GameObject& o = engine.world().CreateObject(mesh);
  o.transform().SetPosition(position);
  o.transform().SetLocalScale(scale);
  ck::MeshRenderer& r = o.AddComponent<ck::MeshRenderer>();
  r.SetMesh(mesh);
  r.SetSharedMaterial(material);
  return r;
}

std::shared_ptr<ck::Material> Look(ck::Color color, const char* texture = "") {
  ck::Material::Desc desc;
  desc.color = color;
  desc.texture = texture;
  return std::make_shared<ck::Material>(desc);
}

}  // namespace

int main() {
  std::string error;
  auto device = ck::GraphicsDevice::Create({.width = 1080, .height = 1920, .headless = true}, error);
  if (!device) {
    std::printf("render_frame: skipped (%s)\n", error.c_str());
    return 0;
  }
  ck::Engine engine;
  ck::Renderer& renderer = engine.AddSubsystem(std::make_unique<ck::Renderer>(device.get()));

  ck::GameObject& cam = engine.world().CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 7, -9});
  cam.transform().SetEulerAngles({28, 0, 0});
  cam.AddComponent<ck::Camera>();
  engine.world().CreateObject("Sun").AddComponent<ck::Light>();

  auto grass = Look({0.35f, 0.75f, 0.3f}, "Grass");
  grass->SetMainTextureScale({4, 4});
  Mesh(engine, "Plane", {0, 0, 4}, {2, 1, 2}, grass);
  const char* meshes[] = {"Box", "Sphere", "Cylinder", "Capsule"};
  std::shared_ptr<ck::Material> looks[] = {Look({1, 0.5f, 0.2f}), Look({0.2f, 0.5f, 1}, "Checker")};
  for (int i = 0; i < 160; ++i)
    Mesh(engine, meshes[i % 4], {(i % 16) * 0.6f - 4.5f, 0.3f, (i / 16) * 0.9f - 2}, glm::vec3(0.3f),
         looks[(i / 4) % 2]);
  auto white = Look(ck::Color::White());
  Mesh(engine, "Cylinder", {-3, 1, 8}, {0.2f, 1, 0.2f}, white);
  Mesh(engine, "Cylinder", {3, 1, 8}, {0.2f, 1, 0.2f}, white);
  Mesh(engine, "GoalNet", {0, 1, 8.3f}, {6, 2, 1}, white);

  std::vector<ck::TrailRenderer*> trails;
  for (int i = 0; i < 4; ++i) {
    ck::TrailRenderer& t = engine.world().CreateObject("Wind").AddComponent<ck::TrailRenderer>();
    t.time = 0.6f;
    t.width = 0.15f;
    trails.push_back(&t);
  }
  ck::ParticleSystem& confetti = engine.world().CreateObject("Confetti").AddComponent<ck::ParticleSystem>();
  confetti.transform().SetPosition({0, 2, 3});
  confetti.renderMode = ck::ParticleSystem::RenderMode::Confetti;
  confetti.looping = true;
  confetti.rateOverTime = 150;
  confetti.startLifetime = {2, 2};
  confetti.startSpeed = {3, 6};
  confetti.gravityModifier = 0.5f;
  confetti.startColors = {{1, 0.2f, 0.2f}, {1, 0.9f, 0.1f}, {0.2f, 0.6f, 1}};
  renderer.SetOverlay([](ck::Draw2D& d) {
    for (int i = 0; i < 60; ++i) {
      const float x = static_cast<float>(i % 10) * 100, y = static_cast<float>(i / 10) * 100;
      d.Rect({x, y}, {x + 80, y + 80}, ck::Color(1, 1, 1, 0.5f));
    }
  });

  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  for (int frame = 0; frame < 140; ++frame) {
    for (std::size_t k = 0; k < trails.size(); ++k)
      trails[k]->transform().SetPosition({static_cast<float>(frame % 60) * 0.1f - 3, 2.0f + k * 0.3f, 5});
    const auto start = Clock::now();
    engine.Frame(1.0 / 60);
    device->ReadPixels();  // waits for the frame to be finished
    if (frame >= 20) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  double sum = 0;
  for (double t : times) sum += t;
  std::printf(
      "render_frame: 1080x1920, 163 mesh renderers, %d particles, %d draw calls, %.2f ms/frame mean, %.2f ms "
      "p95 "
      "(including a full-frame pixel read)\n",
      confetti.particleCount(), renderer.drawCallsLastFrame(), sum / times.size(),
      times[times.size() * 95 / 100]);
}
