/*
 * Extends GameFixture so that each test starts with the kick scene loaded and direct pointers to
 * its manager, ball and player.
 */
#pragma once

#include "engine/tween/Tweens.h"
#include "game/flow/Variables.h"
#include "game/play/KickManager.h"
#include "game/play/Player.h"
#include "game/play/SoccerBall.h"
#include "tests/support/GameFixture.h"

namespace curvekick::test {

/// A headless engine with the kick range of fixtures/scenes/kick.json built into it.
class PlayFixture : public GameFixture {
 protected:
  PlayFixture() : GameFixture({CK_PLAY_FIXTURES}) {}

  void SetUp() override {
    // Must run first: it registers the component types and sets the asset root that loading the
    // scene depends on.
    GameFixture::SetUp();
    ck::SceneLoader::LoadScene(engine.world(), "scenes/kick.json");
    kick = engine.world().FindObjectOfType<KickManager>();
    ball = engine.world().Find("Ball")->GetComponent<SoccerBall>();
    player = engine.world().FindObjectOfType<Player>();
  }

  KickManager* kick = nullptr;
  SoccerBall* ball = nullptr;
  Player* player = nullptr;
};

}  // namespace curvekick::test
