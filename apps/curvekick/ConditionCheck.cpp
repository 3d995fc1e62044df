/*
 * Compares each condition with the live game and keeps the value found, so a failure can say what
 * was there instead. Holds picks the source by the condition's kind and fills `actual` whether or
 * not the condition holds; Failing collects the misses.
 */
#include "apps/curvekick/ConditionCheck.h"

#include "apps/curvekick/ObjectFinder.h"
#include "engine/core/World.h"
#include "engine/platform/ScenarioProbe.h"

namespace ck {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

std::vector<ConditionCheck::Failure> ConditionCheck::Failing(
    const std::vector<ScenarioCondition>& conditions) const {
  std::vector<Failure> out;
  for (const ScenarioCondition& c : conditions) {
    Json actual;
    // The failure points into the caller's list, which must outlive the result.
    if (!Holds(c, actual)) out.push_back({&c, std::move(actual)});
  }
  return out;
}

bool ConditionCheck::Holds(const ScenarioCondition& c, Json& actual) const {
  if (c.kind == "screen") {
    const std::optional<Json> value = ScenarioProbe::Get(c.kind);
    actual = value && value->is_string() ? *value : Json("unknown");
    return actual == c.expected;
  }
  if (c.kind == "stage" || c.kind == "coins" || c.kind == "kicks") {
    const std::optional<Json> value = ScenarioProbe::Get(c.kind);
    const bool known = value && value->is_number_integer();
    actual = known ? *value : Json("unknown");
    // Only an integer counts as known; a missing or fractional value fails and is reported as
    // "unknown".
    return known && value->get<long long>() == c.expected.get<long long>();
  }
  if (c.kind == "active" || c.kind == "inactive") {
    const GameObject* object = ObjectFinder::Find(world_, c.expected.get<std::string>());
    const bool active = object && !object->IsDestroying() && object->activeInHierarchy();
    actual = object ? Json(active ? "active" : "inactive") : Json("missing");
    // A missing object is not active: `inactive` holds for it.
    return c.kind == "active" ? active : !active;
  }
  if (c.kind == "text") {
    GameObject* object = ObjectFinder::Find(world_, c.expected["path"].get<std::string>());
    if (!object) {
      actual = "missing";
      return false;
    }
    // With no text query set, an object that exists reads as "no text", which stays distinct from
    // "missing".
    const std::optional<std::string> text = queries_.textOf ? queries_.textOf(*object) : std::nullopt;
    actual = text ? Json(*text) : Json("no text");
    return text && *text == c.expected["equals"].get<std::string>();
  }
  // An unrecognised kind fails instead of throwing.
  actual = "unknown condition";
  return false;
}

}  // namespace ck
