// Contacts: collision and trigger pairs collected after a step and dispatched to components.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSceneShared.h"

namespace ck::detail {

namespace {

// Colliders closer than this count as touching (Bullet keeps points a little before they touch).
constexpr float kContactOffset = 0.01f;

}  // namespace

// Maps a contact or ray child index back to a collider. Without a compound shape the actor has one
// shape, so the index is ignored and the first collider is returned. With a compound, index 2
// means colliders[2], which needs the list and the child shapes in the same order. The result is
// null when there is no collider or the index is out of range, and callers skip such hits.
Collider* PhysicsScene::ColliderAt(const Actor& a, int index) const {
  if (a.colliders.empty()) return nullptr;
  if (!a.compound) return a.colliders[0];
  if (index < 0 || index >= static_cast<int>(a.colliders.size())) return nullptr;
  return a.colliders[index];
}

// True if a component on the collider's own object, or on the object of the body it belongs to,
// has the hook bit. The enabled state is not looked at here; Dispatch checks it for each component
// at delivery.
bool PhysicsScene::Listens(const Collider& c, std::uint8_t hook) {
  const GameObject& own = c.gameObject();
  for (const auto& comp : own.components())
    if (comp->hooks() & hook) return true;
  if (c.actor_ && c.actor_->body && &c.actor_->body->gameObject() != &own)
    for (const auto& comp : c.actor_->body->gameObject().components())
      if (comp->hooks() & hook) return true;
  return false;
}

// Turns Bullet's manifolds into events in three passes: gather runs of points per collider pair,
// sort the runs, then merge them and compare with previousPairs_ to tell a new pair from a known
// one. Step calls it after the simulation and before Dispatch.
void PhysicsScene::CollectEvents() {
  runs_.clear();
  rawPoints_.clear();
  // What the events need of an actor: its velocity before the step, and whether it is an awake dynamic body.
  const auto velocityOf = [](const Actor& a) {
    // A trigger reports the velocity of the body it belongs to, or zero when it has none.
    if (a.kind != Actor::Kind::Trigger) return a.velocityBefore;
    return a.body && a.body->actor_ ? a.body->actor_->velocityBefore : glm::vec3(0.0f);
  };
  const auto awake = [](const Actor& a, const btCollisionObject& o) {
    return a.kind == Actor::Kind::Body && o.isActive() && !a.appliedKinematic;
  };

  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    const int n = manifold->getNumContacts();
    if (n == 0) continue;
    const Actor* a = ActorOf(manifold->getBody0());
    const Actor* b = ActorOf(manifold->getBody1());
    if (!a || !b) continue;
    const bool trigger = a->kind == Actor::Kind::Trigger || b->kind == Actor::Kind::Trigger;
    // A trigger pair needs real overlap. A gap of 0.005 is a contact between solid colliders but
    // does not set off a trigger.
    const float limit = trigger ? 0.0f : kContactOffset;
    const std::size_t manifoldRuns = runs_.size();
    bool awakePair = false;
    glm::vec3 va(0.0f), vb(0.0f);
    for (int p = 0; p < n; ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() >= limit) continue;
      Collider* ca = ColliderAt(*a, pt.m_index0);
      Collider* cb = ColliderAt(*b, pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      // Bullet may hand over a pair in either order. Ordering by serial makes (7, 3) and (3, 7)
      // the same pair (3, 7); the flag is kept because normals and velocities still follow
      // Bullet's order.
      const bool swapped = ca->serial_ > cb->serial_;
      if (swapped) std::swap(ca, cb);
      if (runs_.size() == manifoldRuns) {
        awakePair = awake(*a, *manifold->getBody0()) || awake(*b, *manifold->getBody1());
        va = velocityOf(*a);
        vb = velocityOf(*b);
      }
      // A run covers consecutive points of one collider pair. Compound actors can mix pairs within
      // one manifold, so a change of pair starts a new run.
      if (runs_.size() == manifoldRuns || runs_.back().a != ca || runs_.back().b != cb) {
        // The velocity is that of the second collider minus that of the first, after ordering. If
        // the first moves at 3 along x and the second rests, it is -3 along x.
        runs_.push_back({ca->serial_, cb->serial_, ca, cb, static_cast<std::uint32_t>(rawPoints_.size()), 0,
                         trigger, swapped, awakePair, swapped ? va - vb : vb - va});
      }
      runs_.back().count++;
      // These pointers lead into Bullet's manifolds, so they are used up within this call and the
      // events get copies.
      rawPoints_.push_back(&pt);
    }
  }
  // Pairs in registration order of their colliders; points of one pair keep Bullet's order.
  std::sort(runs_.begin(), runs_.end(), [](const RawRun& x, const RawRun& y) {
    if (x.sa != y.sa) return x.sa < y.sa;
    if (x.sb != y.sb) return x.sb < y.sb;
    // std::sort is not stable; the start index, which grows as runs are collected, keeps the order
    // of runs of the same pair.
    return x.first < y.first;
  });

  pairs_.clear();
  events_.clear();
  eventContacts_.clear();
  std::size_t prev = 0;
  for (std::size_t i = 0; i < runs_.size();) {
    const RawRun& head = runs_[i];
    std::size_t end = i + 1, points = head.count;
    // Runs of one pair are neighbours after the sort, so several manifolds or split runs become a
    // single event with their points added up.
    while (end < runs_.size() && runs_[end].a == head.a && runs_[end].b == head.b)
      points += runs_[end++].count;
    Collider* ca = head.a;
    Collider* cb = head.b;
    const bool trigger = head.trigger;
    // Recorded even when no event is reported, otherwise a silent pair would look new on the next
    // step.
    pairs_.push_back({head.sa, head.sb, ca, cb, trigger});
    // Both lists are sorted by serials, so one forward walk is enough. With previous pairs (1,2),
    // (1,5), (3,4) and current pair (1,5), the walk skips (1,2), stops at (1,5) and finds the pair
    // known.
    const auto before = [&](const PairKey& k) { return k.sa != head.sa ? k.sa < head.sa : k.sb < head.sb; };
    while (prev < previousPairs_.size() && before(previousPairs_[prev])) ++prev;
    const bool known =
        prev < previousPairs_.size() && previousPairs_[prev].a == ca && previousPairs_[prev].b == cb;
    Event::Type type = Event::Type::Enter;
    bool report = true;
    if (trigger) {
      type = Event::Type::Trigger;
      // Triggers report only the step in which the overlap begins; there is no stay event for
      // them.
      report = !known;
    } else if (known) {
      // A stay nobody hears is not built.
      type = Event::Type::Stay;
      report =
          head.awake && (Listens(*ca, Component::kCollisionStay) || Listens(*cb, Component::kCollisionStay));
    }
    if (report) {
      // The start and count are a range in eventContacts_. Trigger events store no points there,
      // so their range must not be read.
      events_.push_back({type, ca, cb, eventContacts_.size(), points, head.relativeVelocity});
      if (!trigger)
        for (std::size_t r = i; r < end; ++r) {
          const RawRun& run = runs_[r];
          for (std::uint32_t k = run.first; k < run.first + run.count; ++k) {
            const btManifoldPoint& pt = *rawPoints_[k];
            ContactPoint& cp = eventContacts_.emplace_back();
            // The reported point lies midway between the two surfaces: 1.00 and 1.02 along x give
            // 1.01.
            cp.point = ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = ToGlm(pt.m_normalWorldOnB);  // on b, towards a
            if (run.swapped) cp.normal = -cp.normal;
            cp.separation = pt.getDistance();
            cp.thisCollider = ca;
            cp.otherCollider = cb;
          }
        }
    }
    i = end;
  }
  // This step's pairs become the ones the next step compares with; the old list is cleared there
  // and its storage reused.
  std::swap(pairs_, previousPairs_);
}

// The pair has no order: the lower address goes first, here and in IgnoreCollision, so (a, b) and
// (b, a) match the same entry.
bool PhysicsScene::Ignores(const std::vector<IgnoredPair>& ignored, const Collider& a, const Collider& b) {
  const IgnoredPair key = &a < &b ? IgnoredPair{&a, &b} : IgnoredPair{&b, &a};
  return std::find(ignored.begin(), ignored.end(), key) != ignored.end();
}

void PhysicsScene::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  if (&a == &b || Ignores(ignored_, a, b) == ignore) return;
  const IgnoredPair key = &a < &b ? IgnoredPair{&a, &b} : IgnoredPair{&b, &a};
  if (ignore)
    ignored_.push_back(key);
  else
    std::erase(ignored_, key);
  // Pairs already found by the broadphase are dropped (or found again) now, not when the two next part.
  const Actor* x = a.actor_;
  const Actor* y = b.actor_;
  // The pair cache works on broadphase proxies, which exist only while a body is in the world.
  // Otherwise the entry in ignored_ is all that changes.
  if (!x || !y || x == y || !x->inWorld || !y->inWorld) return;
  btBroadphaseProxy* px = x->rb->getBroadphaseHandle();
  btBroadphaseProxy* py = y->rb->getBroadphaseHandle();
  btOverlappingPairCache* cache = world_->getPairCache();
  if (ignore) {
    cache->removeOverlappingPair(px, py, dispatcher_.get());
  } else if (!cache->findPair(px, py) &&
             TestAabbAgainstAabb2(px->m_aabbMin, px->m_aabbMax, py->m_aabbMin, py->m_aabbMax)) {
    cache->addOverlappingPair(px, py);
  }
}

// Forgets the collider's pairs, so if it is found touching again that counts as a new contact.
// Erasing keeps the remaining pairs sorted, as the walk in CollectEvents needs.
void PhysicsScene::PurgePairs(const Collider& c) {
  std::erase_if(previousPairs_, [&](const PairKey& k) { return k.a == &c || k.b == &c; });
}

void PhysicsScene::Dispatch() {
  // Callbacks may register, remove or change anything; events_ holds copies, so only guard against
  // a nested dispatch and colliders gone from the world.
  if (dispatching_) return;
  dispatching_ = true;
  // Swapped, not moved, so both keep their storage from step to step.
  std::swap(events_, dispatchEvents_);
  std::swap(eventContacts_, dispatchContacts_);
  events_.clear();
  eventContacts_.clear();
  const std::vector<Event>& events = dispatchEvents_;
  const std::vector<ContactPoint>& contacts = dispatchContacts_;

  // The objects whose components hear about a collider: its own and its body's.
  const auto objectsOf = [](Collider& self, GameObject*(&objects)[2]) {
    objects[0] = &self.gameObject();
    objects[1] = nullptr;
    if (self.actor_ && self.actor_->body && &self.actor_->body->gameObject() != objects[0])
      objects[1] = &self.actor_->body->gameObject();
  };
  const auto deliver = [&](Collider& self, std::uint8_t hook, const auto& call) {
    GameObject* objects[2];
    objectsOf(self, objects);
    for (GameObject* o : objects) {
      if (!o) continue;
      const auto& list = o->components();
      // The size is read again on each turn because a callback may add components to the object.
      for (std::size_t k = 0; k < list.size(); ++k) {
        Component* comp = list[k].get();
        if (!(comp->hooks() & hook) || !comp->isActiveAndEnabled()) continue;
        call(*o, *comp);
      }
    }
  };

  for (const Event& e : events) {
    // An earlier callback may have taken either collider out of this scene; the whole event is
    // then dropped.
    if (e.a->scene_ != this || e.b->scene_ != this) continue;
    if (e.type == Event::Type::Trigger) {
      ++triggerCount_;
      deliver(*e.a, Component::kTriggerEnter, [&](GameObject& o, Component& c) {
        World::Guard(&o, "OnTriggerEnter", [&] { c.OnTriggerEnter(*e.b); });
      });
      // Checked again because the callbacks for the first collider may have removed the second.
      if (e.b->scene_ == this)
        deliver(*e.b, Component::kTriggerEnter, [&](GameObject& o, Component& c) {
          World::Guard(&o, "OnTriggerEnter", [&] { c.OnTriggerEnter(*e.a); });
        });
      continue;
    }
    const bool enter = e.type == Event::Type::Enter;
    (enter ? enterCount_ : stayCount_)++;
    // Each side gets its own view of the contact, with itself as this collider. The event is
    // stored from the first collider's view, so side 1 flips the velocity and normals and swaps
    // the colliders.
    for (int side = 0; side < 2; ++side) {
      Collider& self = side == 0 ? *e.a : *e.b;
      Collider& other = side == 0 ? *e.b : *e.a;
      const std::uint8_t hook = enter ? Component::kCollisionEnter : Component::kCollisionStay;
      // Components that do not override a hook would do nothing in it: they are skipped.
      if (self.scene_ != this || !Listens(self, hook)) continue;
      scratch_.gameObject = &other.gameObject();
      scratch_.collider = &other;
      scratch_.rigidbody = other.actor_ ? other.actor_->body : nullptr;
      scratch_.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
      // scratch_ is refilled for each side and event, so the Collision a callback receives holds
      // its values only during that call.
      scratch_.contacts.assign(contacts.begin() + e.first, contacts.begin() + e.first + e.count);
      if (side == 1)
        for (ContactPoint& p : scratch_.contacts) {
          p.normal = -p.normal;
          std::swap(p.thisCollider, p.otherCollider);
        }
      const Collision& collision = scratch_;
      deliver(self, hook, [&](GameObject& o, Component& c) {
        if (enter)
          World::Guard(&o, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
        else
          World::Guard(&o, "OnCollisionStay", [&] { c.OnCollisionStay(collision); });
      });
    }
  }
  dispatching_ = false;
}

}  // namespace ck::detail
