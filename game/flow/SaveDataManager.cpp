#include "game/flow/SaveDataManager.h"

#include <optional>
#include <vector>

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
  _i = this;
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
  const std::optional<std::string> stored = ck::Storage::Current().GetString(Strings::KEY_SAVE_DATA);
  if (!stored) {
    Save();
    return;
  }
  std::vector<std::string> unreadable;
  try {
    unreadable = ck::OverwriteMembersFromJson(*stored, SaveData::i());
  } catch (const ck::JsonError& e) {
    unreadable = {e.what()};
  }
  if (unreadable.empty()) {
    Save();
    return;
  }
  // The members that read are in the record, the others keep their defaults. The stored text goes under
  // a key of its own first: the next save overwrites it, and what could not be read must not go with it.
  ck::KeyValueStore& store = ck::Storage::Current();
  store.SetString(Strings::KEY_UNREADABLE_SAVE_DATA, *stored);
  store.Save();
  std::string members;
  for (const std::string& e : unreadable) members += (members.empty() ? "" : "; ") + e;
  ck::Log::Error("the save record under \"" + Strings::KEY_SAVE_DATA +
                 "\" cannot be read whole (kept under \"" + Strings::KEY_UNREADABLE_SAVE_DATA +
                 "\"), the rest takes the defaults: " + members);
}

std::string SaveDataManager::GetDefaultJsonStr() {
  // Checked when the scene is read (an unreadable default is a load error), so this reads.
  ck::FromJsonOverwrite(*defaultSaveDataJson.text, SaveData::i());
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
      .Field("defaultSaveDataJson", &SaveDataManager::defaultSaveDataJson)
      .Check("defaultSaveDataJson", [](const SaveDataManager& m) -> std::string {
        if (!m.defaultSaveDataJson) return "";
        try {
          (void)ck::FromJson<SaveData>(*m.defaultSaveDataJson.text);
        } catch (const ck::JsonError& e) {
          return "Resources/" + m.defaultSaveDataJson.path + ": not a save record: " + e.what();
        }
        return "";
      });
}

}  // namespace curvekick
