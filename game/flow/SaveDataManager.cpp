#include "game/flow/SaveDataManager.h"

#include "engine/core/Log.h"
#include "engine/platform/EventStream.h"
#include "engine/platform/ScenarioProbe.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Storage.h"
#include "game/flow/SaveData.h"
#include "game/flow/Strings.h"

namespace curvekick {

namespace {
constexpr const char* kNoDefault = "セーブデータの初期値がありません";
}

void SaveDataManager::Awake() {
  i_ = this;
  ck::ScenarioProbe::Set("coins", [] { return static_cast<int>(SaveData::i().coinCount); });
  OnStart();
}

void SaveDataManager::OnStart() { LoadSaveData(); }

void SaveDataManager::LoadSaveData() {
  if (!defaultSaveDataJson) {
    ck::Log::Info(kNoDefault);
    return;
  }
  const std::string defaultText = GetDefaultJsonStr();
  const std::string stored = ck::Storage::Current().GetString(Strings::KEY_SAVE_DATA).value_or(defaultText);
  try {
    ck::FromJsonOverwrite(stored, SaveData::i());
  } catch (const ck::JsonError& e) {
    // The record keeps the defaults; writing them back would throw the player's data away.
    ck::Log::Error("the save record under \"" + Strings::KEY_SAVE_DATA +
                   "\" cannot be read, keeping the defaults: " + e.what());
    return;
  }
  Save();
}

std::string SaveDataManager::GetDefaultJsonStr() {
  try {
    ck::FromJsonOverwrite(*defaultSaveDataJson.text, SaveData::i());
  } catch (const ck::JsonError& e) {
    ck::Log::Error("Resources/" + defaultSaveDataJson.path +
                   ": the default save record cannot be read: " + e.what());
  }
  return ck::ToJson(SaveData::i());
}

void SaveDataManager::Save() {
  if (!defaultSaveDataJson) {
    ck::Log::Info(kNoDefault);
    return;
  }
  SaveKeyStore(ck::ToJson(SaveData::i()));
}

void SaveDataManager::SaveKeyStore(const std::string& jsonStr) {
  ck::KeyValueStore& store = ck::Storage::Current();
  store.SetString(Strings::KEY_SAVE_DATA, jsonStr);
  store.Save();
  ck::EventStream::Emit("save", {{"json", jsonStr}});
}

void SaveDataManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<SaveDataManager>("SaveDataManager")
      .Field("defaultSaveDataJson", &SaveDataManager::defaultSaveDataJson);
}

}  // namespace curvekick
