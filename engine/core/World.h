#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace ck {

/// Owns every game object of the run, in creation order. Objects marked DontDestroyOnLoad form the
/// persistent part; a scene load destroys the rest.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Creates an active object at the origin, optionally under `parent` (keeping local pose identity).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  /// Building a scene or template file: while a build is open, Awake and OnEnable of the objects
  /// created are held back; EndBuild runs them in creation order once every field is bound.
  void BeginBuild();
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }

  /// Every live object in creation order (those being destroyed included until the end of the frame).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  /// Root objects in creation order.
  std::vector<GameObject*> Roots() const;
  /// Every object in hierarchy order: roots in creation order, each followed by its subtree.
  std::vector<GameObject*> InHierarchyOrder() const;
  /// Finds an object by a path of names from a root, "Canvas/Button"; active and inactive alike.
  GameObject* Find(std::string_view path) const;
  /// First object with the tag that is active in the hierarchy.
  GameObject* FindWithTag(std::string_view tag) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_)
      if (!o->IsDestroying() && (includeInactive || o->activeInHierarchy()))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (!o->IsDestroying() && (includeInactive || o->activeInHierarchy()))
        for (const auto& c : o->components())
          if (!c->destroyed_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }

  /// Every component of `kind` in the world, in world order (objects in creation order, each object's
  /// components in order), whether live or not; freed components leave at the end of the frame.
  const std::vector<Component*>& OfKind(Component::Kind kind) const;
  /// Calls fn(T&) for each component of T's kind not being destroyed, on an object active in the
  /// hierarchy (what FindObjectsOfType<T> finds, without walking the world).
  /// Walked by index, so `fn` may add components (one added meanwhile is visited too).
  template <class T, class F>
  void ForEachOfKind(F&& fn) const {
    const std::vector<Component*>& list = OfKind(T::kKind);
    for (std::size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i];
      if (!c->destroyed_ && !c->gameObject().IsDestroying() && c->gameObject().activeInHierarchy())
        fn(static_cast<T&>(*c));
    }
  }

  /// Frees what was destroyed this frame (runs OnDisable and OnDestroy first).
  void FlushDestroyed();
  /// Destroys every object not marked to survive loads, at once (used by scene loads at end of frame).
  void DestroyNonPersistent();
  /// Destroys everything, at once.
  void Clear();

  /// Runs `fn` for the engine's hooks, catching and logging an exception with the object's name.
  template <class F>
  static void Guard(const GameObject* owner, const char* hook, F&& fn) {
    try {
      fn();
    } catch (...) {
      LogEscaped(owner, hook, std::current_exception());
    }
  }
  /// Logs an exception that escaped `hook` of `owner` at error level, with the object's name.
  static void LogEscaped(const GameObject* owner, const char* hook, std::exception_ptr error);

 private:
  friend class GameObject;
  friend class Component;
  friend class Engine;
  void Awaken(GameObject& object);
  void MarkDestroy(GameObject& object);
  void MarkDestroy(Component& component);
  void SetLive(Component& c, bool live);
  void ComponentAdded(GameObject& object, Component& component);
  void Activated(GameObject& object);
  void Deactivated(GameObject& object);
  void Free(std::vector<GameObject*> doomed);

  void Register(Component& component);
  void Unregister(Component& component);

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Components by kind; sorted into world order when read after an attach.
  mutable std::vector<Component*> byKind_[Component::kKindCount];
  mutable std::uint16_t unsortedKinds_ = 0;
  std::uint64_t nextObjectSerial_ = 0, nextComponentSerial_ = 0;
  std::vector<GameObject*> pendingAwake_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  int buildDepth_ = 0;
};

}  // namespace ck
