// The world's registries of components by kind, which the per-frame passes read instead of walking
// every component with dynamic_cast.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace ck {
namespace {

// A stand-in for an engine class of a kind (the real ones live in modules above the core).
class Lamp : public Component {
 public:
  static constexpr Kind kKind = kLight;
  using KindClass = Lamp;
  Lamp() { AddKind(kKind); }
};
class BrightLamp : public Lamp {};
class Plain : public Component {};

std::vector<std::string> Owners(const World& world) {
  std::vector<std::string> names;
  world.ForEachOfKind<Lamp>([&](Lamp& l) { names.push_back(l.gameObject().name()); });
  return names;
}

TEST(KindRegistryTest, HoldsComponentsOfTheKindInWorldOrderWhileTheyLive) {
  Engine engine;
  World& w = engine.world();
  GameObject& a = w.CreateObject("a");
  GameObject& b = w.CreateObject("b");
  GameObject& c = w.CreateObject("c");
  c.AddComponent<Lamp>();
  b.AddComponent<Plain>();
  b.AddComponent<BrightLamp>();  // a subclass is of its base's kind
  a.AddComponent<Lamp>();        // attached last, listed first: world order, as a walk would find it
  EXPECT_EQ(Owners(w), (std::vector<std::string>{"a", "b", "c"}));

  b.SetActive(false);
  EXPECT_EQ(Owners(w), (std::vector<std::string>{"a", "c"}));
  b.SetActive(true);

  // Destroyed ones are skipped at once and leave the registry when freed.
  GameObject::Destroy(*a.GetComponent<Lamp>());
  GameObject::Destroy(c);
  EXPECT_EQ(Owners(w), (std::vector<std::string>{"b"}));
  EXPECT_EQ(w.OfKind(Component::kLight).size(), 3u);
  w.FlushDestroyed();
  EXPECT_EQ(w.OfKind(Component::kLight).size(), 1u);
  EXPECT_TRUE(w.OfKind(Component::kCamera).empty());
}

TEST(KindRegistryTest, GetComponentByKindFindsSubclassesButNotTheOtherWayRound) {
  Engine engine;
  GameObject& o = engine.world().CreateObject("o");
  o.AddComponent<Plain>();
  auto& lamp = o.AddComponent<Lamp>();
  auto& bright = o.AddComponent<BrightLamp>();
  EXPECT_EQ(o.GetComponent<Lamp>(), &lamp);
  EXPECT_EQ(o.GetComponent<BrightLamp>(), &bright);  // not the plain Lamp listed before it
  EXPECT_EQ(o.GetComponents<Lamp>().size(), 2u);
  EXPECT_EQ(o.GetComponents<BrightLamp>().size(), 1u);
}

}  // namespace
}  // namespace ck
