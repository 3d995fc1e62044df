// soak: stage loads and kicks headless, with the resident memory sampled.
//   soak LOADS KICKS [BOUND_MB]
// Plays the real game on the fixed headless clock: KICKS kicks spread over LOADS stage loads (retry and
// next in turn, so every stage comes round), each kick a launch of the ball in play. Resident memory is
// sampled after every tenth load; the figure is its growth from the sample after the first tenth of the
// loads (once caches and pools have grown) to the largest one after it. One result line; exit 1 when the
// growth passes BOUND_MB (default 16), or when a kick or a load logged an error. Built with the
// sanitizers (CK_SANITIZE=ON), LeakSanitizer checks the exit as well.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "apps/curvekick/Session.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/StageTransManager.h"
#include "game/play/KickManager.h"
#include "game/play/SoccerBall.h"

// Under AddressSanitizer, freed memory waits in a quarantine of 256 MB by default, which would read as
// growth; a small one (2 MB) keeps the figure about the game's memory (ASAN_OPTIONS can still change it).
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=2"; }

namespace {

constexpr double kFrame = 1.0 / 60.0;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soak LOADS KICKS [BOUND_MB]\n");
    return 2;
  }
  const long loads = std::atol(argv[1]), kicks = std::atol(argv[2]);
  const double bound = argc > 3 ? std::atof(argv[3]) : 16.0;
  ck::Log::SetStderr(false);
  long errors = 0;
  const auto sink = ck::Log::AddSink([&](ck::LogLevel level, const std::string& message) {
    if (level == ck::LogLevel::Error && errors++ < 3)
      std::fprintf(stderr, "soak: error: %s\n", message.c_str());
  });

  ck::Session::Desc desc;
  desc.assets = CK_SOURCE_ASSETS;
  desc.memoryStore = true;
  double baseline = 0, peak = 0, last = 0;
  long kicked = 0, loaded = 0;
  {
    ck::Session session(desc);
    session.Launch();
    ck::Engine& engine = session.engine();
    session.scenes().sceneLoaded.Add([&](int) { ++loaded; });
    for (int i = 0; i < 200; ++i) engine.Frame(kFrame);  // past the splash
    for (long load = 0; load < loads; ++load) {
      const long kicksNow = kicks * (load + 1) / loads - kicks * load / loads;
      for (long k = 0; k < kicksNow; ++k) {
        auto* kick = engine.world().FindObjectOfType<curvekick::KickManager>();
        if (kick && kick->soccerBall) {
          kick->KickBall();
          ++kicked;
        }
        for (int f = 0; f < 6; ++f) engine.Frame(kFrame);
      }
      // The silent device of headless runs keeps a list of what played (for tests): not the game's memory.
      if (auto* recording = dynamic_cast<ck::RecordingAudioDevice*>(&ck::Audio::Current()))
        recording->Clear();
      curvekick::StageTransManager& stages = curvekick::StageTransManager::i();
      if (load % 2 == 0)
        stages.ReLoadStage();
      else
        stages.LoadNextStage();
      for (int f = 0; f < 3 || session.scenes().loadPending(); ++f) engine.Frame(kFrame);
      if ((load + 1) % 10 == 0) {
        last = ResidentMegabytes();
        if (load + 1 == std::max(10L, loads / 10 / 10 * 10)) baseline = last;
        if (baseline > 0) peak = std::max(peak, last);
      }
    }
  }
  ck::Log::RemoveSink(sink);
  const double growth = peak - baseline;
  std::printf(
      "soak: %ld loads, %ld kicks: resident %.1f MB after the first tenth, at most %.1f MB after, "
      "%.1f MB at the end: growth %.1f MB (bound %.0f MB), %ld errors logged\n",
      loads, kicked, baseline, peak, last, growth, bound, errors);
  return growth <= bound && errors == 0 && loaded >= loads ? 0 : 1;
}
