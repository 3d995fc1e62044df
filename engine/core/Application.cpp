/*
 * Reads and writes switches kept in the current Engine's app state, holding none of its own. Only
 * SetPaused does more than touch a flag: it also tells the components in the world.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace ck {

int Application::TargetFrameRate() { return Engine::Current().app().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().app().targetFrameRate = fps; }
bool Application::VSync() { return Engine::Current().app().vsync; }
void Application::SetVSync(bool on) { Engine::Current().app().vsync = on; }
bool Application::IsDevelopmentBuild() { return Engine::Current().app().developmentBuild; }
void Application::SetDevelopmentBuild(bool value) { Engine::Current().app().developmentBuild = value; }
bool Application::IsPaused() { return Engine::Current().app().paused; }
void Application::SetPaused(bool paused) {
  Engine& e = Engine::Current();
  if (e.app().paused == paused) return;
  // Set before the handlers run, so IsPaused gives them the new value and a nested call with the
  // same value returns at once.
  e.app().paused = paused;
  for (GameObject* o : e.world().InHierarchyOrder())
    for (std::size_t k = 0; k < o->components().size(); ++k) {
      Component& c = *o->components()[k];
      // Tested right before each call, so a component that an earlier handler disabled is not
      // told.
      if (c.isActiveAndEnabled())
        World::Guard(o, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    }
}
void Application::Quit() { Engine::Current().app().quit = true; }
bool Application::QuitRequested() { return Engine::Current().app().quit; }

}  // namespace ck
