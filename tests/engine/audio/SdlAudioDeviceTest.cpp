#include "engine/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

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

// On a machine without a sound card ALSA prints a page of its own errors while SDL probes it; none of
// them reaches standard error (with a card, nothing is printed either way).
TEST(SdlAudioDeviceTest, TheAudioLibrariesPrintNothingToStandardErrorWhileTheDeviceOpens) {
  AudioDriver driver("alsa");
  test::ErrorLog log;
  char path[] = "/tmp/ck-stderr-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  { auto device = SdlAudioDevice::Open(); }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  const off_t printed = lseek(file, 0, SEEK_END);
  close(file);
  unlink(path);
  EXPECT_EQ(printed, 0);
  EXPECT_LE(log.errors.size(), 1u);
}

}  // namespace
}  // namespace ck
