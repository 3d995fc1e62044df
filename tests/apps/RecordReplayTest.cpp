// A windowed run recorded with --record replays headless to the same kicks and the same result. The
// window opens on SDL's offscreen driver and the finger is a real SDL mouse drag pushed into its queue.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/curvekick/App.h"
#include "tests/support/CurvekickRun.h"
#include "tests/support/NoLoginBonus.h"
#include "tests/support/TempFolder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kWidth = 270, kHeight = 480;  // a small window; stage 1's ball sits near (135, 146)

void PushMouse(Uint32 type, int x, int y, Uint32 window) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.windowID = window;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

/// Waits until the window's event stream has a line containing `text`; false after `seconds`.
bool WaitForEvent(const fs::path& events, const std::string& text, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (test::ReadFile(events).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

/// The player: once the stage shows (the window's own event stream says so, however slow the machine),
/// one sideways drag (window coordinates, y down); the window closes once the ball has scored, or after a
/// while.
void Player(const fs::path& events) {
  using namespace std::chrono_literals;
  const bool playing = WaitForEvent(events, R"("from":"Splash","to":"Game")", 60);
  const Uint32 window = SDL_GetWindowFromID(1) ? 1 : 0;
  if (playing) {
    std::this_thread::sleep_for(500ms);
    PushMouse(SDL_MOUSEBUTTONDOWN, 135, kHeight - 146, window);
    for (int step = 1; step <= 12; ++step) {
      std::this_thread::sleep_for(30ms);
      PushMouse(SDL_MOUSEMOTION, 135 + step * 4, kHeight - 146 - step, window);
    }
    PushMouse(SDL_MOUSEBUTTONUP, 183, kHeight - 158, window);
    WaitForEvent(events, R"("type":"goal")", 30);
    std::this_thread::sleep_for(300ms);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

/// Plays in a window in a child process (its GL driver's threads and exit are its own), recording.
int PlayRecorded(const fs::path& dir) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("CK_ALLOW_OFFSCREEN_WINDOW", "1", 1);
    std::thread player(Player, dir / "window.jsonl");
    std::ostringstream out, err;
    const int status =
        App::Main({"--record", (dir / "recorded.json").string(), "--events", (dir / "window.jsonl").string(),
                   "--screen", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir",
                   (dir / "data").string(), "--assets", CK_STAGE_ASSETS, "--now", test::kNoLoginBonusNow},
                  out, err);
    player.join();
    if (status != 0) std::fputs(err.str().c_str(), stderr);
    std::fflush(nullptr);
    _exit(status);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::vector<json> Lines(const std::string& text) {
  std::vector<json> events;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] == '{') events.push_back(json::parse(line));
  return events;
}

/// What must match between the window and the replay: every kick's velocity and frame, the goal and
/// lose events, the scene loads and how the run ended.
std::vector<json> PlayEvents(const std::vector<json>& events) {
  std::vector<json> kept;
  for (json e : events) {
    const std::string type = e["type"];
    if (type != "kick" && type != "goal" && type != "lose" && type != "scene_loaded" && type != "end")
      continue;
    e.erase("t");
    kept.push_back(e);
  }
  return kept;
}

TEST(RecordReplayTest, AWindowedDragReplaysHeadlessToTheSameKicksAndResult) {
  test::TempFolder folder;
  ASSERT_EQ(PlayRecorded(folder.path()), 0);
  const std::vector<json> window = PlayEvents(Lines(test::ReadFile(folder.path() / "window.jsonl")));
  const json recorded = json::parse(test::ReadFile(folder.path() / "recorded.json"));
  EXPECT_EQ(recorded["screen"], json::array({kWidth, kHeight}));
  EXPECT_TRUE(recorded["seed"].is_number_unsigned());
  EXPECT_EQ(recorded["steps"][0]["pointer"]["phase"], "down");

  const test::CurvekickRun replay =
      test::RunCurvekick(CK_CURVEKICK_BINARY,
                         {"--headless", "--assets", CK_STAGE_ASSETS, "--scenario",
                          (folder.path() / "recorded.json").string(), "--events", "-"},
                         folder.path());
  EXPECT_EQ(replay.status, 0) << replay.out << replay.err;
  const std::vector<json> replayed = PlayEvents(replay.events);
  int kicks = 0;
  for (const json& e : window) kicks += e["type"] == "kick" ? 1 : 0;
  EXPECT_EQ(kicks, 1) << "the drag kicked once in the window";
  EXPECT_EQ(replayed, window);
}

// A recording that cannot be written is bad input before any window opens.
TEST(RecordReplayTest, AnUnwritableRecordingIsBadInput) {
  std::ostringstream out, err;
  EXPECT_EQ(App::Main({"--record", "/nonexistent-folder/r.json"}, out, err), 2);
  EXPECT_NE(err.str().find("/nonexistent-folder/r.json"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace ck
