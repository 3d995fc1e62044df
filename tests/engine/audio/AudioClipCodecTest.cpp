/*
 * Checks how an audio clip field is read from JSON, and that AudioSource can be created and filled
 * by name through the component registry. The fixture writes a small WAV into a temporary asset
 * root, and Read runs the codec on it as a scene load would.
 */
#include "engine/audio/AudioClipCodec.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/scene/Assets.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace ck {
namespace {

class AudioClipCodecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder.path() / "sounds");
    test::WriteWav(folder.path() / "sounds" / "clear.wav", 1, 44100, 16, {100, 200});
    Assets::SetRoots({folder.path()});
  }
  void TearDown() override {
    // Clips are shared through a process-wide cache, so it is emptied along with the roots to keep
    // tests apart.
    AudioClips::Clear();
    Assets::ResetRoots();
  }
  std::shared_ptr<AudioClip> Read(const nlohmann::json& value) {
    ReadContext ctx("test.json");
    // Starting from a non-null clip proves that a null result was written by the codec and not
    // just left over.
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("previous", std::vector<float>{});
    FieldCodec<std::shared_ptr<AudioClip>>::Read(value, clip, ctx);
    return clip;
  }
  test::TempFolder folder;
};

TEST_F(AudioClipCodecTest, ReadsAClipByAssetPathOnceAndSharesIt) {
  auto clip = Read("sounds/clear.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "clear");
  EXPECT_EQ(clip->frames(), 2u);
  // Compares pointers: the second read must return the same object, not an equal copy.
  EXPECT_EQ(Read("sounds/clear.wav"), clip);
  EXPECT_EQ(Read(nullptr), nullptr);
  EXPECT_EQ(Read(""), nullptr);
}

TEST_F(AudioClipCodecTest, AMissingFileOrAWrongValueIsAFieldError) {
  for (const nlohmann::json& value : {nlohmann::json("sounds/nope.wav"), nlohmann::json(3)}) {
    // A path with no file and a number in place of a path both end as FieldError.
    EXPECT_THROW(Read(value), FieldError) << value.dump();
  }
}

TEST_F(AudioClipCodecTest, AudioSourceIsRegisteredWithItsFields) {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterAudioComponents(registry);
  const TypeInfo* info = registry.FindComponent("AudioSource");
  ASSERT_NE(info, nullptr);
  auto component = registry.Create("AudioSource");
  auto* source = dynamic_cast<AudioSource*>(component.get());
  ASSERT_NE(source, nullptr);
  ReadContext ctx("test.json");
  // The field is written through its type description into the object, then checked on the typed
  // pointer below.
  info->FindField("volume")->read(0.25, source, ctx);
  info->FindField("mute")->read(true, source, ctx);
  EXPECT_FLOAT_EQ(source->volume, 0.25f);
  EXPECT_TRUE(source->mute);
}

}  // namespace
}  // namespace ck
