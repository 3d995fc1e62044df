#include "engine/platform/ScenarioProbe.h"

#include <utility>

namespace ck {

namespace {

struct Getters {
  std::function<std::string()> screen;
  std::function<int()> stage, coins, kicks;
};

Getters& Probe() {
  static Getters getters;
  return getters;
}

template <class T>
std::optional<T> Read(const std::function<T()>& getter) {
  if (!getter) return std::nullopt;
  return getter();
}

}  // namespace

void ScenarioProbe::SetScreen(std::function<std::string()> getter) { Probe().screen = std::move(getter); }
void ScenarioProbe::SetStage(std::function<int()> getter) { Probe().stage = std::move(getter); }
void ScenarioProbe::SetCoins(std::function<int()> getter) { Probe().coins = std::move(getter); }
void ScenarioProbe::SetKicks(std::function<int()> getter) { Probe().kicks = std::move(getter); }

std::optional<std::string> ScenarioProbe::Screen() { return Read(Probe().screen); }
std::optional<int> ScenarioProbe::Stage() { return Read(Probe().stage); }
std::optional<int> ScenarioProbe::Coins() { return Read(Probe().coins); }
std::optional<int> ScenarioProbe::Kicks() { return Read(Probe().kicks); }

void ScenarioProbe::Reset() { Probe() = {}; }

}  // namespace ck
