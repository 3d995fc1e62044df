/*
 * Keeps an object's active state in step with its ancestors and hands lifecycle work to the world.
 * A switch change recomputes the cached activeInHierarchy_ for the subtree, then reports each
 * changed object to the world. Attaching and destroying components also go through the world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace ck {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  // The transform is a member and never passes through Attach, so its owner is set here.
  transform_.gameObject_ = this;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  const Transform* p = transform_.parent();
  RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  // Flip the whole subtree first, so hooks see a consistent hierarchy, then run them parent first.
  std::vector<GameObject*> changed;
  auto flip = [&](auto& self, GameObject& o, bool parentOn) -> void {
    const bool on = parentOn && o.activeSelf_;
    // An unchanged object ends the descent: its descendants depend on it and their own switches,
    // so they cannot change either.
    if (on == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = on;
    changed.push_back(&o);
    for (Transform* c : o.transform_.children()) self(self, c->gameObject(), on);
  };
  flip(flip, *this, parentActive);
  for (GameObject* o : changed) {
    if (now)
      world_->Activated(*o);
    else
      world_->Deactivated(*o);
  }
}

void GameObject::DontDestroyOnLoad() { transform_.root().gameObject().persistent_ = true; }

bool GameObject::persistent() const {
  // Read from the root, so reparenting an object can change its answer.
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().persistent_;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->ComponentAdded(*this, ref);
  return ref;
}

void GameObject::Destroy(GameObject& object) { object.world_->MarkDestroy(object); }
void GameObject::Destroy(Component& component) { component.gameObject().world_->MarkDestroy(component); }

}  // namespace ck
