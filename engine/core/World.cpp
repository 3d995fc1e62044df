/*
 * Owns the game objects and takes their components through waking, enabling, disabling and
 * freeing. On an active object a new component wakes at once, but during a build the object is
 * queued until the outermost EndBuild. Destruction has two steps: MarkDestroy sets flags and
 * queues, and FlushDestroyed runs the hooks and frees the memory. Hooks can call back into the
 * world, so state flags are set before a hook runs and queues are emptied before they are walked.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ck {

World::World() = default;
World::~World() { Clear(); }

GameObject& World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  // Serials rise in creation order, and OfKind sorts by them.
  o.serial_ = ++nextObjectSerial_;
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

void World::BeginBuild() { ++buildDepth_; }

// Builds nest: an inner end only lowers the depth, and the outermost one wakes the queue. An end
// with no open build is ignored.
void World::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Take the list first: an Awake that builds a template opens and ends a build of its own, whose
  // objects wake inside that call; the rest of this list keeps its order.
  std::vector<Ref<GameObject>> pending(pendingAwake_.begin(), pendingAwake_.end());
  pendingAwake_.clear();
  for (const Ref<GameObject>& r : pending) {
    GameObject* o = r.Get();  // an Awake may have destroyed it
    if (o && !o->IsDestroying() && o->activeInHierarchy()) Awaken(*o);
  }
}

void World::Awaken(GameObject& o) {
  // Walks by index because a hook may add components and make the vector reallocate, which would
  // break iterators.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyed_ || !o.activeInHierarchy()) continue;
    if (!c.awoken_) {
      // Set before the call: if Awake adds a component, the nested Awaken comes past this one
      // again and must not wake it twice.
      c.awoken_ = true;
      Guard(&o, "Awake", [&] { c.Awake(); });
    }
    // Checked afresh, since Awake may have disabled or destroyed the component or deactivated its
    // object.
    if (c.enabled_ && !c.live_ && !c.destroyed_ && o.activeInHierarchy()) SetLive(c, true);
  }
}

void World::SetLive(Component& c, bool live) {
  if (c.live_ == live) return;
  // Changed before the hook, so a nested call for the same state returns at once.
  c.live_ = live;
  if (live)
    Guard(&c.gameObject(), "OnEnable", [&] { c.OnEnable(); });
  else
    Guard(&c.gameObject(), "OnDisable", [&] { c.OnDisable(); });
}

const std::vector<Component*>& World::OfKind(Component::Kind kind) const {
  // Turns a single-bit kind into its list index: 8 gives 3. Sorting waits until a list is read, so
  // a run of additions costs one sort.
  const int k = std::countr_zero(static_cast<unsigned>(kind));
  if (unsortedKinds_ & kind) {
    std::sort(byKind_[k].begin(), byKind_[k].end(), [](const Component* a, const Component* b) {
      const std::uint64_t oa = a->gameObject().serial_, ob = b->gameObject().serial_;
      return oa != ob ? oa < ob : a->serial_ < b->serial_;
    });
    unsortedKinds_ &= static_cast<std::uint16_t>(~kind);
  }
  return byKind_[k];
}

void World::Register(Component& c) {
  c.serial_ = ++nextComponentSerial_;
  for (int k = 0; k < Component::kKindCount; ++k) {
    const auto bit = static_cast<std::uint16_t>(1u << k);
    if (!(c.kinds_ & bit)) continue;
    std::vector<Component*>& list = byKind_[k];
    // Appending breaks the order only when the new component's object is older than the last
    // entry's, such as object 3 after object 7. On the same object the newer component has the
    // higher serial and belongs last anyway.
    if (!list.empty() && list.back()->gameObject().serial_ > c.gameObject().serial_) unsortedKinds_ |= bit;
    list.push_back(&c);
  }
}

void World::Unregister(Component& c) {
  for (int k = 0; k < Component::kKindCount; ++k)
    if (c.kinds_ & (1u << k)) std::erase(byKind_[k], &c);
}

void World::ComponentAdded(GameObject& o, Component& c) {
  Register(c);
  if (!o.activeInHierarchy()) return;
  if (Building()) {
    // One entry per object is enough, because Awaken goes through all its components.
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), &o) == pendingAwake_.end())
      pendingAwake_.push_back(&o);
    return;
  }
  Awaken(o);
}

void World::Activated(GameObject& o) {
  if (Building()) {
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), &o) == pendingAwake_.end())
      pendingAwake_.push_back(&o);
    return;
  }
  Awaken(o);
}

void World::Deactivated(GameObject& o) {
  // OnDisable runs before the coroutines are stopped, so the stop comes after anything the hook
  // does.
  for (std::size_t i = 0; i < o.components_.size(); ++i) SetLive(*o.components_[i], false);
  if (Engine::Exists()) Engine::Current().StopCoroutinesOf(o);
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->transform().parent()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> World::InHierarchyOrder() const {
  std::vector<GameObject*> out;
  for (GameObject* r : Roots())
    r->Walk(true, [&](const GameObject& o) {
      out.push_back(const_cast<GameObject*>(&o));
      return true;
    });
  return out;
}

// Roots are tried in creation order. When the rest of the path fails under one root, the search
// goes on to the next root of the same name.
GameObject* World::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->transform().parent() || o->IsDestroying() || o->name() != head) continue;
    if (slash == std::string_view::npos) return o.get();
    if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->IsDestroying() && o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
  return nullptr;
}

void World::MarkDestroy(GameObject& o) {
  if (o.destroying_) return;
  // The whole subtree is flagged at once, so searches skip it from now on, but only its top is
  // queued and the memory stays valid until the flush.
  o.Walk(true, [](const GameObject& g) {
    const_cast<GameObject&>(g).destroying_ = true;
    return true;
  });
  destroyQueue_.push_back(&o);
}

void World::MarkDestroy(Component& c) {
  // The transform cannot be destroyed alone, as every object needs one.
  if (c.destroyed_ || &c == &c.gameObject().transform()) return;
  c.destroyed_ = true;
  componentDestroyQueue_.push_back(&c);
}

void World::FlushDestroyed() {
  // Repeats until both queues are empty, because the hooks below may mark more objects or
  // components.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components) {
      GameObject& o = c->gameObject();
      if (o.destroying_) continue;  // goes with its object below
      SetLive(*c, false);
      if (Engine::Exists()) Engine::Current().StopCoroutinesOf(*c);
      if (c->awoken_) Guard(&o, "OnDestroy", [&] { c->OnDestroy(); });
      // The kind lists hold raw pointers, so the component leaves them before it is freed.
      if (c->kinds_) Unregister(*c);
      std::erase_if(o.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    auto roots = std::move(destroyQueue_);
    destroyQueue_.clear();
    Free(std::move(roots));
  }
}

void World::Free(std::vector<GameObject*> roots) {
  std::vector<GameObject*> doomed;
  std::unordered_set<GameObject*> seen;
  for (GameObject* r : roots)
    r->Walk(true, [&](const GameObject& g) {
      // A child marked before its parent is queued separately and reached twice; the set keeps it
      // from being handled twice.
      if (seen.insert(const_cast<GameObject*>(&g)).second) doomed.push_back(const_cast<GameObject*>(&g));
      return true;
    });
  // Every OnDisable runs before the first OnDestroy, and nothing is freed until both passes end,
  // so a hook can still reach other objects of the group.
  for (GameObject* o : doomed) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) SetLive(*o->components_[i], false);
    if (Engine::Exists()) Engine::Current().StopCoroutinesOf(*o);
  }
  for (GameObject* o : doomed)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        Guard(o, "OnDestroy", [&] { c.OnDestroy(); });
      }
    }
  pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(),
                                     [&](GameObject* g) { return seen.count(g) != 0; }),
                      pendingAwake_.end());
  // Detach from parents that stay, then free (children go with their roots).
  for (GameObject* o : doomed) {
    Transform* p = o->transform().parent();
    // Only links to surviving parents are cut; links inside the group vanish with it.
    if (p && !seen.count(&p->gameObject())) {
      auto& s = p->children_;
      s.erase(std::find(s.begin(), s.end(), &o->transform()));
      o->transform().parent_ = nullptr;
    }
  }
  for (auto& list : byKind_)
    std::erase_if(list, [&](const Component* c) { return seen.count(&c->gameObject()) != 0; });
  // Freed last, once the wake queue, the parents and the kind lists no longer point here; from
  // then on each Ref to these objects reads null.
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return seen.count(p.get()) != 0; });
}

void World::DestroyNonPersistent() {
  for (GameObject* r : Roots())
    if (!r->persistent_) MarkDestroy(*r);
  FlushDestroyed();
}

// Takes persistent roots too, with the same hooks as any other destruction.
void World::Clear() {
  for (GameObject* r : Roots()) MarkDestroy(*r);
  FlushDestroyed();
}

void World::LogEscaped(const GameObject* owner, const char* hook, std::exception_ptr error) {
  std::string what = "unknown exception";
  try {
    // Rethrown to get at the message; something not derived from std::exception keeps the default
    // text.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error(std::string(owner ? owner->name() : "?") + " (" + hook + "): " + what);
}

}  // namespace ck
