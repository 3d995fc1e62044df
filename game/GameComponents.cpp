/*
 * Fills a registry with the game's screen enum, its settings records and its components, under the
 * names that scene and data files use. RegisterGameComponents is the entry point: it adds the
 * enum, then the settings through RegisterSettings, then calls the Register function of each
 * component class. The registry passed in holds all the results.
 */
#include "game/GameComponents.h"

#include "engine/audio/AudioClipCodec.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/DebugSettingSO.h"
#include "game/flow/GameSettingSO.h"
#include "game/flow/SaveDataManager.h"
#include "game/flow/ScreenState.h"
#include "game/flow/SoundResourceSO.h"
#include "game/flow/UIManager.h"
#include "game/flow/VibrateSettingSO.h"
#include "game/gimmicks/mechanisms/RegisterMechanismsComponents.h"
#include "game/play/EventTriggerController.h"
#include "game/play/Goal.h"
#include "game/play/KickManager.h"
#include "game/play/Player.h"
#include "game/play/SoccerBall.h"
#include "game/play/SwipeInput.h"
#include "game/screens/ClearCanvasManager.h"
#include "game/screens/FailedCanvasManager.h"
#include "game/screens/GameCanvasManager.h"
#include "game/screens/SplashCanvasManager.h"
#include "game/screens/UICameraController.h"
#include "game/services/SoundManager.h"

namespace curvekick {

namespace {

// Each string is the key looked up in data files and each member pointer says where the value
// goes. Renaming a member is harmless to the data; changing a string breaks files that use it. A
// chained Field call belongs to the record registered at the head of its chain.
void RegisterSettings(ck::ComponentRegistry& registry) {
  // No field is listed, so data files can name this record but set nothing in it through this
  // registration.
  registry.RegisterRecord<GameSettingSO>("GameSettingSO");
  registry.RegisterRecord<DebugSettingSO>("DebugSettingSO")
      .Field("document", &DebugSettingSO::document)
      .Field("isDelayScreenTrans", &DebugSettingSO::isDelayScreenTrans)
      .Field("hideGameCanvas", &DebugSettingSO::hideGameCanvas)
      .Field("hideConfetti", &DebugSettingSO::hideConfetti);
  registry.RegisterRecord<SoundResource>("SoundResource")
      .Field("audioClip", &SoundResource::audioClip)
      .Field("name", &SoundResource::name);
  registry.RegisterRecord<SoundResourceSO>("SoundResourceSO").Field("resources", &SoundResourceSO::resources);
  registry.RegisterRecord<SystemSound>("SystemSound")
      .Field("systemSoundID", &SystemSound::systemSoundID)
      .Field("name", &SystemSound::name);
  registry.RegisterRecord<VibrateSettingSO>("VibrateSettingSO")
      .Field("systemSounds", &VibrateSettingSO::systemSounds);
}

}  // namespace

void RegisterGameComponents(ck::ComponentRegistry& registry) {
  // Files give a screen by its word, so the enumerators may be reordered without touching data,
  // but these words must stay.
  registry.RegisterEnum<ScreenState>({{"Game", ScreenState::Game},
                                      {"Clear", ScreenState::Clear},
                                      {"Failed", ScreenState::Failed},
                                      {"Login", ScreenState::Login},
                                      {"Splash", ScreenState::Splash}});
  RegisterSettings(registry);

  // flow
  UIManager::Register(registry);
  SaveDataManager::Register(registry);
  // screens
  SplashCanvasManager::Register(registry);
  // The classes list their own fields in Register, so a new field is added there, while a new
  // component class needs its own call in this list.
  GameCanvasManager::Register(registry);
  ClearCanvasManager::Register(registry);
  FailedCanvasManager::Register(registry);
  UICameraController::Register(registry);
  // services
  SoundManager::Register(registry);
  // play
  SwipeInput::Register(registry);
  EventTriggerController::Register(registry);
  SoccerBall::Register(registry);
  Player::Register(registry);
  Goal::Register(registry);
  KickManager::Register(registry);
  // gimmicks
  RegisterMechanismsComponents(registry);
}

}  // namespace curvekick
