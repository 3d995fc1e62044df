// The save record's load and write-back, through the launch scene's SaveDataManager and an in-memory
// store. The fixture default record differs from the constructor defaults in every member.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/flow/SaveData.h"
#include "game/flow/SaveDataManager.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

const std::string kDefaults =
    R"({"isOffSE":false,"isOffVibration":true,"coinCount":7,)"
    R"("receivedLoginBonusUserDateTime":{"year":2024,"month":3,"day":10,"hour":8,"minute":0,"second":0}})";

FlowRun::Options WithStored(std::optional<std::string> stored) {
  FlowRun::Options o;
  o.assetsFirst = testing::kFlowFixtures / "defaults";
  if (stored) o.data = {{"save", *stored}};
  return o;
}

std::vector<std::string> Saves(const FlowRun& run) {
  std::vector<std::string> out;
  for (const auto& e : run.EventsOf("save")) out.push_back(e["json"]);
  return out;
}

TEST(SaveDataManagerTest, FirstLaunchStoresTheDefaultRecordAtOnce) {
  FlowRun run(WithStored(std::nullopt));
  EXPECT_EQ(run.store().GetString("save"), kDefaults);  // the load ran while the launch scene was built
  EXPECT_EQ(SaveData::i().coinCount, 7);
  EXPECT_EQ(Saves(run), std::vector<std::string>{kDefaults});

  // Saving again without a change writes the same text again.
  SaveDataManager::i()->Save();
  SaveDataManager::i()->Save();
  EXPECT_EQ(Saves(run), (std::vector<std::string>{kDefaults, kDefaults, kDefaults}));
}

TEST(SaveDataManagerTest, StoredRecordIsLaidOverTheDefaults) {
  struct Case {
    const char* what;
    std::string stored;
    std::string after;  // the store after the launch
  };
  const std::vector<Case> cases{
      {"older record without coinCount: completed from the defaults and rewritten",
       R"({"isOffSE":true,"isOffVibration":false,"receivedLoginBonusUserDateTime":{"year":2025,"month":12,"day":31,"hour":23,"minute":59,"second":58}})",
       R"({"isOffSE":true,"isOffVibration":false,"coinCount":7,"receivedLoginBonusUserDateTime":{"year":2025,"month":12,"day":31,"hour":23,"minute":59,"second":58}})"},
      {"unknown member: ignored and gone from the store", R"({"coinCount":3,"legacyGems":9})",
       R"({"isOffSE":false,"isOffVibration":true,"coinCount":3,"receivedLoginBonusUserDateTime":{"year":2024,"month":3,"day":10,"hour":8,"minute":0,"second":0}})"},
      {"part of the date only", R"({"receivedLoginBonusUserDateTime":{"day":11}})",
       R"({"isOffSE":false,"isOffVibration":true,"coinCount":7,"receivedLoginBonusUserDateTime":{"year":2024,"month":3,"day":11,"hour":8,"minute":0,"second":0}})"},
  };
  for (const Case& c : cases) {
    FlowRun run(WithStored(c.stored));
    EXPECT_EQ(run.store().GetString("save"), c.after) << c.what;
    EXPECT_EQ(ck::ToJson(SaveData::i()), c.after) << c.what;
  }
}

TEST(SaveDataManagerTest, UnreadableMembersTakeTheDefaultsAndTheStoredTextIsKeptBeforeAnySave) {
  struct Case {
    std::string stored;
    std::string record;  // after the load
    const char* named;   // in the one error
  };
  const std::string date =
      R"("receivedLoginBonusUserDateTime":{"year":2024,"month":3,"day":10,"hour":8,"minute":0,"second":0}})";
  const std::vector<Case> cases{
      {"{not json", kDefaults, "bad JSON"},
      {"[1, 2]", kDefaults, "expected an object"},
      {std::string(87600, '[') + std::string(87600, ']'), kDefaults, "nested deeper"},
      {R"({"coinCount":"many"})", kDefaults, "member \"coinCount\""},
      // A switch and the coins read; the broken date alone takes its default.
      {R"({"isOffSE":true,"coinCount":250,"receivedLoginBonusUserDateTime":{"year":"x","day":3}})",
       R"({"isOffSE":true,"isOffVibration":true,"coinCount":250,)" + date,
       "member \"receivedLoginBonusUserDateTime.year\""},
      {R"({"coinCount":1e999,"isOffVibration":false})", kDefaults, "number overflow"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.stored.substr(0, 40);
    FlowRun run(WithStored(c.stored));
    EXPECT_EQ(ck::ToJson(SaveData::i()), c.record) << shown;
    EXPECT_EQ(run.store().GetString("save"), c.stored) << shown;
    EXPECT_EQ(run.store().GetString("save.unreadable"), c.stored) << shown;
    EXPECT_TRUE(Saves(run).empty()) << shown;
    const auto errors = run.LogMessages("error");
    ASSERT_EQ(errors.size(), 1u) << shown;
    EXPECT_NE(errors[0].find("save record"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
    EXPECT_LT(errors[0].size(), 400u);

    // The first save by a switch or a bonus writes what was read; the stored text stays under its key.
    SaveDataManager::i()->Save();
    EXPECT_EQ(run.store().GetString("save"), c.record) << shown;
    EXPECT_EQ(run.store().GetString("save.unreadable"), c.stored) << shown;
  }
}

// An unreadable default record is an error of the launch scene: the game does not start on it, and
// nothing (a record dated 0-0-0) is written.
TEST(SaveDataManagerTest, AnUnreadableDefaultRecordIsALoadErrorAndWritesNothing) {
  FlowRun::Options o;
  o.assetsFirst = testing::kFlowFixtures / "bad_default";
  o.data = {{"save", R"({"coinCount":40})"}};
  try {
    FlowRun run(o);
    FAIL() << "the launch scene loaded";
  } catch (const ck::LoadError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr(
                              "field \"defaultSaveDataJson\": Resources/DefaultSaveData: not a save record"));
  }
}

TEST(SaveDataManagerTest, WithoutADefaultRecordNothingTouchesTheStore) {
  FlowRun::Options o = WithStored(R"({"coinCount":40})");
  o.editLaunch = [](nlohmann::json& launch) {
    for (auto& child : launch["objects"][0]["children"])
      if (child["name"] == "SaveDataManager") child["components"][0]["defaultSaveDataJson"] = nullptr;
  };
  FlowRun run(o);
  SaveData::i().coinCount = 12;
  SaveDataManager::i()->Save();
  EXPECT_EQ(run.store().GetString("save"), R"({"coinCount":40})");
  EXPECT_TRUE(Saves(run).empty());
  EXPECT_EQ(run.LogMessages("info"), (std::vector<std::string>{"セーブデータの初期値がありません",
                                                               "セーブデータの初期値がありません"}));
  EXPECT_EQ(SaveData::i().coinCount, 12);  // the game runs on the in-memory record
}

}  // namespace
}  // namespace curvekick
