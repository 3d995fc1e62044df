/*
 * Reads animator controllers from JSON into tables of parameters, clips, states and transitions
 * that refer to each other by index, and shares the results by name through one cache. Load finds
 * and parses the file, FromJson turns exceptions of the JSON library into LoadError, and Read does
 * the building. Read's order matters: parameters and states come before transitions, which look
 * both up by name. Once loaded, a controller is const, so several animators can use one while
 * keeping their own parameter values.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Assets.h"

namespace ck {

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw LoadError(where + ": " + what);
}

// assets/animations/<name>.json in the first asset root that has it; empty when none has.
std::string AnimationFile(std::string_view name) {
  return Assets::Resolve("animations/" + std::string(name) + ".json").string();
}

nlohmann::json ReadFile(const std::string& path) {
  const std::string text = ReadInputFile(path, path);
  try {
    return ParseJsonText(text);
  } catch (const LoadError& e) {
    // Puts the file path in front of the parser's message, so the error tells which file is
    // malformed.
    throw LoadError(path + ": " + e.what());
  }
}

using Cache = std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>;
Cache& ControllerCache() {
  static Cache cache;  // controllers are read-only once loaded
  return cache;
}

}  // namespace

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// During Read this sees only the states added so far, which is how duplicate names are found.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

AnimatorController AnimatorController::FromJson(const nlohmann::json& json, const std::string& where) {
  // Every value read below is checked where a message can say more; whatever is not (a number where a
  // flag goes) is still a load error naming the file, never an exception of the JSON library.
  try {
    return Read(json, where);
  } catch (const nlohmann::json::exception& e) {
    const std::string what = e.what();
    // The library's messages start with a tag such as "[json.exception.type_error.302] "; only the
    // text after it is kept.
    const auto bracket = what.find("] ");
    throw LoadError(where + ": a value of the wrong type: " +
                    (bracket == std::string::npos ? what : what.substr(bracket + 2)));
  }
}

AnimatorController AnimatorController::Read(const nlohmann::json& json, const std::string& where) {
  if (!json.is_object()) Fail(where, "a controller must be a JSON object");
  AnimatorController c;

  if (json.contains("parameters")) {
    const auto& params = json["parameters"];
    if (!params.is_object())
      Fail(where + ": parameters", "expected {\"Name\": \"trigger\"|\"bool\"|\"float\"}");
    for (const auto& [name, decl] : params.items()) {
      const std::string at = where + ": parameters." + name;
      Parameter p;
      p.name = name;
      std::string type;
      // The short form "bool" and the long form {"type": "bool", "default": true} are both
      // accepted; the long one here gives a start value of 1.
      if (decl.is_string()) {
        type = decl.get<std::string>();
      } else if (decl.is_object() && decl.contains("type") && decl["type"].is_string()) {
        type = decl["type"].get<std::string>();
        if (decl.contains("default")) {
          const auto& d = decl["default"];
          if (d.is_boolean())
            p.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
          else if (d.is_number())
            p.defaultValue = d.get<float>();
          else
            Fail(at, "default must be a bool or a number");
        }
      } else {
        Fail(at, "expected \"trigger\", \"bool\", \"float\" or {\"type\": ..., \"default\": ...}");
      }
      if (type == "trigger")
        p.type = ParameterType::Trigger;
      else if (type == "bool")
        p.type = ParameterType::Bool;
      else if (type == "float")
        p.type = ParameterType::Float;
      else
        Fail(at, "unknown parameter type \"" + type + "\"");
      c.parameters_.push_back(p);
    }
  }

  // Clips: inline under "clips", or a file assets/animations/<name>.json.
  std::map<std::string, int, std::less<>> clipIndex;
  // Returns the index of a clip, reading it the first time a state names it, so two states using
  // the same clip share one entry. An inline clip wins over a file of the same name. `at` serves
  // only to place the error when neither exists.
  const auto clipFor = [&](const std::string& name, const std::string& at) {
    if (auto it = clipIndex.find(name); it != clipIndex.end()) return it->second;
    if (json.contains("clips") && json["clips"].contains(name)) {
      c.clips_.push_back(AnimationClip::FromJson(json["clips"][name], name, where + ": clips." + name));
    } else {
      const std::string path = AnimationFile(name);
      if (path.empty())
        Fail(at, "no clip \"" + name + "\" (inline, or in assets/animations/" + name + ".json)");
      // Errors inside a clip file are reported under that file's path, not the controller's.
      c.clips_.push_back(AnimationClip::FromJson(ReadFile(path), name, path));
    }
    const int index = static_cast<int>(c.clips_.size()) - 1;
    clipIndex[name] = index;
    return index;
  };

  if (!json.contains("states") || !json["states"].is_array() || json["states"].empty())
    Fail(where + ": states", "expected a non-empty list of states");
  const auto& states = json["states"];
  for (std::size_t i = 0; i < states.size(); ++i) {
    const auto& s = states[i];
    const std::string at = where + ": states[" + std::to_string(i) + "]";
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) Fail(at, "a state needs a \"name\"");
    State st;
    st.name = s["name"].get<std::string>();
    // Names must be unique because Play and the transitions find states by name, and the lookup
    // would stop at the first match.
    if (c.FindState(st.name) >= 0) Fail(at, "two states named \"" + st.name + "\"");
    if (s.contains("clip")) {
      if (!s["clip"].is_string()) Fail(at + ".clip", "expected a clip name");
      st.clip = clipFor(s["clip"].get<std::string>(), at + ".clip");
      // The clip's flag is only the default: the state's own "loop" below overrides it, so one
      // clip can loop in one state and play once in another.
      st.loop = c.clips_[st.clip].loop;
    }
    st.speed = s.value("speed", 1.0f);
    st.loop = s.value("loop", st.loop);
    c.states_.push_back(std::move(st));
  }

  // Used for the states' own lists and for "anyState". It resolves names to indices, so it may run
  // only after all parameters and states are in place.
  const auto readTransitions = [&](const nlohmann::json& list, const std::string& at) {
    std::vector<Transition> out;
    if (!list.is_array()) Fail(at, "expected a list of transitions");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& t = list[i];
      const std::string tat = at + "[" + std::to_string(i) + "]";
      if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) Fail(tat, "a transition needs \"to\"");
      Transition tr;
      tr.target = c.FindState(t["to"].get<std::string>());
      if (tr.target < 0) Fail(tat + ".to", "no state \"" + t["to"].get<std::string>() + "\"");
      tr.blend = t.value("blend", 0.1f);
      if (t.contains("exitTime")) {
        if (!t["exitTime"].is_number()) Fail(tat + ".exitTime", "expected a normalised time");
        tr.exitTime = t["exitTime"].get<float>();
      }
      if (t.contains("when")) {
        const auto& when = t["when"];
        if (!when.is_object()) Fail(tat + ".when", "expected {\"Param\": test, ...}");
        for (const auto& [name, test] : when.items()) {
          const std::string cat = tat + ".when." + name;
          Condition cond;
          cond.parameter = c.FindParameter(name);
          if (cond.parameter < 0) Fail(cat, "no parameter \"" + name + "\"");
          const Parameter& p = c.parameters_[cond.parameter];
          // A trigger is stored as 1 while set, so it shares the nonzero test of a bool; testing
          // for false is refused.
          if (p.type == ParameterType::Trigger) {
            if (!test.is_boolean() || !test.get<bool>()) Fail(cat, "a trigger is tested with true");
            cond.mode = Condition::Mode::If;
          } else if (p.type == ParameterType::Bool) {
            if (!test.is_boolean()) Fail(cat, "a bool is tested with true or false");
            cond.mode = test.get<bool>() ? Condition::Mode::If : Condition::Mode::IfNot;
          } else if (test.is_object() && test.size() == 1 && (test.contains(">") || test.contains("<")) &&
                     test.begin()->is_number()) {
            // The object has exactly one member, so begin() is the number beside the sign: {">":
            // 0.5} becomes Greater with threshold 0.5. A range in one object, such as {">": 0.1,
            // "<": 0.5}, is rejected.
            cond.mode = test.contains(">") ? Condition::Mode::Greater : Condition::Mode::Less;
            cond.threshold = test.begin()->get<float>();
          } else {
            Fail(cat, "a float is tested with {\">\": x} or {\"<\": x}");
          }
          tr.conditions.push_back(cond);
        }
      }
      // With neither, the transition would pass on the first advance and its state would never
      // stay.
      if (tr.conditions.empty() && !tr.exitTime) Fail(tat, "a transition needs \"when\" or \"exitTime\"");
      out.push_back(std::move(tr));
    }
    return out;
  };

  // A second pass, so a transition can lead to a state listed further down. The first pass added
  // one state per entry, so index i means the same state in both lists.
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].contains("transitions"))
      c.states_[i].transitions = readTransitions(states[i]["transitions"],
                                                 where + ": states[" + std::to_string(i) + "].transitions");
  if (json.contains("anyState")) c.anyState_ = readTransitions(json["anyState"], where + ": anyState");

  if (json.contains("default")) {
    if (!json["default"].is_string()) Fail(where + ": default", "expected a state name");
    c.defaultState_ = c.FindState(json["default"].get<std::string>());
    // Checked at load time because Bind uses this index on the state list without testing it.
    if (c.defaultState_ < 0)
      Fail(where + ": default", "no state \"" + json["default"].get<std::string>() + "\"");
  }
  return c;
}

// A failed load throws before anything is stored, so the next call with that name reads the file
// again. Clips from separate files are read as part of the controller and kept with it.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
  Cache& cache = ControllerCache();
  // The map's std::less<> lets it be searched with a string_view, without building a string.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const std::string path = AnimationFile(name);
  if (path.empty()) throw LoadError("assets/animations/" + std::string(name) + ".json: file not found");
  auto controller = std::make_shared<const AnimatorController>(FromJson(ReadFile(path), path));
  cache.emplace(std::string(name), controller);
  return controller;
}

// Animators that hold a controller keep it alive through their shared_ptr and go on with the old
// data; only later Load calls read the files anew.
void AnimatorController::ClearCache() { ControllerCache().clear(); }

}  // namespace ck
