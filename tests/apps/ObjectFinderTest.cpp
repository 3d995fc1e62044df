/*
 * Checks how a path given in a scenario is turned into one object of the world. Two branches hold
 * a ClearCanvas/NextButton and a third NextButton is a root, so the same short path can fit
 * several objects. The checks run in order, because later ones depend on objects switched off or
 * destroyed before them.
 */
#include "apps/curvekick/ObjectFinder.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace ck {
namespace {

TEST(ObjectFinderTest, ExactPathFirstThenTheActiveObjectWhosePathEndsWithIt) {
  Engine engine;
  World& world = engine.world();
  auto child = [&](GameObject& parent, const char* name) -> GameObject& {
    return world.CreateObject(name, &parent.transform());
  };
  GameObject& old = world.CreateObject("Old");
  GameObject& oldButton = child(child(old, "ClearCanvas"), "NextButton");
  // Only the root is switched off; its button is inactive through its parent, and the search has
  // to take that into account.
  old.SetActive(false);
  GameObject& root = world.CreateObject("UIManager");
  GameObject& canvas = child(child(root, "Canvases"), "ClearCanvas");
  GameObject& next = child(canvas, "NextButton");
  GameObject& topLevel = world.CreateObject("NextButton");

  EXPECT_EQ(ObjectFinder::Find(world, "UIManager/Canvases/ClearCanvas/NextButton"), &next);
  EXPECT_EQ(ObjectFinder::Find(world, "NextButton"), &topLevel);          // a root by that name wins
  EXPECT_EQ(ObjectFinder::Find(world, "ClearCanvas/NextButton"), &next);  // the active one, not Old's
  EXPECT_EQ(ObjectFinder::Find(world, "Old/ClearCanvas/NextButton"), &oldButton);
  EXPECT_EQ(ObjectFinder::Find(world, "Canvas/NextButton"), nullptr);  // names match whole
  EXPECT_EQ(ObjectFinder::Find(world, "ClearCanvas/Missing"), nullptr);
  EXPECT_EQ(ObjectFinder::Find(world, ""), nullptr);

  canvas.SetActive(false);
  EXPECT_EQ(ObjectFinder::Find(world, "ClearCanvas/NextButton"), &oldButton);  // all inactive: the first
  // No frame runs after Destroy, so the search must pass over the destroyed button at once. The
  // remaining match is returned although its canvas is inactive.
  GameObject::Destroy(oldButton);
  EXPECT_EQ(ObjectFinder::Find(world, "ClearCanvas/NextButton"), &next);
}

}  // namespace
}  // namespace ck
