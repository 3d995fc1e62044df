/*
 * Turns parse errors and type mismatches into JsonError, so the record readers report both through
 * one exception type, with the member path and the offending value in a mismatch's message.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/core/JsonText.h"

namespace ck::detail {

namespace {

template <class Json>
[[noreturn]] void Mismatch(const std::string& path, std::string_view expected, const Json& got) {
  const std::string shown = DescribeJson(got);
  // An empty path means that the top-level value itself is wrong, so there is no member to name.
  const std::string where = path.empty() ? "the JSON text" : "member \"" + path + "\"";
  throw JsonError(where + ": expected " + std::string(expected) + ", got " + got.type_name() + " " + shown);
}

}  // namespace

nlohmann::json Parse(std::string_view text) {
  try {
    return ParseJsonText(text);
  } catch (const LoadError& e) {
    throw JsonError(e.what());
  }
}

void ThrowMismatch(const std::string& path, std::string_view expected, const nlohmann::json& got) {
  Mismatch(path, expected, got);
}

void ThrowMismatch(const std::string& path, std::string_view expected, const nlohmann::ordered_json& got) {
  Mismatch(path, expected, got);
}

}  // namespace ck::detail
