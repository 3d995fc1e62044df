#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ReadContext.h"

// Scene files name component types and their fields; this registry knows them. Each module registers its
// types once, in one function called by the app (RegisterSceneComponents, RegisterPhysicsComponents, ...):
//
//     void RegisterPlayComponents(ComponentRegistry& registry) {
//       registry.Register<SoccerBall>("SoccerBall")
//           .Field("ReadyRange", &SoccerBall::ReadyRange)        // float: any type with a FieldCodec
//           .Field("goal", &SoccerBall::goal);                   // Ref<Goal>: bound after the file is built
//       registry.Register<DanceEnemy>("DanceEnemy")
//           .Base<RagdollableEnemy>()                            // the base's fields, registered before
//           .Property("speed", &DanceEnemy::SetSpeed);           // read a value, then call a setter
//       registry.RegisterRecord<SoundResource>("SoundResource").Field("name", &SoundResource::name);
//       RegisterEnum<ScreenState>({{"Game", ScreenState::Game}, {"Clear", ScreenState::Clear}});
//     }
//
// Registering a type again (tests re-register every run) replaces its earlier fields.

namespace ck {

/// One settable field of a registered type. `target` points at the registered type itself.
struct FieldInfo {
  std::string name;
  std::function<void(const nlohmann::json&, void* target, ReadContext&)> read;
};

/// A registered component or plain record type: its file name, its fields and how to make one.
struct TypeInfo {
  std::string name;
  std::type_index type = std::type_index(typeid(void));
  std::vector<FieldInfo> fields;
  /// Checks of values that read but make no sense together or for the type, run once the file that
  /// writes the component is read (set or not): a non-empty message is an error at `field`.
  struct Check {
    std::string field;
    std::function<std::string(const void* target)> check;
  };
  std::vector<Check> checks;
  /// Makes a default-constructed component (components only; empty for abstract types).
  std::function<std::unique_ptr<Component>()> create;
  /// The component as a pointer to the registered type, or nullptr when it is not one (components only).
  std::function<void*(Component&)> cast;

  const FieldInfo* FindField(std::string_view field) const;
};

/// Adds fields to a registered type T (returned by Register and RegisterRecord).
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

  /// A data member (of T or of a base of T) read with FieldCodec<M>.
  template <class B, class M>
  requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string name, M B::*member) {
    return Add(std::move(name), [member](const nlohmann::json& value, void* target, ReadContext& ctx) {
      B& self = *static_cast<T*>(target);
      FieldCodec<M>::Read(value, self.*member, ctx);
    });
  }

  /// A setter (of T or of a base of T): the value is read with FieldCodec<V> and passed to it. Not for
  /// references: those are bound after the whole file is read, so they need a data member (Field).
  template <class B, class V>
  requires std::is_base_of_v<B, T> &&
      (!detail::IsRef<std::remove_cvref_t<V>>)TypeBuilder& Property(std::string name, void (B::*setter)(V)) {
    return Add(std::move(name), [setter](const nlohmann::json& value, void* target, ReadContext& ctx) {
      std::remove_cvref_t<V> v{};
      FieldCodec<std::remove_cvref_t<V>>::Read(value, v, ctx);
      (static_cast<T*>(target)->*setter)(std::move(v));
    });
  }

  /// A field read by hand; `read` throws FieldError for a bad value.
  TypeBuilder& Custom(std::string name, std::function<void(T&, const nlohmann::json&, ReadContext&)> read) {
    return Add(std::move(name),
               [read = std::move(read)](const nlohmann::json& value, void* target, ReadContext& ctx) {
                 read(*static_cast<T*>(target), value, ctx);
               });
  }

  /// A check of the component's value of `field` (read from the file or left at its default), run once
  /// the file is read: `check` returns "" when the value is usable, else what is wrong with it.
  TypeBuilder& Check(std::string field, std::function<std::string(const T&)> check) {
    info_->checks.push_back({std::move(field), [check = std::move(check)](const void* target) {
                               return check(*static_cast<const T*>(target));
                             }});
    return *this;
  }

  /// Copies the fields of the registered type B, a base of T (register B first).
  template <class B>
  requires std::is_base_of_v<B, T> TypeBuilder& Base();

  const TypeInfo& info() const { return *info_; }

 private:
  TypeBuilder& Add(std::string name, std::function<void(const nlohmann::json&, void*, ReadContext&)> read);

  TypeInfo* info_;
};

/// Every component type and plain record type that files may name. Reached with Instance().
class ComponentRegistry {
 public:
  /// The registry of the process.
  static ComponentRegistry& Instance();

  /// Registers component type T under `name` (the "type" scene files write).
  template <class T>
  requires std::is_base_of_v<Component, T> TypeBuilder<T> Register(std::string name) {
    TypeInfo& info = Declare(components_, componentsByType_, std::move(name), std::type_index(typeid(T)));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.create = [] { return std::unique_ptr<Component>(MakeComponent<T>()); };
    else
      info.create = nullptr;
    info.cast = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
    return TypeBuilder<T>(info);
  }

  /// Registers plain record type T (a struct used as a field, or read from a data asset).
  template <class T>
  requires std::is_class_v<T> &&
      (!std::is_base_of_v<Component, T>)TypeBuilder<T> RegisterRecord(std::string name) {
    return TypeBuilder<T>(Declare(records_, recordsByType_, std::move(name), std::type_index(typeid(T))));
  }

  /// Same as the free RegisterEnum: names for an enum's values.
  template <class E>
  requires std::is_enum_v<E>
  void RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) { ck::RegisterEnum<E>(names); }

  /// The registered name of the component's type ("Transform" for transforms); "" when unregistered.
  std::string_view NameOf(const Component& component) const;
  /// Makes a default-constructed component of a registered type; nullptr for an unknown or abstract type.
  std::unique_ptr<Component> Create(std::string_view name) const;

  /// A registered component type by name, or nullptr.
  const TypeInfo* FindComponent(std::string_view name) const;
  /// A registered component type, or nullptr.
  const TypeInfo* FindComponent(std::type_index type) const;
  /// A registered record type, or nullptr.
  const TypeInfo* FindRecord(std::type_index type) const;
  /// Names of every registered component type, sorted.
  std::vector<std::string> ComponentNames() const;

  /// Enum names, by enum type (filled by RegisterEnum).
  const std::vector<std::pair<std::string, long long>>* EnumNames(std::type_index type) const;
  void SetEnumNames(std::type_index type, std::vector<std::pair<std::string, long long>> names);

 private:
  using ByName = std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>;
  using ByType = std::map<std::type_index, TypeInfo*>;
  TypeInfo& Declare(ByName& byName, ByType& byType, std::string name, std::type_index type);

  ByName components_;
  ByType componentsByType_;
  ByName records_;
  ByType recordsByType_;
  std::map<std::type_index, std::vector<std::pair<std::string, long long>>> enums_;
};

template <class T>
TypeBuilder<T>& TypeBuilder<T>::Add(std::string name,
                                    std::function<void(const nlohmann::json&, void*, ReadContext&)> read) {
  for (FieldInfo& f : info_->fields)
    if (f.name == name) {
      f.read = std::move(read);
      return *this;
    }
  info_->fields.push_back({std::move(name), std::move(read)});
  return *this;
}

template <class T>
template <class B>
requires std::is_base_of_v<B, T> TypeBuilder<T>
&TypeBuilder<T>::Base() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  const TypeInfo* base = registry.FindComponent(std::type_index(typeid(B)));
  if (!base) base = registry.FindRecord(std::type_index(typeid(B)));
  if (!base) throw std::logic_error("register the base type before " + info_->name);
  for (const FieldInfo& f : base->fields)
    Add(f.name, [read = f.read](const nlohmann::json& value, void* target, ReadContext& ctx) {
      read(value, static_cast<B*>(static_cast<T*>(target)), ctx);
    });
  for (const TypeInfo::Check& c : base->checks)
    info_->checks.push_back({c.field, [check = c.check](const void* target) {
                               return check(static_cast<const B*>(static_cast<const T*>(target)));
                             }});
  return *this;
}

}  // namespace ck
