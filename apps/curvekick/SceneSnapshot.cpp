/*
 * Turns live objects into JSON entries for the snapshot event. The World overload walks the
 * hierarchy and calls the GameObject overload for each object not being destroyed; that one
 * gathers path, state, components and position, and adds UI and visibility fields only where they
 * apply.
 */
#include "apps/curvekick/SceneSnapshot.h"

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiQuery.h"

namespace ck {

namespace {

using Json = nlohmann::ordered_json;

// Positions are rounded so that the stream is stable to read and to compare.
double Round(double v, double step = 1000.0) {
  // With the default step 1.23456 becomes 1.235, and -0.0004 becomes -0, which the next line turns
  // into 0.
  const double r = std::round(v * step) / step;
  return r == 0.0 ? 0.0 : r;  // no "-0"
}

}  // namespace

// Collects names from the object up to its root, then joins them in reverse.
std::string SceneSnapshot::PathOf(const GameObject& object) {
  std::vector<const std::string*> names;
  for (const Transform* t = &object.transform(); t; t = t->parent()) names.push_back(&t->gameObject().name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

Json SceneSnapshot::Describe(const GameObject& object) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  Json entry = Json::object();
  entry["path"] = PathOf(object);
  entry["active"] = object.activeInHierarchy();
  entry["tag"] = object.tag();
  Json components = Json::array();
  // Stays empty without a render component, which leaves "visible" out; with several, one visible
  // component is enough.
  std::optional<bool> visible;
  for (const auto& c : object.components()) {
    // The registered name comes first, then the component's own type name, then "?".
    std::string_view name = registry.NameOf(*c);
    if (name.empty()) name = c->TypeName();
    components.push_back(name.empty() ? "?" : std::string(name));
    if (const auto* r = dynamic_cast<const RenderComponent*>(c.get()))
      visible = visible.value_or(false) || r->visible();
  }
  entry["components"] = std::move(components);
  const glm::vec3 p = object.transform().position();
  entry["position"] = {Round(p.x), Round(p.y), Round(p.z)};
  // Rect values are in pixels and keep two decimals.
  if (const auto ui = UiQuery::Describe(object)) {
    entry["rect"] = {Round(ui->rect.x, 100), Round(ui->rect.y, 100), Round(ui->rect.width, 100),
                     Round(ui->rect.height, 100)};
    if (ui->text) entry["text"] = *ui->text;
    if (ui->interactable) entry["interactable"] = *ui->interactable;
  }
  if (visible) entry["visible"] = *visible;
  return entry;
}

Json SceneSnapshot::Describe(const World& world) {
  Json objects = Json::array();
  for (const GameObject* o : world.InHierarchyOrder())
    if (!o->IsDestroying()) objects.push_back(Describe(*o));
  return objects;
}

}  // namespace ck
