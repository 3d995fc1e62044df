/*
 * Tells the component registry how the flow types are named in data: enum values by text, settings
 * records by field, then the flow components through their own Register functions. The settings
 * part also declares which assets must exist, taking each path from the class's kResourcePath so
 * that it is not repeated here. RegisterFlowComponents is the entry point and RegisterSettings its
 * helper.
 */
#include "game/flow/RegisterFlowComponents.h"

#include "engine/audio/AudioClipCodec.h"  // the codec of the sound resources' clip fields
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "game/flow/DebugSettingSO.h"
#include "game/flow/FeedbackCue.h"
#include "game/flow/GameSettingSO.h"
#include "game/flow/SaveDataManager.h"
#include "game/flow/ScreenState.h"
#include "game/flow/SoundResourceSO.h"
#include "game/flow/UIManager.h"
#include "game/flow/VibrateSettingSO.h"

namespace curvekick {

namespace {

void RegisterSettings(ck::ComponentRegistry& registry) {
  // There are no fields to list, but the type itself is registered, as it is required as an asset
  // below.
  registry.RegisterRecord<GameSettingSO>("GameSettingSO");
  // The three switches can be read from the asset, but OnEnable sets them to false.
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
  // The game reads every one of them (without DebugSettingSO the splash never ends): check-scenes
  // refuses a tree that lacks one.
  ck::Resources::Require<GameSettingSO>(GameSettingSO::kResourcePath);
  // A further settings asset that the game cannot do without needs both a record above and a
  // Require line here.
  ck::Resources::Require<DebugSettingSO>(DebugSettingSO::kResourcePath);
  ck::Resources::Require<SoundResourceSO>(SoundResourceSO::kResourcePath);
  ck::Resources::Require<VibrateSettingSO>(VibrateSettingSO::kResourcePath);
}

}  // namespace

void RegisterFlowComponents(ck::ComponentRegistry& registry) {
  // The strings are the names the registry knows the values by, separate from the C++ names:
  // renaming an enumerator leaves them valid, while changing a string breaks data that contains
  // it. A new enumerator needs an entry here as well.
  registry.RegisterEnum<FeedbackCue>({{"Kick", FeedbackCue::Kick},
                                      {"HitPost", FeedbackCue::HitPost},
                                      {"HitNet", FeedbackCue::HitNet},
                                      {"HitWall", FeedbackCue::HitWall},
                                      {"HitFigure", FeedbackCue::HitFigure}});
  registry.RegisterEnum<ScreenState>({{"Game", ScreenState::Game},
                                      {"Clear", ScreenState::Clear},
                                      {"Failed", ScreenState::Failed},
                                      {"Login", ScreenState::Login},
                                      {"Splash", ScreenState::Splash}});
  RegisterSettings(registry);
  UIManager::Register(registry);
  SaveDataManager::Register(registry);
}

}  // namespace curvekick
