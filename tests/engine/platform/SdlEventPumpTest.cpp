/*
 * Feeds made-up SDL events through the real SDL queue and checks what the pump makes of them.
 * Mouse events come out as pointer phases with pixel positions through a callback, while window
 * and key events change the pause and quit state of Application. Each test pushes events first and
 * then calls Pump, which handles what is queued.
 */
#include "engine/platform/SdlEventPump.h"

#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace ck {
namespace {

// A hidden window on SDL's off-screen driver stands in for the player's window.
class SdlEventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here ends SetUp but TearDown still runs, which is why it tests window_ before
    // destroying it.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    window_ = SDL_CreateWindow("pump", 0, 0, 200, 400, SDL_WINDOW_HIDDEN);
    if (!window_) GTEST_SKIP() << "no window: " << SDL_GetError();
    SDL_PumpEvents();
    // Creating the window queues events of its own; dropping them leaves the pump only what a test
    // pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so motion and button events must be filled in through their own
    // members.
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window_);
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(window_);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_);
    e.window.event = event;
    SDL_PushEvent(&e);
  }

  SDL_Window* window_ = nullptr;
};

struct Seen {
  PointerPhase phase;
  glm::vec2 pixel;
};

TEST_F(SdlEventPumpTest, MouseIsOneFingerWithYFromTheBottom) {
  Engine engine;
  std::vector<Seen> seen;
  SdlEventPump pump({.pointer =
                         [&](PointerPhase p, glm::vec2 px) {
                           seen.push_back({p, px});
                         },
                     .resized = {}});
  PushMouse(SDL_MOUSEMOTION, 5, 5);  // hovering without a press is no finger
  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 100);
  PushMouse(SDL_MOUSEMOTION, 20, 150);
  PushMouse(SDL_MOUSEBUTTONUP, 30, 390);
  pump.Pump();

  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  // Drawable pixels per window unit, which exceeds 1 on high-density displays. At a ratio of 1 and
  // a height of 400, a press 100 from the top is reported at y = 300.
  const float s = static_cast<float>(ph) / static_cast<float>(h);
  // Four events went in, but the hover before the press gives no entry.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].phase, PointerPhase::Down);
  EXPECT_EQ(seen[1].phase, PointerPhase::Move);
  EXPECT_EQ(seen[2].phase, PointerPhase::Up);
  EXPECT_FLOAT_EQ(seen[0].pixel.x, 10 * s);
  EXPECT_FLOAT_EQ(seen[0].pixel.y, ph - 100 * s);
  EXPECT_FLOAT_EQ(seen[2].pixel.y, ph - 390 * s);
}

TEST_F(SdlEventPumpTest, WindowEventsPauseResumeAndQuit) {
  Engine engine;
  // No callbacks are set, since these events act on Application alone.
  SdlEventPump pump({});
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  pump.Pump();
  EXPECT_TRUE(Application::IsPaused());
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  pump.Pump();
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_FALSE(Application::QuitRequested());

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  pump.Pump();
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(SdlEventPumpTest, ClosingTheWindowQuits) {
  Engine engine;
  SdlEventPump pump({});
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  pump.Pump();
  EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace ck
