/*
 * Builds animation clips from JSON and evaluates their keyframed curves at a given time. FromJson
 * walks the parts and the optional root motion, hands each list of keys to ReadKeys, and works out
 * the clip length from the latest key it met. ReadKeys enforces the time order that Sample's
 * binary search depends on. The text in `where` grows on the way down, so a LoadError can name the
 * exact key that failed.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"

namespace ck {

glm::vec3 Keyframes::Sample(float t) const {
  if (times.empty()) return glm::vec3(0.0f);
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // Both ends have returned above, so i lies between 1 and the last index and i - 1 is valid. With
  // times 0, 1, 3 and t = 1.5, i is 2 and u is 0.25.
  const auto it = std::upper_bound(times.begin(), times.end(), t);
  const std::size_t i = static_cast<std::size_t>(it - times.begin());
  const float t0 = times[i - 1], t1 = times[i];
  const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
  return glm::mix(values[i - 1], values[i], u);
}

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw LoadError(where + ": " + what);
}

glm::vec3 ReadVec3(const nlohmann::json& j, const std::string& where) {
  if (j.is_number()) return glm::vec3(j.get<float>());  // a single number for uniform values
  if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
    Fail(where, "expected [x, y, z], got " + DescribeJson(j));
  return glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

// Keys are [[time, [x, y, z]], ...] in increasing time.
Keyframes ReadKeys(const nlohmann::json& j, const std::string& where) {
  Keyframes k;
  if (!j.is_array()) Fail(where, "expected a list of [time, [x, y, z]] keys");
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const auto& key = j[i];
    if (!key.is_array() || key.size() != 2 || !key[0].is_number()) Fail(at, "expected [time, [x, y, z]]");
    const float t = key[0].get<float>();
    // Equal times are allowed and make a jump: with keys at 0, 1, 1, 2, Sample runs toward the
    // second value before 1 and starts from the third at t = 1.
    if (!k.times.empty() && t < k.times.back()) Fail(at, "key times must not decrease");
    k.times.push_back(t);
    k.values.push_back(ReadVec3(key[1], at));
  }
  return k;
}

// The keys are sorted, so the last one is the latest; an empty curve counts as 0 and cannot
// lengthen the clip.
float LastKey(const Keyframes& k) { return k.times.empty() ? 0.0f : k.times.back(); }

}  // namespace

AnimationClip AnimationClip::FromJson(const nlohmann::json& json, const std::string& name,
                                      const std::string& where) {
  if (!json.is_object()) Fail(where, "a clip must be a JSON object");
  AnimationClip clip;
  clip.name = name;
  clip.loop = json.value("loop", false);
  float last = 0;
  if (json.contains("parts")) {
    const auto& parts = json["parts"];
    if (!parts.is_object()) Fail(where + ": parts", "expected an object of part paths");
    for (const auto& [path, curves] : parts.items()) {
      const std::string at = where + ": parts." + (path.empty() ? "\"\"" : path);
      if (!curves.is_object()) Fail(at, "expected {\"position\"|\"rotation\"|\"scale\": keys}");
      PartCurves pc;
      pc.path = path;
      for (const auto& [prop, keys] : curves.items()) {
        if (prop == "position")
          pc.position = ReadKeys(keys, at + ".position");
        else if (prop == "rotation")
          pc.rotation = ReadKeys(keys, at + ".rotation");
        else if (prop == "scale")
          pc.scale = ReadKeys(keys, at + ".scale");
        else
          Fail(at, "unknown property \"" + prop + "\" (position, rotation or scale)");
      }
      last = std::max({last, LastKey(pc.position), LastKey(pc.rotation), LastKey(pc.scale)});
      clip.parts.push_back(std::move(pc));
    }
  }
  if (json.contains("rootMotion")) {
    const auto& root = json["rootMotion"];
    if (!root.is_object()) Fail(where + ": rootMotion", "expected {\"position\": keys, \"rotation\": keys}");
    if (root.contains("position"))
      clip.rootPosition = ReadKeys(root["position"], where + ": rootMotion.position");
    if (root.contains("rotation"))
      clip.rootRotation = ReadKeys(root["rotation"], where + ": rootMotion.rotation");
    last = std::max({last, LastKey(clip.rootPosition), LastKey(clip.rootRotation)});
  }
  clip.length = last;
  if (json.contains("length")) {
    if (!json["length"].is_number() || json["length"].get<float>() < 0)
      Fail(where + ": length", "expected seconds");
    // A given length can extend the clip but not cut it: with the last key at 1.2 s, 2 gives 2 and
    // 1 gives 1.2. Sample holds the last values over the added time.
    clip.length = std::max(last, json["length"].get<float>());
  }
  return clip;
}

}  // namespace ck
