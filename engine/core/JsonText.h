#pragma once

// Reading JSON from outside the program (scene, prefab, data, animation, scenario files and the save
// record) with the same limits everywhere. A text nested deeper than kMaxJsonDepth is refused while it is
// parsed, so nothing that walks a parsed value later (copies, comparisons, the scene builder) can run out
// of stack; every parse failure, a number out of range included, is a LoadError.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ck {

/// The deepest nesting of arrays and objects an input may have (scenes use about a dozen levels).
inline constexpr int kMaxJsonDepth = 128;
/// The largest input file read whole (the shipped scenes are a few tens of kilobytes).
inline constexpr std::size_t kMaxInputFileBytes = 16u << 20;

/// Parses `text`; throws LoadError("bad JSON at line L, column C: ...") on a syntax error, a number out
/// of range or nesting deeper than kMaxJsonDepth. The message has no file name: the caller adds it.
nlohmann::json ParseJsonText(std::string_view text, bool allowComments = false);
/// The same, keeping the members in the order of the text.
nlohmann::ordered_json ParseOrderedJsonText(std::string_view text);

/// The whole file at `path`; LoadError "<shownAs>: cannot read the file" or "... is larger than N bytes".
std::string ReadInputFile(const std::string& path, const std::string& shownAs);

/// A JSON value as a short text for messages: "abc" (quoted), 12, [1,2], {"a":1}; long values are cut at
/// about 60 characters, and only that much of the value is ever looked at.
std::string DescribeJson(const nlohmann::json& value);
std::string DescribeJson(const nlohmann::ordered_json& value);

}  // namespace ck
