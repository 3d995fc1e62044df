/*
 * Keeps the tables that tie type names and C++ types to their field readers, and reads JSON
 * records and enums through them. Registration goes through Declare; the map by name owns each
 * TypeInfo and the map by type points at the same object. The free functions at the end ask the
 * process-wide registry, so types must be registered before values of them are read. Conflicting
 * registrations throw std::logic_error, while values that do not fit throw FieldError.
 */
#include "engine/scene/ComponentRegistry.h"

#include <stdexcept>

namespace ck {

// The result points into the `fields` vector, so adding a field or registering the type again can
// leave it dangling.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

// Keeps names and types one to one within a pair of maps. Once "SoccerBall" is registered, giving
// that name to another type throws, and so does registering the same type as "Ball".
TypeInfo& ComponentRegistry::Declare(ByName& byName, ByType& byType, std::string name, std::type_index type) {
  if (name.empty()) throw std::logic_error("a registered type needs a name");
  auto named = byName.find(name);
  if (named != byName.end() && named->second->type != type)
    throw std::logic_error("two types registered as \"" + name + "\"");
  auto typed = byType.find(type);
  if (typed != byType.end() && typed->second->name != name)
    throw std::logic_error("type registered twice, as \"" + typed->second->name + "\" and \"" + name + "\"");
  // Past both checks, a known name means the same type. Its TypeInfo is reused rather than
  // replaced, so the pointer in `byType` stays valid.
  if (named != byName.end()) {
    named->second->fields.clear();  // registering again replaces the fields and checks
    named->second->checks.clear();
    return *named->second;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = type;
  // Taken before `info` is moved into the map; the move passes on ownership but the object keeps
  // its address.
  TypeInfo& ref = *info;
  byType[type] = &ref;
  byName.emplace(ref.name, std::move(info));
  return ref;
}

// typeid gives the object's most derived type, so an unregistered subclass is not reported under
// its registered base's name but by its own TypeName().
std::string_view ComponentRegistry::NameOf(const Component& component) const {
  auto it = componentsByType_.find(std::type_index(typeid(component)));
  if (it != componentsByType_.end()) return it->second->name;
  return component.TypeName();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const TypeInfo* info = FindComponent(name);
  // `create` is empty for types that cannot be default-constructed, and calling an empty
  // std::function would throw.
  if (!info || !info->create) return nullptr;
  return info->create();
}

const TypeInfo* ComponentRegistry::FindComponent(std::string_view name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::FindComponent(std::type_index type) const {
  auto it = componentsByType_.find(type);
  return it == componentsByType_.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::FindRecord(std::type_index type) const {
  auto it = recordsByType_.find(type);
  return it == recordsByType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::ComponentNames() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : components_) names.push_back(name);
  return names;
}

const std::vector<std::pair<std::string, long long>>* ComponentRegistry::EnumNames(
    std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

void ComponentRegistry::SetEnumNames(std::type_index type,
                                     std::vector<std::pair<std::string, long long>> names) {
  enums_[type] = std::move(names);
}

namespace detail {

void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, long long>> names) {
  ComponentRegistry::Instance().SetEnumNames(type, std::move(names));
}

// Accepts a registered name, matched exactly, or an integer. With Game = 0 and Clear = 1
// registered, "Clear" and 1 both give 1, while 2 throws and the message lists the names. Without
// registered names, integers pass unchecked.
long long ReadEnumValue(std::type_index type, const nlohmann::json& value) {
  const auto* names = ComponentRegistry::Instance().EnumNames(type);
  if (value.is_number_integer()) {
    const long long number = value.get<long long>();
    if (!names) return number;
    for (const auto& [name, v] : *names)
      if (v == number) return number;
  } else if (value.is_string() && names) {
    const std::string text = value.get<std::string>();
    for (const auto& [name, v] : *names)
      if (name == text) return v;
  }
  std::string expected = names ? "expected one of " : "expected a number";
  if (names)
    for (std::size_t i = 0; i < names->size(); ++i) expected += (i ? ", " : "") + (*names)[i].first;
  throw FieldError(expected + ", got " + DescribeJson(value));
}

// `out` must point at an object of exactly `type`, because the readers cast it back from void*.
// Members without a key in the JSON keep their values, and a throw leaves the fields read before
// it already set.
void ReadRecord(std::type_index type, const nlohmann::json& value, void* out, ReadContext& ctx) {
  const TypeInfo* info = ComponentRegistry::Instance().FindRecord(type);
  if (!info) throw FieldError("this field's type is not registered (RegisterRecord)");
  if (!value.is_object())
    throw FieldError("expected an object with the fields of " + info->name + ", got " + DescribeJson(value));
  for (const auto& [key, item] : value.items()) {
    const FieldInfo* field = info->FindField(key);
    if (!field) throw FieldError("unknown field of " + info->name, "." + key);
    ctx.Nested("." + key,
               [&, &item = item] { field->read(item, out, ctx); });  // clang 14: no captured bindings
  }
}

std::string_view ComponentNameOf(std::type_index type) {
  const TypeInfo* info = ComponentRegistry::Instance().FindComponent(type);
  return info ? std::string_view(info->name) : std::string_view();
}

Component& FindComponentByName(const GameObject& object, std::string_view path, std::string_view typeName) {
  // Answered before the registry lookup, so this name works without being registered.
  if (typeName == "Transform") return const_cast<Transform&>(object.transform());
  const TypeInfo* info = ComponentRegistry::Instance().FindComponent(typeName);
  if (!info) throw FieldError("unknown component type \"" + std::string(typeName) + "\"");
  // `cast` is a dynamic_cast, so a component of a derived type also matches its base's name. When
  // several match, the first in the object's list is taken.
  for (const auto& c : object.components())
    if (info->cast(*c)) return *c;
  throw FieldError("dangling reference: object \"" + std::string(path) + "\" has no component \"" +
                   std::string(typeName) + "\"");
}

}  // namespace detail

}  // namespace ck
