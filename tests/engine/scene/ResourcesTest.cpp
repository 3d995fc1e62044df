/*
 * Loads JSON, text and typed records by path, and validates whole asset folders. The fixture
 * gathers error messages from the log, because Resources answers missing or broken data with an
 * empty result: missing data stays silent, broken data adds one error. SceneManager::ValidateAll
 * returns its first error instead, or nullopt. Loaded data is cached until ClearCache, so callers
 * share one record.
 */
#include <gtest/gtest.h>

#include <fstream>
#include "SceneFixture.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace ck::test {
namespace {

class ResourcesTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed; a
    // later log call would otherwise reach a dead object.
    sink = Log::AddSink([this](LogLevel level, const std::string& m) {
      if (level == LogLevel::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    Log::RemoveSink(sink);
    SceneFixture::TearDown();
  }
  std::vector<std::string> errors;
  Log::SinkId sink = 0;
};

TEST_F(ResourcesTest, JsonAndTextByPathAreCachedAndMissingOnesGiveNothingSilently) {
  const nlohmann::json* settings = Resources::LoadJson("Test/Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ((*settings)["label"], "loud");
  // The same pointer, not just equal content, shows that the second call was answered from the
  // cache.
  EXPECT_EQ(Resources::LoadJson("Test/Settings"), settings);

  EXPECT_EQ(Resources::LoadText("Test/Note"), "hello\n");
  EXPECT_NE(Resources::LoadText("Test/Settings")->find("loud"), std::string::npos);  // .json when no .txt

  EXPECT_EQ(Resources::LoadJson("Test/Missing"), nullptr);
  EXPECT_EQ(Resources::LoadText("Test/Missing"), std::nullopt);
  EXPECT_EQ(Resources::Load<Settings>("Test/Missing"), nullptr);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, TypedLoadReadsARecordOnceUntilTheCacheIsCleared) {
  auto settings = Resources::Load<Settings>("Test/Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_FLOAT_EQ(settings->volume, 0.75f);
  EXPECT_EQ(settings->label, "loud");
  EXPECT_EQ(settings->mode, Mode::Run);
  EXPECT_TRUE(settings->levels.empty());  // absent: the default
  settings->volume = 0;                   // run-time writes are seen by every later caller
  EXPECT_EQ(Resources::Load<Settings>("Test/Settings"), settings);
  EXPECT_EQ(settings->loads, 1);

  Resources::ClearCache();
  auto reloaded = Resources::Load<Settings>("Test/Settings");
  EXPECT_NE(reloaded, settings);
  // The 0 written above is gone, so the value was read from the file again.
  EXPECT_FLOAT_EQ(reloaded->volume, 0.75f);
}

TEST_F(ResourcesTest, BrokenDataIsLoggedWithItsFileAndGivesNothing) {
  // The good root stays in the list because Test/Settings is loaded from it further down.
  Assets::SetRoots({GoodAssets(), BrokenAssets()});
  EXPECT_EQ(Resources::LoadJson("Test/Broken"), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken/Resources/Test/Broken.json: bad JSON at line 1"), std::string::npos);

  // Reads the Settings file as another record type. Its label and mode fit strings, so volume,
  // 0.75 in the file but an int here, is the one field that fails.
  struct Other {
    std::string label, mode;
    int volume = 0;
  };
  ComponentRegistry::Instance()
      .RegisterRecord<Other>("Other")
      .Field("label", &Other::label)
      .Field("mode", &Other::mode)
      .Field("volume", &Other::volume);
  EXPECT_EQ(Resources::Load<Other>("Test/Settings"), nullptr);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1],
            R"(assets/Resources/Test/Settings.json: field "volume": expected an integer, got 0.75)");
}

TEST_F(ResourcesTest, ValidateAllReportsTheFirstBrokenFile) {
  // ValidateAll works on the folder it is given, so the roots set by the fixture are kept here to
  // compare afterwards.
  const auto saved = Assets::Roots();
  EXPECT_EQ(SceneManager::ValidateAll(GoodAssets()), std::nullopt);
  const auto error = SceneManager::ValidateAll(BrokenAssets());
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("broken/scenes/bad_json.json: bad JSON"), std::string::npos) << *error;
  EXPECT_EQ(Assets::Roots(), saved);  // the roots come back
  EXPECT_TRUE(world().objects().empty());
  EXPECT_TRUE(HookLog::Entries().empty());  // nothing checked woke up
}

TEST_F(ResourcesTest, ValidateAllChecksInlineTemplatesAndDeclaredDataAssets) {
  // No scene in these cases refers to the settings file, so declaring its path and type is what
  // brings it into the check.
  Resources::Declare<Settings>("Test/Settings");
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  // Each message gives the whole path to the fault. In the first case it goes through the outer
  // object and its spawn field into the inline template; in the second, levels[1] is the string
  // after the valid 1.
  const Case cases[] = {
      {"scenes/01.json",
       R"({"objects": [{"name": "S", "components": [{"type": "Probe", "spawn": {"components": [{"type": "Probe", "speed": "x"}]}}]}]})",
       R"(ck_scene_validate/scenes/01.json: object "S", component "Probe", field "spawn": inline template: object "GameObject", component "Probe", field "speed": expected a number, got "x")"},
      {"Resources/Test/Settings.json", R"({"volume": 1, "levels": [1, "two"]})",
       R"(ck_scene_validate/Resources/Test/Settings.json: field "levels[1]": expected an integer, got "two")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "ck_scene_validate";
    // Removes what an interrupted run may have left, so the root holds just this case's file.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories((root / c.file).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ValidateAll reads it.
    std::ofstream(root / c.file) << c.text;
    // Messages begin with the root's last folder name, not its full path, so they do not depend on
    // where the temporary folder is.
    EXPECT_EQ(SceneManager::ValidateAll(root.string()), std::optional<std::string>(c.message));
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace ck::test
