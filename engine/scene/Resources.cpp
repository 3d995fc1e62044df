/*
 * Finds, parses and caches the files under Resources/, and keeps the checks declared for them. The
 * templated Load in the header goes through Cached, LoadJson and Store, so one file can sit in the
 * cache both as parsed JSON and as typed records. The declared checks share the same static Cache
 * but are looked up separately, by path alone. CheckDeclared reads its files from disk again and
 * bypasses both caches.
 */
#include "engine/scene/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"

namespace ck {

namespace {

struct Cache {
  // LoadJson hands out raw pointers to these values, which stay valid until ClearCache.
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json;
  // Keyed by path, "#" and type name, so one asset read as two record types has two entries. The
  // void pointers still destroy the real type, since shared_ptr remembers its deleter.
  std::map<std::string, std::shared_ptr<void>> typed;
  // Declared record types by path; kept across ClearCache.
  struct Declared {
    bool required;
    std::function<void(const nlohmann::json&, const std::string&)> check;
  };
  std::map<std::string, Declared, std::less<>> checks;
};

Cache& TheCache() {
  // Built on first use, so a declaration made during static initialization finds it ready.
  static Cache cache;
  return cache;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace

const nlohmann::json* Resources::LoadJson(std::string_view path) {
  Cache& cache = TheCache();
  if (auto it = cache.json.find(path); it != cache.json.end()) return it->second.get();
  const std::filesystem::path file = Assets::Resolve("Resources/" + std::string(path) + ".json");
  if (file.empty()) return nullptr;
  try {
    // Parsing finishes before anything is stored, so a broken file leaves no entry: each later
    // call reads it again and logs again.
    auto parsed =
        std::make_unique<nlohmann::json>(SceneLoader::ReadJsonFile(file.string(), Assets::Display(file)));
    return cache.json.emplace(std::string(path), std::move(parsed)).first->second.get();
  } catch (const LoadError& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  // The first extension that resolves wins. If that file then fails to open, the result is nullopt
  // and the other extension is not tried.
  for (const char* extension : {".txt", ".json"}) {
    const std::filesystem::path file = Assets::Resolve("Resources/" + std::string(path) + extension);
    if (!file.empty()) return ReadFile(file);
  }
  return std::nullopt;
}

// Pointers from LoadJson dangle after this, while shared records live on with their holders.
void Resources::ClearCache() {
  TheCache().json.clear();
  TheCache().typed.clear();
}

std::shared_ptr<void> Resources::Cached(const std::string& key) {
  auto it = TheCache().typed.find(key);
  return it == TheCache().typed.end() ? nullptr : it->second;
}

void Resources::Store(const std::string& key, std::shared_ptr<void> value) {
  TheCache().typed[key] = std::move(value);
}

void Resources::AddCheck(std::string path, bool required, AssetCheck check) {
  TheCache().checks[std::move(path)] = {required, std::move(check)};
}

void Resources::Check(std::string_view path, const nlohmann::json& json, const std::string& file) {
  const auto& checks = TheCache().checks;
  // A path with no declaration passes unchecked.
  if (auto it = checks.find(path); it != checks.end()) it->second.check(json, file);
}

// Goes through the declarations in path order, as the map sorts them, and stops at the first
// failure. A missing optional asset is skipped, but one that exists must parse and pass its check.
void Resources::CheckDeclared() {
  for (const auto& [path, declared] : TheCache().checks) {
    const std::filesystem::path file = Assets::Resolve("Resources/" + path + ".json");
    if (file.empty()) {
      if (!declared.required) continue;
      const auto& roots = Assets::Roots();
      const std::string relative = "Resources/" + path + ".json";
      // With no file to show, the message names the place under the first asset root, or the
      // relative path when there are no roots.
      throw LoadError((roots.empty() ? relative : Assets::Display(roots.front() / relative)) +
                      ": missing, and the game cannot run without it");
    }
    const std::string shown = Assets::Display(file);
    declared.check(SceneLoader::ReadJsonFile(file.string(), shown), shown);
  }
}

std::string Resources::FileOf(std::string_view path) {
  const std::string relative = "Resources/" + std::string(path) + ".json";
  const std::filesystem::path file = Assets::Resolve(relative);
  return file.empty() ? relative : Assets::Display(file);
}

}  // namespace ck
