// The tween-soak workload of shared/benchmarks.md, run on the tween manager without an engine.
//
// Soak: 10,000 endless yoyo tweens of a 3-float value (tween k starts at (0.01 (k % 100), 0.01 (k / 100),
// 0), moves by (1, 2, 3) over 0.5 + 0.01 (k % 100) s, eases round-robin Linear, InOutQuad, OutSine,
// InOutQuart), advanced 3,600 frames of 1/60 s, each writing into out[k] through its setter.
// Churn: 200 new one-shot 0.25 s tweens every frame for 3,600 frames, writing into out[i % 4096];
// finished ones are removed by the manager and summed by their completion reaction.
//
// Prints a soak: line, a churn: line, a check: line (comparing with the definition's figures) and the
// result line last; exits 1 when the check fails. Heap allocations during the churn's second half (steady
// state) go to standard error.
#include <atomic>
#include <chrono>
#include <cmath>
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
constexpr int kChurnSlots = 4096;
constexpr float kFrame = 1.0f / 60.0f;
constexpr ck::Ease kEases[] = {ck::Ease::Linear, ck::Ease::InOutQuad, ck::Ease::OutSine,
                               ck::Ease::InOutQuart};

// The definition's reference figures.
constexpr double kSoakReference = 42447.9335;
constexpr double kSoakReferenceReEased = 39920.7453;  // yoyo re-easing the backward leg
constexpr double kSoakTolerance = 5e-4;               // relative
constexpr double kChurnReference = 5012219.9855;
constexpr long long kChurnCreated = 720000, kChurnFinished = 717200;
constexpr int kChurnPeak = 3000, kChurnEnd = 2800;

struct Out {
  float x, y, z;
};

glm::vec3 StartOf(long long i) {
  const int k = static_cast<int>(i % 10000);
  return {0.01f * static_cast<float>(k % 100), 0.01f * static_cast<float>(k / 100), 0.0f};
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Churn {
  std::vector<Out> out = std::vector<Out>(kChurnSlots, Out{0, 0, 0});
  long long created = 0, finished = 0;
  int peak = 0, end = 0;
  double checksum = 0;
  long long steadyAllocations = 0;
  double ms = 0;
};

void RunChurn(Churn& c) {
  using Clock = std::chrono::steady_clock;
  ck::TweenManager manager;
  const auto start = Clock::now();
  for (int n = 0; n < kFrames; ++n) {
    if (n == kFrames / 2) c.steadyAllocations = gAllocations.load();
    for (int j = 0; j < kChurnPerFrame; ++j) {
      const long long i = static_cast<long long>(kChurnPerFrame) * n + j;
      Out* o = &c.out[static_cast<std::size_t>(i % kChurnSlots)];
      const glm::vec3 s = StartOf(i);
      manager.To([s] { return s; },
                 [o](glm::vec3 v) {
                   *o = {v.x, v.y, v.z};
                 },
                 s + glm::vec3(1, 2, 3), 0.25f)
          .SetEase(kEases[i % 4])
          .OnComplete([&c, o] {
            ++c.finished;
            c.checksum += static_cast<double>(o->x) + o->y + o->z;
          });
      ++c.created;
    }
    c.peak = std::max(c.peak, manager.ActiveCount());
    manager.Update(kFrame, kFrame);
  }
  c.ms = Milliseconds(Clock::now() - start);
  c.steadyAllocations = gAllocations.load() - c.steadyAllocations;
  c.end = manager.ActiveCount();
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;

  std::vector<Out> out(kTweens, Out{0, 0, 0});
  double soakMs = 0;
  {
    ck::TweenManager manager;
    for (int k = 0; k < kTweens; ++k) {
      Out* o = &out[static_cast<std::size_t>(k)];
      const glm::vec3 s = StartOf(k);
      manager
          .To([s] { return s; },
              [o](glm::vec3 v) {
                *o = {v.x, v.y, v.z};
              },
              s + glm::vec3(1, 2, 3), 0.5f + 0.01f * static_cast<float>(k % 100))
          .SetEase(kEases[k % 4])
          .SetLoops(-1, ck::LoopType::Yoyo);
    }
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) manager.Update(kFrame, kFrame);
    soakMs = Milliseconds(Clock::now() - start);
  }
  double soakChecksum = 0;
  for (const Out& o : out) soakChecksum += static_cast<double>(o.x) + o.y + o.z;

  Churn churn;
  RunChurn(churn);

  const double soakError = std::abs(soakChecksum - kSoakReference) / kSoakReference;
  const bool soakOk = soakError <= kSoakTolerance;
  const bool churnOk = churn.created == kChurnCreated && churn.finished == kChurnFinished &&
                       churn.peak == kChurnPeak && churn.end == kChurnEnd &&
                       std::abs(churn.checksum - kChurnReference) <= kSoakTolerance * kChurnReference;

  std::printf(
      "soak: tweens=%d frames=%d checksum=%.4f reference=%.4f rel_error=%.1e reference_re_eased=%.4f\n",
      kTweens, kFrames, soakChecksum, kSoakReference, soakError, kSoakReferenceReEased);
  std::printf("churn: created=%lld finished=%lld peak_live=%d end_live=%d checksum=%.4f reference=%.4f\n",
              churn.created, churn.finished, churn.peak, churn.end, churn.checksum, kChurnReference);
  std::printf("check: soak=%s churn=%s%s\n", soakOk ? "ok" : "DIFFERS", churnOk ? "ok" : "DIFFERS",
              soakOk && churnOk ? "" : " (not comparable with the published figures)");
  std::printf(
      "tween-soak: tweens=%d frames=%d wall_ms=%.1f ns_per_tween_update=%.2f churn_wall_ms=%.1f "
      "checksum=%.4f\n",
      kTweens, kFrames, soakMs, soakMs * 1e6 / (static_cast<double>(kTweens) * kFrames), churn.ms,
      soakChecksum);
  std::fprintf(stderr, "tween-soak: churn steady-state allocations=%lld over %d tweens\n",
               churn.steadyAllocations, kChurnPerFrame * (kFrames - kFrames / 2));
  return soakOk && churnOk ? 0 : 1;
}
