#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace ck {

class Component;
class World;

/// An object in the world: a name, a tag, an active switch, a transform and a list of components.
/// Created and owned by the World (World::CreateObject, or a scene or template file); destroyed with
/// GameObject::Destroy, which takes effect at the end of the frame.
class GameObject : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  /// The object's own switch.
  bool activeSelf() const { return activeSelf_; }
  /// Own switch and every ancestor's switch on.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating runs Awake (first time), then OnEnable, for the whole subtree that becomes active;
  /// deactivating runs OnDisable and ends the subtree's coroutines.
  void SetActive(bool value);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }

  /// True once Destroy was called on it (it still exists until the end of the frame).
  bool IsDestroying() const { return destroying_; }
  /// Survives scene loads (objects under it come along, since they are its children).
  void DontDestroyOnLoad();
  bool persistent() const;

  /// Adds a component constructed with `args`; Awake and OnEnable run at once when the object is active
  /// (deferred to the end of the build while a scene or template file is being built).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  /// The components in order (the transform is not in this list).
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
      return const_cast<Transform*>(&transform_);
    } else if constexpr (requires { requires std::is_same_v<typename T::KindClass, T>; }) {
      // The class of a kind (not a subclass of it) is found by its kind bit: no dynamic_cast.
      for (const auto& c : components_)
        if (!c->destroyed_ && c->Is(T::kKind)) return static_cast<T*>(c.get());
      return nullptr;
    } else {
      for (const auto& c : components_)
        if (!c->destroyed_)
          if (auto* t = dynamic_cast<T*>(c.get())) return t;
      return nullptr;
    }
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if constexpr (requires { requires std::is_same_v<typename T::KindClass, T>; }) {
        if (c->Is(T::kKind)) out.push_back(static_cast<T*>(c.get()));
      } else if (auto* t = dynamic_cast<T*>(c.get())) {
        out.push_back(t);
      }
    }
    return out;
  }
  /// Depth first, this object first, children in order. Skips inactive objects unless asked not to.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  /// This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  /// Visits this object and its descendants depth first (parent before children, siblings in order).
  /// `visit` returns false to stop. Inactive subtrees are skipped unless `includeInactive`.
  template <class F>
  bool Walk(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_.children())
      if (!child->gameObject().Walk(includeInactive, visit)) return false;
    return true;
  }

  /// Marks the object and its subtree for destruction at the end of the frame.
  static void Destroy(GameObject& object);
  /// Marks one component for destruction at the end of the frame.
  static void Destroy(Component& component);

  /// Use World::CreateObject; the world owns every object.
  GameObject(World& world, std::string name);

 private:
  friend class World;
  friend class Transform;
  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
  std::uint64_t serial_ = 0;  // creation order in the world
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ck

namespace ck {

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace ck
