#pragma once

// JSON for plain records. A record lists its members once, in order, as a static `Fields` tuple:
//
//   struct UserDateTime {
//     int year = 0, month = 0;
//     static constexpr auto Fields =
//         std::make_tuple(Field("year", &UserDateTime::year), Field("month", &UserDateTime::month));
//   };
//
// Member types: bool, integers, floating point, enums (as their number), std::string, std::vector of
// any of these, and nested records. ToJson writes compact JSON with members in the listed order;
// FromJsonOverwrite changes only the members the text has, ignores members the record does not know,
// and on any error (bad JSON, a member of the wrong type or out of range) throws JsonError and changes
// nothing at all. OverwriteMembersFromJson reads the members one by one instead: a member that reads is
// taken, one that does not leaves its field as it was and is reported.

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonError.h"

namespace ck {

/// One member of a record: its JSON name and the member it reads and writes.
template <class Record, class Member>
struct Field {
  std::string_view name;
  Member Record::*member;
  constexpr Field(std::string_view n, Member Record::*m) : name(n), member(m) {}
};

/// A type that lists its members in a static `Fields` tuple of Field entries.
template <class T>
concept JsonRecord = requires {
  std::tuple_size<std::remove_cvref_t<decltype(T::Fields)>>::value;
};

}  // namespace ck

#include "engine/storage/detail/JsonRecordDetail.h"

namespace ck {

/// The record as a JSON value (members in the listed order).
template <JsonRecord T>
nlohmann::ordered_json ToJsonValue(const T& record) {
  return detail::Write(record);
}

/// The record as compact JSON text, e.g. {"isOffSE":false,"coinCount":3}.
template <JsonRecord T>
std::string ToJson(const T& record) {
  return ToJsonValue(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

/// Overwrites the members of `record` that `value` has; all or nothing (throws JsonError).
template <JsonRecord T, class Json>
void OverwriteFromJsonValue(const Json& value, T& record) {
  detail::Read<T>(value, nullptr, "");  // check everything first, so a failure changes nothing
  detail::Read<T>(value, &record, "");
}

/// Overwrites the members of `record` that the JSON text has; all or nothing (throws JsonError).
template <JsonRecord T>
void FromJsonOverwrite(std::string_view json, T& record) {
  OverwriteFromJsonValue(detail::Parse(json), record);
}

/// Overwrites, member by member, the members of `record` that the JSON text has. A member that cannot be
/// read leaves its field as it was and is listed in the result ("member "coinCount": expected an
/// integer, got "x""); the others are taken. Throws JsonError, changing nothing, when the text is not
/// JSON or not an object.
template <JsonRecord T>
std::vector<std::string> OverwriteMembersFromJson(std::string_view json, T& record) {
  return detail::ReadMembers(detail::Parse(json), record);
}

/// A default-constructed record overwritten from the JSON text (throws JsonError).
template <JsonRecord T>
T FromJson(std::string_view json) {
  T record{};
  FromJsonOverwrite(json, record);
  return record;
}

}  // namespace ck
