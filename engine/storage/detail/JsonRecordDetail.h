/*
 * Converts records to and from JSON by walking their Fields tuples, choosing a branch for each
 * member type at compile time. Write and Read recurse through nested records and vectors, and Read
 * extends a path such as "items[2].name" on the way down for its error messages. Given a null
 * target, Read only checks; callers run that pass before the storing one, so a mismatch is found
 * before anything changes. ReadMembers does the same two passes for one member at a time.
 */
#pragma once

// Internals of JsonRecord.h: the per-type writers and the checking reader.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonError.h"

namespace ck::detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Depends on T so that the static_assert using it fires only when its branch is instantiated; a
// plain false could be rejected even if no unsupported type is ever used.
template <class T>
inline constexpr bool kUnsupported = false;

/// Parses JSON text; a syntax error becomes a JsonError.
nlohmann::json Parse(std::string_view text);

/// "member "a.b": expected <what>, got <value>", for a member path ("" is the whole text).
[[noreturn]] void ThrowMismatch(const std::string& path, std::string_view expected,
                                const nlohmann::json& got);
[[noreturn]] void ThrowMismatch(const std::string& path, std::string_view expected,
                                const nlohmann::ordered_json& got);

// "a" and "b" give "a.b"; an empty path and "b" give just "b".
inline std::string JoinPath(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

template <class V>
nlohmann::ordered_json Write(const V& value) {
  if constexpr (JsonRecord<V>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // The comma fold runs left to right and ordered_json keeps insertion order, so the members
    // come out as Fields lists them.
    std::apply(
        [&](const auto&... field) {
          ((object[std::string(field.name)] = Write(value.*(field.member))), ...);
        },
        V::Fields);
    return object;
  } else if constexpr (IsVector<V>::value) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else if constexpr (std::is_enum_v<V>) {
    return static_cast<std::underlying_type_t<V>>(value);
  } else if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
    return value;
  } else {
    static_assert(kUnsupported<V>, "this member type cannot be written as JSON");
  }
}

template <class V, class Json>
void ReadInteger(const Json& j, V* out, const std::string& path) {
  // A number written as 3.0 is parsed as floating point and is refused here, even though its value
  // is whole.
  if (!j.is_number_integer()) ThrowMismatch(path, "an integer", j);
  bool fits;
  // Each value is compared in the 64-bit type that holds it, so nothing wraps before the check:
  // for a 32-bit int, 3000000000 is refused instead of turning negative, and -1 is refused for an
  // unsigned member.
  if (j.is_number_unsigned()) {
    fits = std::in_range<V>(j.template get<std::uint64_t>());
  } else {
    fits = std::in_range<V>(j.template get<std::int64_t>());
  }
  if (!fits) ThrowMismatch(path, "an integer in range", j);
  if (out) {
    if (j.is_number_unsigned()) {
      *out = static_cast<V>(j.template get<std::uint64_t>());
    } else {
      *out = static_cast<V>(j.template get<std::int64_t>());
    }
  }
}

/// Reads `j` into `*out`, or, with `out` null, only checks that it could.
template <class V, class Json>
void Read(const Json& j, V* out, const std::string& path) {
  if constexpr (JsonRecord<V>) {
    if (!j.is_object()) ThrowMismatch(path, "an object", j);
    std::apply(
        [&](const auto&... field) {
          auto one = [&](const auto& f) {
            auto it = j.find(f.name);
            // A member the text lacks is skipped and keeps its value. A null target is passed on
            // as null, so nested values are only checked as well.
            if (it != j.end()) Read(*it, out ? &(out->*(f.member)) : nullptr, JoinPath(path, f.name));
          };
          (one(field), ...);
        },
        V::Fields);
  } else if constexpr (IsVector<V>::value) {
    using Element = typename V::value_type;
    if (!j.is_array()) ThrowMismatch(path, "an array", j);
    // Elements collect in a new vector that replaces the old one at the end, so the text's array
    // is neither appended nor merged: [1,2] read over 7, 8, 9 leaves 1, 2.
    V fresh;
    if (out) fresh.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      const std::string elementPath = path + "[" + std::to_string(i) + "]";
      if (out) {
        // Each element starts from its defaults, so a record in the array that lacks a member gets
        // the default and not a value from the old vector.
        Element element{};
        Read(j[i], &element, elementPath);
        fresh.push_back(std::move(element));
      } else {
        // The cast gives the null pointer a type from which Read can deduce its target.
        Read(j[i], static_cast<Element*>(nullptr), elementPath);
      }
    }
    if (out) *out = std::move(fresh);
  } else if constexpr (std::is_same_v<V, bool>) {
    // Handled ahead of the integers, because std::is_integral also holds for bool and
    // std::in_range does not accept it.
    if (!j.is_boolean()) ThrowMismatch(path, "a boolean", j);
    if (out) *out = j.template get<bool>();
  } else if constexpr (std::is_enum_v<V>) {
    std::underlying_type_t<V> number{};
    // The range checked is that of the underlying type, so a number that no enumerator has is
    // still accepted.
    ReadInteger(j, out ? &number : nullptr, path);
    if (out) *out = static_cast<V>(number);
  } else if constexpr (std::is_integral_v<V>) {
    ReadInteger(j, out, path);
  } else if constexpr (std::is_floating_point_v<V>) {
    // Integers pass too, so 3 can fill a floating-point member.
    if (!j.is_number()) ThrowMismatch(path, "a number", j);
    if (out) *out = j.template get<V>();
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (!j.is_string()) ThrowMismatch(path, "a string", j);
    if (out) *out = j.template get<std::string>();
  } else {
    static_assert(kUnsupported<V>, "this member type cannot be read from JSON");
  }
}

/// Reads each member of record `out` present in `j` on its own; returns the errors of those that failed.
template <class V, class Json>
std::vector<std::string> ReadMembers(const Json& j, V& out) {
  // Outside the try below, so a text that is not an object throws to the caller instead of being
  // listed as a failed member.
  if (!j.is_object()) ThrowMismatch("", "an object", j);
  std::vector<std::string> failed;
  std::apply(
      [&](const auto&... field) {
        auto one = [&](const auto& f) {
          auto it = j.find(f.name);
          if (it == j.end()) return;
          using Member = std::remove_cvref_t<decltype(out.*(f.member))>;
          try {
            Read(*it, static_cast<Member*>(nullptr), std::string(f.name));  // a nested member fails whole
            Read(*it, &(out.*(f.member)), std::string(f.name));
          } catch (const JsonError& e) {
            // Only this member is given up; the fold goes on with the next one.
            failed.push_back(e.what());
          }
        };
        (one(field), ...);
      },
      V::Fields);
  return failed;
}

}  // namespace ck::detail
