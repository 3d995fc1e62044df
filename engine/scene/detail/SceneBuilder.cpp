/*
 * Builds objects in a world by walking their JSON descriptions recursively. BuildScene,
 * BuildTemplate and BuildPrefab each open a ReadContext for one file, build its objects and then
 * bind the references deferred in that context. BuildObject creates a plain object or passes an
 * entry with a "prefab" key to BuildInstance; both end in Apply, which sends each key to its
 * handler, and ApplyChildren leads back to BuildObject. The whole recursion shares prefabStack_,
 * which exposes prefabs that contain themselves.
 */
#include "engine/scene/detail/SceneBuilder.h"

#include <algorithm>
#include <map>

#include "engine/core/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/detail/PrefabCache.h"

namespace ck::detail {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const ReadContext& ctx, const std::string& object, const std::string& detail,
                       const std::string& component = "", const std::string& field = "") {
  throw LoadError(FieldLocation{ctx.file(), object, component, field}.Format(detail));
}

std::string Join(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

/// Object of a file by path: "" or "." is `root` itself, otherwise a path below it.
GameObject* FindBelow(GameObject* root, std::string_view path) {
  if (!root) return nullptr;
  if (path.empty() || path == ".") return root;
  Transform* t = root->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

std::string NameOfDescription(const json& desc, const std::string& fallback) {
  if (desc.is_object() && desc.contains("name") && desc["name"].is_string())
    return desc["name"].get<std::string>();
  return fallback;
}

}  // namespace

// FieldCodec<Template> calls this hook for each inline template it reads. BuildTemplate prepares
// its own context in turn, so templates nested inside templates are checked as well.
void SceneBuilder::Prepare(ReadContext& ctx) {
  if (!checking_) return;
  ctx.SetTemplateCheck([this](const Template& t) {
    // Each template once: one that holds the prefab it sits in would otherwise be checked without end.
    if (!t.description || !checkedTemplates_.insert(t.file + "\n" + t.description->dump()).second) return;
    // Built on its own, as Instantiate would: a template may name the prefab that holds it.
    std::vector<std::string> outer;
    // With an empty stack, a template inside prefab "ball" that names "ball" builds a fresh one
    // instead of failing as "ball -> ball". Both exits below swap the outer chain back, because
    // the builds around this one still rely on it.
    outer.swap(prefabStack_);
    try {
      BuildTemplate(t, nullptr);
    } catch (...) {
      prefabStack_.swap(outer);
      throw;
    }
    prefabStack_.swap(outer);
  });
}

std::vector<GameObject*> SceneBuilder::BuildScene(const json& document, const std::string& file) {
  std::vector<GameObject*> roots;
  // A scene has no single root, so the first segment picks one and the rest is searched below it:
  // "Tank/Turret/Gun" finds root Tank, then "Turret/Gun". When roots share a name, the first in
  // the list wins and the others are not tried.
  ReadContext ctx(file, [&roots](std::string_view path) -> GameObject* {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* r : roots)
      if (r->name() == head)
        return slash == std::string_view::npos ? r : FindBelow(r, path.substr(slash + 1));
    return nullptr;
  });
  Prepare(ctx);
  if (!document.is_object())
    Fail(ctx, "", "expected a scene {\"objects\": [...]}, got " + DescribeJson(document));
  for (const auto& [key, value] : document.items())
    if (key != "objects") Fail(ctx, "", "unknown key \"" + key + "\" (a scene has \"objects\")");
  if (!document.contains("objects") || !document["objects"].is_array())
    Fail(ctx, "", "expected \"objects\": a list of objects");
  for (const json& desc : document["objects"])
    roots.push_back(&BuildObject(desc, nullptr, ctx, "", "GameObject"));
  // Must follow the loop: the resolver sees only roots already in the list, and the first object
  // may refer to the last.
  ctx.BindDeferred();
  return roots;
}

GameObject& SceneBuilder::BuildTemplate(const Template& what, Transform* parent) {
  if (!what.prefab.empty()) return BuildPrefab(what.prefab, parent, FieldLocation{});
  if (!what.description) throw MissingReferenceError("the template to instantiate is empty");
  // The lambda captures this variable by reference. It stays null while BuildObject runs, so paths
  // resolve only after the assignment below, in BindDeferred.
  GameObject* root = nullptr;
  ReadContext ctx(what.file, [&root](std::string_view path) { return FindBelow(root, path); });
  Prepare(ctx);
  root = &BuildObject(*what.description, parent, ctx, "", "GameObject");
  ctx.BindDeferred();
  return *root;
}

GameObject& SceneBuilder::BuildPrefab(const std::string& name, Transform* parent,
                                      const FieldLocation& usedAt) {
  // The stack holds only the prefabs around this one. With a and then b under construction, a
  // request for a fails as "prefab cycle: a -> b -> a".
  if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end()) {
    std::string chain;
    for (const std::string& p : prefabStack_) chain += p + " -> ";
    throw LoadError(usedAt.Format("prefab cycle: " + chain + name));
  }
  const PrefabCache::Entry prefab = PrefabCache::Get(name);
  if (!prefab.document)
    throw LoadError(usedAt.Format("prefab \"" + name + "\" not found (" + prefab.file + ")"));

  prefabStack_.push_back(name);
  // The destructor removes the name on return and on a throw alike. Two siblings can therefore use
  // the same prefab without looking like a cycle.
  struct Pop {
    std::vector<std::string>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{prefabStack_};

  GameObject* root = nullptr;
  ReadContext ctx(prefab.file, [&root](std::string_view path) { return FindBelow(root, path); });
  Prepare(ctx);
  // "enemies/bat" gives "bat". Without a slash, find_last_of returns npos, npos + 1 wraps to 0 and
  // the whole name is kept.
  const std::string shortName = name.substr(name.find_last_of('/') + 1);
  root = &BuildObject(*prefab.document, parent, ctx, "", shortName);
  ctx.BindDeferred();
  return *root;
}

GameObject& SceneBuilder::BuildObject(const json& desc, Transform* parent, ReadContext& ctx,
                                      const std::string& parentPath, const std::string& defaultName) {
  if (!desc.is_object())
    Fail(ctx, Join(parentPath, "?"),
         "expected an object description {\"name\": ...}, got " + DescribeJson(desc));
  // With a "prefab" key the entry describes an instance, and its other keys become overrides on
  // the finished prefab.
  if (desc.contains("prefab")) return BuildInstance(desc, parent, ctx, parentPath);

  // A "name" that is not a string yields the default here, which gives the error below a path to
  // print.
  const std::string name = NameOfDescription(desc, defaultName);
  const std::string path = Join(parentPath, name);
  if (desc.contains("name") && !desc["name"].is_string())
    Fail(ctx, path, "\"name\" expected a string, got " + DescribeJson(desc["name"]));
  GameObject& object = world_.CreateObject(name, parent);
  Apply(object, desc, ctx, path, false, false);
  return object;
}

GameObject& SceneBuilder::BuildInstance(const json& desc, Transform* parent, ReadContext& ctx,
                                        const std::string& parentPath) {
  const json& prefab = desc["prefab"];
  if (!prefab.is_string() || prefab.get<std::string>().empty())
    Fail(ctx, Join(parentPath, NameOfDescription(desc, "?")),
         "\"prefab\" expected a prefab name, got " + DescribeJson(prefab));
  const std::string name = prefab.get<std::string>();
  // Until the prefab is built, messages name the instance by its own name, else by the prefab root's.
  const PrefabCache::Entry entry = PrefabCache::Get(name);
  // The fallbacks run from the instance's own name to the name in the prefab file and then to the
  // last part of the prefab's name.
  std::string rootName = name.substr(name.find_last_of('/') + 1);
  if (entry.document) rootName = NameOfDescription(*entry.document, rootName);
  const std::string shownPath = Join(parentPath, NameOfDescription(desc, rootName));
  // The prefab's own references are already bound when this returns, so renaming the root or
  // changing its children afterwards cannot break their paths.
  GameObject& root = BuildPrefab(name, parent, FieldLocation{ctx.file(), shownPath, "", ""});
  if (desc.contains("name")) {
    if (!desc["name"].is_string())
      Fail(ctx, shownPath, "\"name\" expected a string, got " + DescribeJson(desc["name"]));
    root.SetName(desc["name"].get<std::string>());
  }
  // The path uses the final name, so messages about overrides show the object as the scene will
  // know it.
  Apply(root, desc, ctx, Join(parentPath, root.name()), true, true);
  return root;
}

// New objects come with both flags false, the root of an instance with both true, and a matched
// child of a prefab with only overriding true. nlohmann::json visits object keys in alphabetical
// order, not file order: "active" comes first, which is why it is held back, and "children" are
// built before "components" are applied.
void SceneBuilder::Apply(GameObject& object, const json& desc, ReadContext& ctx, const std::string& path,
                         bool overriding, bool instance) {
  std::optional<bool> active;
  for (const auto& [key, value] : desc.items()) {
    if (key == "name" || (instance && key == "prefab")) continue;
    if (key == "tag") {
      if (!value.is_string()) Fail(ctx, path, "\"tag\" expected a string, got " + DescribeJson(value));
      object.SetTag(value.get<std::string>());
    } else if (key == "active") {
      if (!value.is_boolean())
        Fail(ctx, path, "\"active\" expected true or false, got " + DescribeJson(value));
      active = value.get<bool>();
    } else if (key == "transform") {
      ApplyTransform(object, value, ctx, path);
    } else if (key == "components") {
      if (!value.is_array()) Fail(ctx, path, "\"components\" expected a list, got " + DescribeJson(value));
      ApplyComponents(object, value, ctx, path, overriding);
    } else if (key == "children") {
      if (!value.is_array()) Fail(ctx, path, "\"children\" expected a list, got " + DescribeJson(value));
      ApplyChildren(object, value, ctx, path, overriding);
    } else {
      Fail(ctx, path,
           "unknown key \"" + key + "\" (an object has name, tag, active, transform, components, children" +
               (instance ? ", prefab)" : ")"));
    }
  }
  // Last, so children built above inherit the switch like any later child would.
  if (active) object.SetActive(*active);
}

void SceneBuilder::ApplyTransform(GameObject& object, const json& desc, ReadContext& ctx,
                                  const std::string& path) {
  if (!desc.is_object())
    Fail(ctx, path, "expected {\"position\", \"rotation\", \"scale\"}, got " + DescribeJson(desc),
         "Transform");
  Transform& t = object.transform();
  for (const auto& [key, value] : desc.items()) {
    // Set before each read, because the catch below builds its message from the context's
    // location. Keys left out of the description keep the transform's present values.
    ctx.SetLocation(path, "Transform", key);
    try {
      if (key == "position") {
        glm::vec3 p;
        FieldCodec<glm::vec3>::Read(value, p, ctx);
        t.SetLocalPosition(p);
      } else if (key == "rotation") {
        glm::quat q;
        FieldCodec<glm::quat>::Read(value, q, ctx);
        t.SetLocalRotation(q);
      } else if (key == "scale") {
        glm::vec3 s;
        // A single number scales evenly: 2 becomes (2, 2, 2).
        if (value.is_number())
          s = glm::vec3(value.get<float>());
        else
          FieldCodec<glm::vec3>::Read(value, s, ctx);
        t.SetLocalScale(s);
      } else {
        throw FieldError("unknown field (a transform has position, rotation, scale)");
      }
    } catch (const FieldError& e) {
      throw LoadError(ctx.Message(e));
    }
  }
}

void SceneBuilder::ApplyComponents(GameObject& object, const json& list, ReadContext& ctx,
                                   const std::string& path, bool overriding) {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // Overrides match the n-th entry of a type to the n-th component of that type the object already has.
  std::map<std::string, int> seen;
  // Copied before the loop, so a component added by one entry is never taken as the target of a
  // later one. With one Light on the object, the first Light entry changes it and a second Light
  // entry adds another.
  std::vector<Component*> existing;
  if (overriding)
    for (const auto& c : object.components()) existing.push_back(c.get());

  for (const json& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      Fail(ctx, path, "expected a component {\"type\": \"Name\", fields...}, got " + DescribeJson(entry));
    const std::string type = entry["type"].get<std::string>();
    if (type == "Transform") Fail(ctx, path, "the transform is written as the object's \"transform\"", type);
    const TypeInfo* info = registry.FindComponent(type);
    if (!info) Fail(ctx, path, "unknown component type", type);

    Component* component = nullptr;
    if (overriding) {
      int wanted = seen[type]++;
      // The count drops at each component of this type. For the second entry wanted starts at 1:
      // the first match compares 1 with 0 and lowers it, the second compares 0 with 0 and is
      // taken. Names must be equal, so a component registered under another type name is not
      // counted.
      for (Component* c : existing)
        if (registry.NameOf(*c) == type && wanted-- == 0) {
          component = c;
          break;
        }
    }
    if (!component) {
      // Abstract types are refused only here, when a new component is needed.
      if (!info->create) Fail(ctx, path, "an abstract type cannot be added", type);
      component = &object.AddComponent(info->create());
    }

    void* target = info->cast(*component);
    for (const auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      // Handled before the registered fields are searched, since it switches the component itself.
      if (key == "enabled") {
        if (!value.is_boolean())
          Fail(ctx, path, "expected true or false, got " + DescribeJson(value), type, key);
        component->SetEnabled(value.get<bool>());
        continue;
      }
      const FieldInfo* field = info->FindField(key);
      if (!field) Fail(ctx, path, "unknown field", type, key);
      ctx.SetLocation(path, type, key);
      try {
        field->read(value, target, ctx);
      } catch (const FieldError& e) {
        throw LoadError(ctx.Message(e));
      }
    }
    // After the file's references are bound, at the end of the file, like them.
    for (const TypeInfo::Check& c : info->checks) {
      ctx.SetLocation(path, type, c.field);
      // The check and the target pointer are captured by value because the lambda runs after this
      // loop has ended; the component must still exist then. An override entry defers the checks
      // again, so they also see the overridden values.
      ctx.Defer([check = c.check, target](ReadContext&) {
        if (std::string wrong = check(target); !wrong.empty()) throw FieldError(std::move(wrong));
      });
    }
  }
}

void SceneBuilder::ApplyChildren(GameObject& object, const json& list, ReadContext& ctx,
                                 const std::string& path, bool overriding) {
  // Overrides of a prefab's children name them; only the children the prefab made can be matched.
  std::vector<Transform*> existing;
  if (overriding) existing = object.transform().children();
  for (const json& desc : list) {
    if (overriding && desc.is_object() && !desc.contains("prefab") && desc.contains("name") &&
        desc["name"].is_string()) {
      const std::string name = desc["name"].get<std::string>();
      // A matched slot is set to null, so each child is overridden at most once. With two children
      // named Wheel, the first two Wheel entries change them in order and a third builds a new
      // child.
      auto match = std::find_if(existing.begin(), existing.end(),
                                [&](Transform* t) { return t && t->gameObject().name() == name; });
      if (match != existing.end()) {
        GameObject& child = (*match)->gameObject();
        *match = nullptr;
        Apply(child, desc, ctx, Join(path, name), true, false);
        continue;
      }
    }
    // Entries without a name, with a "prefab" key or without a match become new children, even
    // when overriding; BuildObject rejects those that are not objects.
    BuildObject(desc, &object.transform(), ctx, path, "GameObject");
  }
}

}  // namespace ck::detail
