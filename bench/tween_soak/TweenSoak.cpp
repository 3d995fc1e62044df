// Soak benchmark of the tween manager, driven without an engine.
//
// Steady run: 10,000 endless yoyo tweens of a 3-float value, durations 0.5 + (k % 100) * 0.01 s, eases
// round-robin from {Linear, InOutQuad, OutSine, InOutQuart}, advanced 3,600 frames of 1/60 s, writing
// into a plain array. Churn run: 200 new one-shot 0.25 s tweens every frame for 3,600 frames; finished
// ones go back to the pool. Prints one line on standard output; the heap allocations counted during
// the churn run's second half (steady state) go to standard error.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenManager.h"

namespace {

std::atomic<long long> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kTweens = 10000;
constexpr int kFrames = 3600;
constexpr int kChurnPerFrame = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr ck::Ease kEases[] = {ck::Ease::Linear, ck::Ease::InOutQuad, ck::Ease::OutSine,
                               ck::Ease::InOutQuart};

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;

  std::vector<glm::vec3> values(kTweens, glm::vec3(0));
  double checksum = 0;
  double steadyMs = 0;
  {
    ck::TweenManager manager;
    for (int k = 0; k < kTweens; ++k) {
      glm::vec3* v = &values[static_cast<std::size_t>(k)];
      *v = glm::vec3(static_cast<float>(k % 7), 0, -1);
      manager
          .To([v] { return *v; }, [v](glm::vec3 x) { *v = x; }, glm::vec3(static_cast<float>(k % 13), 5, 1),
              0.5f + static_cast<float>(k % 100) * 0.01f)
          .SetEase(kEases[k % 4])
          .SetLoops(-1, ck::LoopType::Yoyo);
    }
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) manager.Update(kFrame, kFrame);
    steadyMs = Milliseconds(Clock::now() - start);
    for (const glm::vec3& v : values) checksum += v.x + v.y + v.z;
  }

  std::vector<float> sinks(kChurnPerFrame * 16, 0.0f);
  double churnMs = 0;
  long long steadyAllocations = 0;
  {
    ck::TweenManager manager;
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) {
      if (f == kFrames / 2) steadyAllocations = gAllocations.load();
      for (int i = 0; i < kChurnPerFrame; ++i) {
        float* s = &sinks[static_cast<std::size_t>((f % 16) * kChurnPerFrame + i)];
        manager.To([s] { return *s; }, [s](float x) { *s = x; }, static_cast<float>(i), 0.25f)
            .SetEase(kEases[i % 4]);
      }
      manager.Update(kFrame, kFrame);
    }
    steadyAllocations = gAllocations.load() - steadyAllocations;
    churnMs = Milliseconds(Clock::now() - start);
    for (float s : sinks) checksum += s;
  }

  const double nsPerUpdate = steadyMs * 1e6 / (static_cast<double>(kTweens) * kFrames);
  std::printf(
      "tween-soak: tweens=%d frames=%d wall_ms=%.1f ns_per_tween_update=%.2f churn_wall_ms=%.1f "
      "checksum=%.4f\n",
      kTweens, kFrames, steadyMs, nsPerUpdate, churnMs, checksum);
  std::fprintf(stderr, "tween-soak: churn steady-state allocations=%lld over %d tweens\n", steadyAllocations,
               kChurnPerFrame * (kFrames - kFrames / 2));
  return 0;
}
