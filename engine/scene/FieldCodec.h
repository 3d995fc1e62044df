#pragma once

#include <cmath>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/ReadContext.h"

// How a field type is read from a scene, prefab or data file.
//
// Every field type T has a FieldCodec<T> with
//     static void Read(const nlohmann::json& value, T& out, ReadContext& ctx);
// that fills `out` from `value` or throws FieldError("expected ..., got ...") (the loader adds the file,
// object, component and field to the message). Provided here: bool, int (and the other integer types),
// float, double, std::string, glm::vec2/3/4, glm::quat (Euler degrees [x, y, z]), ck::Color ([r, g, b],
// [r, g, b, a] or "#RRGGBB[AA]"), std::vector<T>, Ref<GameObject>, Ref<Transform>, Ref<AnyComponent>;
// Template has its codec in Template.h.
//
// Types without a codec of their own fall back to:
//  - enums: read by name or by number, with the names given once to RegisterEnum<E>({{"Game", E::Game},
//  ...});
//  - classes: plain records registered with ComponentRegistry::RegisterRecord<T>("Name").Field(...), read
//    from a JSON object whose keys are field names (absent members keep their constructor defaults).
//
// Adding a codec for a module's own type: write `template <> struct FieldCodec<T>` in the type's header (or
// in a header every user of the field includes), for example
//     template <> struct ck::FieldCodec<Ease> {
//       static void Read(const nlohmann::json& value, Ease& out, ReadContext& ctx);
//     };
// A codec reading a reference to another object defers the binding with ctx.Defer (see FieldCodec<Ref<T>>);
// a codec reading nested values wraps each one in ctx.Nested("[i]" or ".name", ...) so errors point at it.

namespace ck {

template <class T>
struct FieldCodec;

namespace detail {
/// True for Ref<T> and lists of them: values that are bound after the file is read, in place.
template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;
template <class T>
inline constexpr bool IsRef<std::vector<T>> = IsRef<T>;

/// Enum names of a type, registered by RegisterEnum (kept by the ComponentRegistry).
void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, long long>> names);
/// Reads an enum value by name or number; throws FieldError listing the names.
long long ReadEnumValue(std::type_index type, const nlohmann::json& value);
/// Reads a registered record at `out`; throws FieldError when the type is not registered.
void ReadRecord(std::type_index type, const nlohmann::json& value, void* out, ReadContext& ctx);
/// Type name of a registered component type, "" when not registered.
std::string_view ComponentNameOf(std::type_index type);
/// The first component of `object` that is an instance of the registered type `typeName`.
/// Throws FieldError when the type is unknown or the object has none.
Component& FindComponentByName(const GameObject& object, std::string_view path, std::string_view typeName);
/// Parsed form of a reference value: "Stage/Ball" or {"object": "Stage/Ball", "component": "SoccerBall"}.
struct RefPath {
  std::string object;
  std::string component;
};
RefPath ReadRefPath(const nlohmann::json& value);
}  // namespace detail

/// Gives the names an enum is written with in files (numbers are accepted too).
template <class E>
requires std::is_enum_v<E>
void RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
  std::vector<std::pair<std::string, long long>> list;
  for (const auto& [name, value] : names) list.emplace_back(name, static_cast<long long>(value));
  detail::RegisterEnumNames(std::type_index(typeid(E)), std::move(list));
}

/// Fallback: enums by name or number, classes as registered plain records.
template <class T>
struct FieldCodec {
  static void Read(const nlohmann::json& value, T& out, ReadContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
      (void)ctx;
      out = static_cast<T>(detail::ReadEnumValue(std::type_index(typeid(T)), value));
    } else if constexpr (std::is_integral_v<T>) {
      (void)ctx;
      if (!value.is_number()) throw FieldError("expected an integer, got " + DescribeJson(value));
      const double d = value.get<double>();
      if (d != std::floor(d)) throw FieldError("expected an integer, got " + DescribeJson(value));
      // Compared as doubles first: a conversion of a number out of range is undefined.
      const bool fits =
          value.is_number_unsigned()
              ? std::in_range<T>(value.template get<unsigned long long>())
              : d >= -9.2e18 && d <= 9.2e18 && std::in_range<T>(value.template get<long long>());
      if (!fits) throw FieldError("expected an integer in range, got " + DescribeJson(value));
      out = static_cast<T>(value.get<long long>());
    } else {
      static_assert(std::is_class_v<T>, "no FieldCodec for this field type");
      detail::ReadRecord(std::type_index(typeid(T)), value, &out, ctx);
    }
  }
};

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& value, bool& out, ReadContext& ctx);
};
template <>
struct FieldCodec<float> {
  static void Read(const nlohmann::json& value, float& out, ReadContext& ctx);
};
template <>
struct FieldCodec<double> {
  static void Read(const nlohmann::json& value, double& out, ReadContext& ctx);
};
template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& value, std::string& out, ReadContext& ctx);
};
template <>
struct FieldCodec<glm::vec2> {
  static void Read(const nlohmann::json& value, glm::vec2& out, ReadContext& ctx);
};
template <>
struct FieldCodec<glm::vec3> {
  static void Read(const nlohmann::json& value, glm::vec3& out, ReadContext& ctx);
};
template <>
struct FieldCodec<glm::vec4> {
  static void Read(const nlohmann::json& value, glm::vec4& out, ReadContext& ctx);
};
/// Rotations are written as Euler degrees [x, y, z], in the engine's order (see Transform::FromEuler).
template <>
struct FieldCodec<glm::quat> {
  static void Read(const nlohmann::json& value, glm::quat& out, ReadContext& ctx);
};
template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& value, Color& out, ReadContext& ctx);
};

/// A JSON list; the field's previous contents are replaced.
template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& value, std::vector<T>& out, ReadContext& ctx) {
    if (!value.is_array()) throw FieldError("expected a list, got " + DescribeJson(value));
    out.clear();
    out.resize(value.size());  // sized once: deferred references point into the elements
    for (std::size_t i = 0; i < value.size(); ++i) {
      ctx.Nested(std::string("[").append(std::to_string(i)).append("]"), [&] {
        if constexpr (std::is_same_v<T, bool>) {
          bool b = false;
          FieldCodec<bool>::Read(value[i], b, ctx);
          out[i] = b;
        } else {
          FieldCodec<T>::Read(value[i], out[i], ctx);
        }
      });
    }
  }
};

/// Reads `value` as a fresh T through its codec: for codecs and custom fields that build a value to use.
template <class T>
T ReadAs(const nlohmann::json& value, ReadContext& ctx) {
  T out{};
  FieldCodec<T>::Read(value, out, ctx);
  return out;
}

/// A reference to an object of the same file, bound once every object of the file exists:
/// null (unset), "Stage/Ball" (an object path, see ReadContext::RequireObject) or
/// {"object": "Stage/Ball", "component": "SoccerBall"}. For a component type, the string form takes the
/// object's first component of that type. A missing object or component is a "dangling reference".
template <class T>
struct FieldCodec<Ref<T>> {
  static_assert(std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>,
                "references point at game objects, transforms or components");

  static void Read(const nlohmann::json& value, Ref<T>& out, ReadContext& ctx) {
    out = nullptr;
    if (value.is_null()) return;
    detail::RefPath where = detail::ReadRefPath(value);
    Ref<T>* target = &out;
    ctx.Defer([target, where = std::move(where)](ReadContext& c) { *target = Resolve(where, c); });
  }

 private:
  static T* Resolve(const detail::RefPath& where, ReadContext& ctx) {
    GameObject& object = ctx.RequireObject(where.object);
    if constexpr (std::is_same_v<T, GameObject>) {
      return &object;
    } else if constexpr (std::is_same_v<T, Transform>) {
      return &object.transform();
    } else {
      std::string_view name = where.component;
      if (name.empty()) name = detail::ComponentNameOf(std::type_index(typeid(T)));
      if (name.empty()) {
        if (T* found = object.GetComponent<T>()) return found;
        throw FieldError("dangling reference: object \"" + where.object +
                         "\" has no component of this field's type");
      }
      Component& found = detail::FindComponentByName(object, where.object, name);
      if (T* typed = dynamic_cast<T*>(&found)) return typed;
      throw FieldError("component \"" + std::string(name) + "\" on object \"" + where.object +
                       "\" is not of this field's type");
    }
  }
};

}  // namespace ck
