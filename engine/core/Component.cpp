/*
 * Forwards a component's calls to its game object and the running engine; the enabled switch also
 * tells the world when the component should start or stop being live.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace ck {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake or on an inactive object, only the flag changes and the world is not told.
  if (gameObject_ && awoken_ && !destroyed_ && gameObject_->activeInHierarchy())
    gameObject_->world().SetLive(*this, value);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
  return Engine::Current().StartCoroutine(*this, std::move(routine));
}
void Component::StopCoroutine(const CoroutineHandle& handle) { Engine::Current().StopCoroutine(handle); }
void Component::StopAllCoroutines() { Engine::Current().StopCoroutinesOf(*this); }

}  // namespace ck
