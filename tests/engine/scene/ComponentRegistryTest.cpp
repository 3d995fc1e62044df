#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/ComponentRegistry.h"

namespace ck::test {
namespace {

class ComponentRegistryTest : public SceneFixture {};

TEST_F(ComponentRegistryTest, NamesAndCreatesRegisteredTypes) {
  ComponentRegistry& r = ComponentRegistry::Instance();
  auto made = r.Create("Runner");
  ASSERT_NE(made, nullptr);
  ASSERT_NE(dynamic_cast<Runner*>(made.get()), nullptr);
  EXPECT_EQ(r.NameOf(*made), "Runner");  // the exact type, not its registered base
  EXPECT_EQ(r.Create("Nope"), nullptr);

  GameObject& o = world().CreateObject("O");
  EXPECT_EQ(r.NameOf(o.transform()), "Transform");
  EXPECT_EQ(r.NameOf(o.AddComponent<Component>()), "");  // not registered

  // Registering again replaces the fields instead of adding copies.
  const std::size_t fields = r.FindComponent("Probe")->fields.size();
  RegisterTestComponents();
  EXPECT_EQ(r.FindComponent("Probe")->fields.size(), fields);
}

TEST_F(ComponentRegistryTest, ConflictingRegistrationsAreProgrammingErrors) {
  ComponentRegistry& r = ComponentRegistry::Instance();
  EXPECT_THROW(r.Register<Walker>("Probe"), std::logic_error);    // name taken by another type
  EXPECT_THROW(r.Register<Walker>("Strider"), std::logic_error);  // type registered under another name
  EXPECT_NO_THROW(r.Register<Walker>("Walker").Field("stride", &Walker::stride));
}

}  // namespace
}  // namespace ck::test
