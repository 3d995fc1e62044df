#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/TextAsset.h"

namespace ck {
class ComponentRegistry;
}

namespace curvekick {

/// Loads the save record from the persistent store, laid over the default record that ships with the
/// game, and writes it back under Strings::KEY_SAVE_DATA whenever a screen changes it.
///
/// The load runs from the manager's own creation, right after it becomes SaveDataManager::i(): the
/// manager sits under the persistent root of the launch scene, so that is once per launch and before any
/// start-up hook, sound or switch reads the record.
class SaveDataManager : public ck::Component {
 public:
  TextAsset defaultSaveDataJson;  ///< the default record's JSON text; scene-set

  /// The manager created last; reads as null once it is destroyed.
  static const ck::Ref<SaveDataManager>& i() { return _i; }

  /// Loads the record (see LoadSaveData).
  void OnStart();
  /// Writes the record to the store and flushes the store at once.
  void Save();

  void Awake() override;

  static void Register(ck::ComponentRegistry& registry);

 private:
  void LoadSaveData();
  std::string GetDefaultJsonStr();
  void SaveKeyStore(const std::string& jsonStr);
  void InitSaveDataInstance() {}
  void AddSaveDataInstance() {}

  static inline ck::Ref<SaveDataManager> _i;
};

}  // namespace curvekick
