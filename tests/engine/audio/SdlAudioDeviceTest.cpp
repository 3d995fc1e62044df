#include "engine/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace ck {
namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() { old_.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST(SdlAudioDeviceTest, OpensAnOutputAndPlaysOnIt) {
  AudioDriver driver("dummy");
  test::ErrorLog log;
  auto device = SdlAudioDevice::Open();
  ASSERT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr)
      << (log.errors.empty() ? "" : log.errors[0]);
  EXPECT_TRUE(device->IsAudible());
  const AudioClip clip("tone", std::vector<float>(4410 * 2, 0.2f));
  device->Play(clip, 1);
  device->Play(clip, 0.5f);
  device->StopAll();
  EXPECT_TRUE(log.errors.empty());
}

TEST(SdlAudioDeviceTest, WithoutAnOutputLogsOnceAndFallsBackToTheSilentDevice) {
  AudioDriver driver("no-such-driver");
  test::ErrorLog log;
  auto device = SdlAudioDevice::Open();
  auto* silent = dynamic_cast<RecordingAudioDevice*>(device.get());
  ASSERT_NE(silent, nullptr);
  EXPECT_FALSE(device->IsAudible());
  device->Play(AudioClip("tone", {0.1f, 0.1f}), 1);
  EXPECT_EQ(silent->plays().size(), 1u);
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace ck
