/*
 * Feeds malformed, overflowing and very deep JSON to the parser and compares the error text, then
 * checks that descriptions of values stay within a fixed length.
 */
#include "engine/core/JsonText.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"

namespace ck {
namespace {

// Nested(2, "[", "]") gives "[[0]]".
std::string Nested(int depth, const char* open, const char* close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "0";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// An empty result means the text parsed. Another exception type is not caught here and fails the
// test.
std::string ErrorOf(const std::string& text) {
  try {
    ParseJsonText(text);
  } catch (const LoadError& e) {
    return e.what();
  }
  return "";
}

TEST(JsonTextTest, EveryBadTextIsALoadErrorAndDeepNestingStopsWhileParsing) {
  struct Case {
    std::string text;
    const char* mentions;
  };
  // In the third case the second line is ` "b": }`, whose brace is the seventh character.
  const Case cases[] = {
      {"{\"a\": 1e999}", "bad JSON: number overflow"},
      {"[-1e400]", "bad JSON: number overflow"},
      {"{\"a\": 1,\n \"b\": }", "bad JSON at line 2, column 7"},
      {"", "bad JSON at line 1, column 1"},
      {Nested(87600, "[", "]"), "nested deeper than 128 levels"},
      {Nested(20000, "{\"c\":", "}"), "nested deeper than 128 levels"},
  };
  for (const Case& c : cases)
    EXPECT_THAT(ErrorOf(c.text), ::testing::HasSubstr(c.mentions)) << c.text.substr(0, 40);
  // The limit itself is accepted; one level more is refused.
  EXPECT_EQ(ErrorOf(Nested(kMaxJsonDepth, "[", "]")), "");
  EXPECT_NE(ErrorOf(Nested(kMaxJsonDepth + 1, "[", "]")), "");
  // The keys stay as written, where a plain nlohmann::json would sort "a" first.
  EXPECT_EQ(ParseOrderedJsonText(R"({"b":1,"a":2})").dump(), R"({"b":1,"a":2})");
}

TEST(JsonTextTest, DescriptionsAreShortWhateverTheValue) {
  nlohmann::json deep = 0;
  // Wrapped level by level in code, since the parser would refuse such depth.
  for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
  const std::string shown = DescribeJson(deep);
  EXPECT_EQ(shown.size(), 60u);
  EXPECT_EQ(shown.substr(0, 4), "[[[[");
  // 57 characters of the value plus three dots make the 60.
  EXPECT_EQ(shown.substr(57), "...");

  EXPECT_EQ(DescribeJson(nlohmann::json::parse(R"({"a":[1,2],"b":"x"})")), R"({"a":[1,2],"b":"x"})");
  EXPECT_EQ(DescribeJson(nlohmann::json(std::string(1000, 'z'))).size(), 60u);
  EXPECT_EQ(DescribeJson(nlohmann::ordered_json::parse(R"({"b":1,"a":2})")), R"({"b":1,"a":2})");
}

}  // namespace
}  // namespace ck
