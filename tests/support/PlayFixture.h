#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/RegisterAllComponents.h"
#include "game/flow/ProcessState.h"
#include "game/flow/Variables.h"
#include "game/play/KickManager.h"
#include "game/play/Player.h"
#include "game/play/SoccerBall.h"

namespace curvekick::test {

/// A headless engine with the kick range of fixtures/scenes/kick.json built into it.
class PlayFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    ck::Log::SetStderr(false);
    RegisterAllComponents();
    ck::Assets::SetRoots({CK_PLAY_FIXTURES});
    ck::SceneLoader::ClearCache();
    ck::Screen::SetSize(1080, 1920);
    ProcessState::Reset();
    ck::SceneLoader::LoadScene(engine.world(), "scenes/kick.json");
    kick = engine.world().FindObjectOfType<KickManager>();
    ball = engine.world().Find("Ball")->GetComponent<SoccerBall>();
    player = engine.world().FindObjectOfType<Player>();
  }
  void TearDown() override {
    ProcessState::Reset();
    ck::Log::SetStderr(true);
  }

  /// Lets `seconds` of game time pass in 1/60 s frames.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) engine.Frame(kFrame);
  }

  ck::Engine engine;
  KickManager* kick = nullptr;
  SoccerBall* ball = nullptr;
  Player* player = nullptr;
};

}  // namespace curvekick::test
