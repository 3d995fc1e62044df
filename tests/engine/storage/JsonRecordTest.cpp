/*
 * Checks the conversion between plain structs and JSON text. Each struct carries a constexpr
 * Fields tuple that pairs a JSON name with a member pointer, and both writing and reading go by
 * that list. The tests cover the exact text written, the round trip, partial overwrites, whole
 * replacement of vectors, and bad input, which must throw and leave the target as it was. The
 * defaulted comparisons look at whole structs, so a stray change in any member shows up.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ck {
namespace {

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  static constexpr auto Fields = std::make_tuple(
      Field("year", &DateTime::year), Field("month", &DateTime::month), Field("day", &DateTime::day),
      Field("hour", &DateTime::hour), Field("minute", &DateTime::minute), Field("second", &DateTime::second));
  bool operator==(const DateTime&) const = default;
};

struct Save {
  bool isOffSE = false;
  bool isOffVibration = false;
  int coinCount = 0;
  DateTime received;
  int notSaved = 42;  // not listed: never written, never read
  // The name in the text need not match the member: received is stored as
  // receivedLoginBonusUserDateTime. The order of this tuple is also the order in the written text.
  static constexpr auto Fields = std::make_tuple(
      Field("isOffSE", &Save::isOffSE), Field("isOffVibration", &Save::isOffVibration),
      Field("coinCount", &Save::coinCount), Field("receivedLoginBonusUserDateTime", &Save::received));
  // Compares notSaved as well, although it never reaches the text.
  bool operator==(const Save&) const = default;
};

// Values of this enum are not read by name: the text "Auto" is rejected further down.
enum class Mode : int { Off = 0, On = 1, Auto = 7 };

struct Entry {
  std::string name;
  float gain = 1;
  static constexpr auto Fields = std::make_tuple(Field("name", &Entry::name), Field("gain", &Entry::gain));
  bool operator==(const Entry&) const = default;
};

struct Mixed {
  std::string label = "x";
  double ratio = 0.5;
  Mode mode = Mode::Off;
  unsigned char level = 3;
  long long big = 0;
  std::vector<int> numbers{1, 2};
  std::vector<Entry> entries;
  static constexpr auto Fields =
      std::make_tuple(Field("label", &Mixed::label), Field("ratio", &Mixed::ratio),
                      Field("mode", &Mixed::mode), Field("level", &Mixed::level), Field("big", &Mixed::big),
                      Field("numbers", &Mixed::numbers), Field("entries", &Mixed::entries));
  bool operator==(const Mixed&) const = default;
};

Save SampleSave() {
  Save s;
  s.isOffVibration = true;
  s.coinCount = -12;
  s.received = {2026, 12, 22, 9, 5, 59};
  return s;
}

TEST(JsonRecordTest, WritesCompactJsonInDeclarationOrderAndReadsItBack) {
  const Save s = SampleSave();
  const std::string json = ToJson(s);
  EXPECT_EQ(
      json,
      R"({"isOffSE":false,"isOffVibration":true,"coinCount":-12,)"
      R"("receivedLoginBonusUserDateTime":{"year":2026,"month":12,"day":22,"hour":9,"minute":5,"second":59}})");
  Save back;
  back.notSaved = 7;
  FromJsonOverwrite(json, back);
  // The text does not carry notSaved, so it is set by hand to the sample's 42 before the whole
  // structs are compared.
  back.notSaved = 42;
  EXPECT_EQ(back, s);
}

TEST(JsonRecordTest, RoundTripsEveryMemberKind) {
  Mixed m;
  // Two bytes of UTF-8 for one letter, plus quotes and a newline that have to be escaped in JSON.
  m.label = "caf\xc3\xa9 \"quoted\"\n";
  // An exact binary fraction, like the 0.25 below, so plain equality is fair after the round trip.
  m.ratio = -0.125;
  m.mode = Mode::Auto;
  m.level = 255;
  // Far outside the 32-bit range, so a detour through int would show.
  m.big = -9'000'000'000'000;
  // A default Mixed holds {1, 2}, so the empty list must be written out and must replace those on
  // reading.
  m.numbers = {};
  m.entries = {{"clear", 0.25f}, {"kick", 1}};
  EXPECT_EQ(FromJson<Mixed>(ToJson(m)), m);
}

TEST(JsonRecordTest, OverwritesOnlyTheMembersPresentAndIgnoresUnknownOnes) {
  struct Case {
    const char* json;
    Save expected;
  };
  const Save base = SampleSave();
  // Builds the expected result as the sample plus one change, so touching any other member fails
  // the comparison.
  auto with = [&](auto change) {
    Save s = base;
    change(s);
    return s;
  };
  // Nested records are merged member by member: {"day":3} turns day 22 into 3 and keeps year 2026
  // and month 12. notSaved counts as an unknown name, since Fields does not list it.
  const Case cases[] = {
      {"{}", base},
      {R"({"coinCount":7})", with([](Save& s) { s.coinCount = 7; })},
      {R"({"receivedLoginBonusUserDateTime":{"day":3}})", with([](Save& s) { s.received.day = 3; })},
      {R"({"unknown":[1,{"a":2}],"isOffSE":true,"notSaved":1})", with([](Save& s) { s.isOffSE = true; })},
      {R"({"receivedLoginBonusUserDateTime":{"extra":"x"}})", base},
  };
  for (const Case& c : cases) {
    Save s = base;
    FromJsonOverwrite(c.json, s);
    EXPECT_EQ(s, c.expected) << c.json;
  }
}

TEST(JsonRecordTest, VectorsAreReplacedWhole) {
  Mixed m;
  m.numbers = {9, 9, 9};
  m.entries = {{"a", 2}, {"b", 3}};
  // Vectors are not merged the way nested records are: {9, 9, 9} becomes {4}, not {4, 9, 9}, and
  // the two entries become one.
  FromJsonOverwrite(R"({"numbers":[4],"entries":[{"name":"c"}]})", m);
  EXPECT_EQ(m.numbers, std::vector<int>{4});
  ASSERT_EQ(m.entries.size(), 1u);
  EXPECT_EQ(m.entries[0], (Entry{"c", 1}));  // a new element starts from its defaults
}

TEST(JsonRecordTest, ABadTextThrowsAndChangesNothing) {
  struct Case {
    const char* json;
    const char* mentions;  // part of the error message
  };
  // Each text sets a valid member before the fault, so a partial apply would show.
  const Case cases[] = {
      {R"({"isOffSE":true,"coinCount":5)", "bad JSON"},
      {R"({"isOffSE":true,"coinCount":5}})", "bad JSON"},
      {"", "bad JSON"},
      {R"([{"isOffSE":true}])", "expected an object"},
      {R"({"isOffSE":true,"coinCount":"5"})", "coinCount"},
      {R"({"isOffSE":true,"coinCount":1.5})", "coinCount"},
      {R"({"isOffSE":true,"coinCount":3000000000})", "coinCount"},
      {R"({"isOffSE":true,"coinCount":null})", "coinCount"},
      {R"({"isOffSE":1})", "isOffSE"},
      {R"({"isOffSE":true,"receivedLoginBonusUserDateTime":{"year":2030,"month":"May"}})",
       "receivedLoginBonusUserDateTime.month"},
      {R"({"isOffSE":true,"receivedLoginBonusUserDateTime":5})", "receivedLoginBonusUserDateTime"},
  };
  for (const Case& c : cases) {
    Save s = SampleSave();
    // Written out instead of using EXPECT_THROW because the message matters too: it has to name
    // the faulty member, with its path when nested, as in receivedLoginBonusUserDateTime.month.
    // Values are refused rather than converted: "5" and 1.5 are no integers, and 3000000000
    // exceeds the 2147483647 that a 32-bit int can hold.
    try {
      FromJsonOverwrite(c.json, s);
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
    EXPECT_EQ(s, SampleSave()) << c.json;
  }
}

TEST(JsonRecordTest, BadMembersInsideVectorsAndNarrowIntegersAreErrors) {
  // 256 and -1 lie just outside the 0 to 255 of level; a plain cast would wrap them to 0 and 255.
  // Each text sets label to "y" first, so a partial read would differ from the default "x".
  const char* cases[] = {
      R"({"label":"y","numbers":[1,"2"]})", R"({"label":"y","entries":[{"name":"a"},{"gain":"loud"}]})",
      R"({"label":"y","level":256})",       R"({"label":"y","level":-1})",
      R"({"label":"y","mode":"Auto"})",     R"({"label":"y","numbers":{"0":1}})",
  };
  for (const char* json : cases) {
    Mixed m;
    EXPECT_THROW(FromJsonOverwrite(json, m), JsonError) << json;
    EXPECT_EQ(m, Mixed{}) << json;
  }
}

}  // namespace
}  // namespace ck
