/*
 * Parses a prefab file on first use and keeps the result in one map shared by all callers, so
 * later requests for the name skip the disk until Clear.
 */
#include "engine/scene/detail/PrefabCache.h"

#include <map>

#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"

namespace ck::detail {

namespace {
std::map<std::string, PrefabCache::Entry>& Entries() {
  static std::map<std::string, PrefabCache::Entry> entries;
  return entries;
}
}  // namespace

PrefabCache::Entry PrefabCache::Get(const std::string& name) {
  auto& entries = Entries();
  if (auto it = entries.find(name); it != entries.end()) return it->second;
  const std::filesystem::path path = Assets::Resolve("prefabs/" + name + ".json");
  // A miss is not stored, so a file that appears later is found by the next call.
  if (path.empty()) return {nullptr, "prefabs/" + name + ".json"};
  const std::string shown = Assets::Display(path);
  Entry entry{std::make_shared<const nlohmann::json>(SceneLoader::ReadJsonFile(path.string(), shown)), shown};
  entries[name] = entry;
  return entry;
}

void PrefabCache::Clear() { Entries().clear(); }

}  // namespace ck::detail
