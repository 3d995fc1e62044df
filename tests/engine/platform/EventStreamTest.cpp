/*
 * Exercises a static stream that turns each emitted event into one line of JSON and passes it to a
 * writer callback. Tests open it with a writer that stores or counts lines, emit, and compare the
 * text. The open writer is shared state and refers to a test's own objects, so each test that
 * opens the stream also sees it closed.
 */
#include "engine/platform/EventStream.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace ck {
namespace {

// Holds the stream open for one scope. The writer captures this, so the object must not be copied
// or moved, and the destructor closes the stream before lines is destroyed.
struct Capture {
  std::vector<std::string> lines;
  Capture() {
    EventStream::Open([this](const std::string& line) { lines.push_back(line); });
  }
  ~Capture() { EventStream::Close(); }
};

TEST(EventStreamTest, EmitIsANoOpUntilOpenedAndAfterClosed) {
  EXPECT_FALSE(EventStream::IsOpen());
  EventStream::Emit("goal");  // must not crash or buffer
  std::vector<std::string> lines;
  EventStream::Open([&](const std::string& line) { lines.push_back(line); });
  EventStream::Emit("goal");
  EventStream::Close();
  EventStream::Emit("lose");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"type":"goal","t":0.000,"frame":0})");
}

TEST(EventStreamTest, FormatKeepsTypeTimeFrameFirstAndFieldsInOrder) {
  // The caller's own "type" field is dropped so that it can't replace the real one, and the quote
  // in "text" is escaped.
  const EventStream::Fields fields = {
      {"zeta", 1}, {"alpha", {1.5, -2, 0}}, {"type", "spoofed"}, {"text", "a\"b"}};
  EXPECT_EQ(EventStream::Format("kick", 1.23456, 74, fields),
            R"({"type":"kick","t":1.235,"frame":74,"zeta":1,"alpha":[1.5,-2,0],"text":"a\"b"})");
  // Exactly three decimals, and never "-0.000".
  EXPECT_EQ(EventStream::Format("x", 2.0, 0, nullptr), R"({"type":"x","t":2.000,"frame":0})");
  EXPECT_EQ(EventStream::Format("x", -0.0001, 0, nullptr), R"({"type":"x","t":0.000,"frame":0})");
  // Every line is valid JSON even with awkward text.
  const auto parsed =
      nlohmann::json::parse(EventStream::Format("log", 0, 0, {{"message", "line\nbreak \xff"}}));
  EXPECT_EQ(parsed["type"], "log");
}

TEST(EventStreamTest, TimeAndFrameComeFromTheRunningEngine) {
  Engine engine;
  Capture capture;
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
  EventStream::Emit("sound", {{"index", 0}});
  ASSERT_EQ(capture.lines.size(), 1u);
  const auto e = nlohmann::json::parse(capture.lines[0]);
  // Three frames of 1/60 s make 0.05 s, which three decimals hold without loss.
  EXPECT_DOUBLE_EQ(e["t"].get<double>(), 0.05);
  EXPECT_EQ(e["frame"].get<long long>(), engine.frameCount());
  EXPECT_EQ(e["index"], 0);
}

TEST(EventStreamTest, AWriterMayCloseTheStreamWhileWriting) {
  int calls = 0;
  EventStream::Open([&](const std::string&) {
    ++calls;
    // The callback removes itself while it runs, so Emit must cope with the writer going away
    // under it; "b" then finds the stream closed.
    EventStream::Close();
  });
  EventStream::Emit("a");
  EventStream::Emit("b");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ck
