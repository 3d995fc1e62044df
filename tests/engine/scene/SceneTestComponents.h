#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace ck::test {

enum class Mode { Idle = 0, Run = 1, Fly = 7 };

/// A plain record used as a field and as a data asset.
struct Settings {
  float volume = 0.5f;
  std::string label = "default";
  std::vector<int> levels;
  Mode mode = Mode::Idle;
  int loads = 0;  // OnLoad calls, when read as a data asset
  void OnLoad() { ++loads; }
};

/// Appends "<label>:<hook>" to a shared list, so tests can check the order of hooks across objects.
class HookLog : public Component {
 public:
  static std::vector<std::string>& Entries();
  std::string label = "?";

  void Awake() override { Entries().push_back(label + ":Awake"); }
  void OnEnable() override { Entries().push_back(label + ":OnEnable"); }
  void Start() override { Entries().push_back(label + ":Start"); }
  void OnDestroy() override { Entries().push_back(label + ":OnDestroy"); }
};

/// A component with a field of every kind files can set.
class Probe : public Component {
 public:
  float speed = 1.5f;
  int count = 3;
  bool flag = false;
  double precise = 0;
  std::string label = "probe";
  glm::vec3 offset{0.0f};
  glm::vec2 size{0.0f};
  glm::vec4 rect{0.0f};
  glm::quat turn{1, 0, 0, 0};
  Color tint = Color::White();
  Mode mode = Mode::Idle;
  std::vector<float> steps;
  Settings settings;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  Ref<Probe> other;
  Ref<HookLog> log;
  std::vector<Ref<GameObject>> targets;
  Template spawn;

  float scaledSpeed = 0;  // set through a setter
  void SetScaledSpeed(float v) { scaledSpeed = v * 2; }

  bool boundAtAwake = false;
  void Awake() override { boundAtAwake = target.Get() != nullptr; }
};

/// A base with fields of its own and a derived type that inherits them.
class Walker : public Component {
 public:
  float stride = 1;
};
class Runner : public Walker {
 public:
  float sprint = 2;
};

/// Registers the types above (again on every call; registration replaces).
void RegisterTestComponents();

/// Assets root of the valid fixture files, and of the deliberately broken ones.
std::string GoodAssets();
std::string BrokenAssets();

}  // namespace ck::test
