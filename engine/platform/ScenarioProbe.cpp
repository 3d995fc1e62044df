/*
 * Keeps a process-wide table of named getters that can be set, read and cleared.
 */
#include "engine/platform/ScenarioProbe.h"

#include <map>
#include <utility>

namespace ck {

namespace {

// The transparent comparator lets Get search with a string_view without building a string.
std::map<std::string, std::function<ScenarioProbe::Value()>, std::less<>>& Getters() {
  static std::map<std::string, std::function<ScenarioProbe::Value()>, std::less<>> getters;
  return getters;
}

}  // namespace

void ScenarioProbe::Set(std::string key, std::function<Value()> getter) {
  // An empty getter unregisters the key, so Get never calls an empty function.
  if (getter)
    Getters()[std::move(key)] = std::move(getter);
  else
    Getters().erase(key);
}

std::optional<ScenarioProbe::Value> ScenarioProbe::Get(std::string_view key) {
  const auto found = Getters().find(key);
  if (found == Getters().end()) return std::nullopt;
  return found->second();
}

void ScenarioProbe::Reset() { Getters().clear(); }

}  // namespace ck
