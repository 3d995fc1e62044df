#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace ck {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEventData;

/// A behaviour attached to a game object. The engine calls the hooks below; every one is optional.
///
/// Lifecycle of a component, as the frame drives it (see Engine.h for the frame itself):
///  - Awake: once, when its object is first active in the hierarchy (at creation, or at the first
///    activation of an object that starts inactive). For objects built from a scene or template file, all
///    fields and references are bound before any Awake of that file runs.
///  - OnEnable / OnDisable: whenever the component becomes live or stops being live (object activation,
///    the enabled switch, destruction).
///  - Start: once, before the component's first Update, in the update phase of the next frame.
///  - Update every frame, FixedUpdate every fixed step of 0.02 s, while live.
///  - OnCollisionEnter / OnCollisionStay / OnTriggerEnter: after the physics step that found them.
///  - OnPointerClick: a tap on this object (UI element or 3D collider) that ended where it began.
///  - OnApplicationPause(true/false): the application was paused (minimised) or resumed.
///  - OnDestroy: once, at the end of the frame in which the object or component was destroyed, if Awake ran.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  /// The enabled switch; a disabled component gets no Update, FixedUpdate or contact hooks.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Bits of the per-frame and contact hooks a component's class overrides; the frame and the physics
  /// step skip the others.
  enum Hook : std::uint8_t {
    kCollisionEnter = 1,
    kCollisionStay = 2,
    kTriggerEnter = 4,
    kAllContactHooks = 7,
    kUpdate = 8,
    kFixedUpdate = 16,
    kAllHooks = 31
  };
  /// The hooks this component's class overrides (all of them when it was not made by AddComponent<T>
  /// or MakeComponent<T>).
  std::uint8_t hooks() const { return hooks_; }
  /// The hooks class T overrides, known from its declarations alone.
  template <class T>
  static constexpr std::uint8_t HooksOf();

  /// Kinds of component the engine's per-frame passes look up: each such class marks itself in its
  /// constructor, and the world keeps a registry of every component of each kind (World::ForEachOfKind).
  enum Kind : std::uint16_t {
    kMeshRenderer = 1,
    kLineRenderer = 2,
    kTrailRenderer = 4,
    kParticleSystem = 8,
    kCamera = 16,
    kLight = 32,
    kCanvas = 64,
    kGraphic = 128,
    kCanvasGroup = 256,
  };
  static constexpr int kKindCount = 9;
  /// The kinds this component is, as bits.
  std::uint16_t kinds() const { return kinds_; }
  bool Is(Kind kind) const { return (kinds_ & kind) != 0; }

  /// The registered type name (the name scene files use), or "" for unregistered types.
  virtual std::string_view TypeName() const { return ""; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  bool CompareTag(std::string_view tag) const;

  /// Starts a coroutine owned by this component; its first step runs at once, inside this call.
  /// It ends when it returns, when stopped, or when this component's object is destroyed or deactivated.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDestroy() {}

 protected:
  /// Marks this component as one of the kinds above (from the constructor of that kind's class).
  void AddKind(Kind kind) { kinds_ |= kind; }

 private:
  friend class GameObject;
  friend class World;
  friend class Engine;
  template <class T, class... Args>
  friend std::unique_ptr<T> MakeComponent(Args&&... args);

  GameObject* gameObject_ = nullptr;
  std::uint8_t hooks_ = kAllHooks;
  std::uint16_t kinds_ = 0;
  std::uint64_t serial_ = 0;  // attach order in the world
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool destroyed_ = false;
};

template <class T>
constexpr std::uint8_t Component::HooksOf() {
  // &T::Hook names the class that last declared the hook; anything unclear counts as overridden.
  std::uint8_t hooks = 0;
  if constexpr (!requires {
                  requires std::is_same_v<decltype(&T::OnCollisionEnter),
                                          void (Component::*)(const Collision&)>;
                })
    hooks |= kCollisionEnter;
  if constexpr (!requires {
                  requires std::is_same_v<decltype(&T::OnCollisionStay),
                                          void (Component::*)(const Collision&)>;
                })
    hooks |= kCollisionStay;
  if constexpr (!requires {
                  requires std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
                })
    hooks |= kTriggerEnter;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
    hooks |= kUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
    hooks |= kFixedUpdate;
  return hooks;
}

/// Makes a detached component of class T, remembering which hooks T overrides.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->hooks_ = Component::HooksOf<T>();
  return component;
}

}  // namespace ck

// Component and GameObject are used together: the member templates above are defined in GameObject.h.
// Transform.h (a component itself) includes this header first and GameObject.h after its own class.
#ifndef CK_CORE_COMPONENT_ONLY
#include "engine/core/GameObject.h"
#endif
