#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace ck::testing {

/// An engine with its tween manager, stepped by hand in frames of 1/60 s (scaled and real alike).
class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  TweenTest() : manager(TweenManager::Current()) { Log::SetStderr(false); }
  ~TweenTest() override { Log::SetStderr(true); }

  /// Advances every tween by `seconds` in steps of at most one frame.
  void Run(float seconds, float step = kFrame) {
    while (seconds > 1e-6f) {
      const float dt = seconds < step ? seconds : step;
      manager.Update(dt, dt);
      seconds -= dt;
    }
  }
  Transform& NewObject(const std::string& name = "object") {
    return engine.world().CreateObject(name).transform();
  }
  /// Records what happened, in order.
  TweenCallback Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  Engine engine;
  TweenManager& manager;
  std::vector<std::string> log;
};

}  // namespace ck::testing
