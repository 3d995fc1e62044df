#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace ck {
namespace {

// The sound effects made by tools/sfxgen at build time decode, are audible, start and end in silence
// (no click), and never clip.
TEST(GeneratedSoundsTest, EverySoundDecodesCleanly) {
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {
      {"clear", 1.0, 1.4}, {"kick", 0.1, 0.5}, {"tap", 0.02, 0.15}, {"fail", 0.4, 1.2}, {"coin", 0.2, 0.8},
  };
  const std::filesystem::path dir = std::filesystem::path(CK_GENERATED_ASSETS) / "sounds";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = AudioClip::Load(dir / (std::string(c.name) + ".wav"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    const auto& s = *clip->samples();
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.95f);
    EXPECT_LT(std::abs(s.front()), 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.01f);
  }
}

}  // namespace
}  // namespace ck
