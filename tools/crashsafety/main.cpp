// crashsafety: SIGKILLs the game at random moments of save-heavy play and checks what a kill leaves.
//   crashsafety KILLS [SEED]
// Each round starts the game (this program, "play" mode) on one data folder; the game plays and, as the
// switches and the bonus do, changes the record (a coin more and the sound switch flipped each time) and
// saves it through SaveDataManager, reporting every save that returned. After a random moment the round
// SIGKILLs it, then checks: the store opens (persistent, not the in-memory fallback), the stored record
// reads, it holds the last reported save or the one after it (no completed save lost), and a launch of
// the game on the folder logs no error. One result line; exit 1 when any round failed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "apps/curvekick/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/SqliteStore.h"
#include "game/flow/SaveData.h"
#include "game/flow/SaveDataManager.h"

namespace {

using curvekick::SaveData;
using curvekick::SaveDataManager;

constexpr double kFrame = 1.0 / 60.0;

ck::Session::Desc Game(const std::string& dataDir) {
  ck::Session::Desc desc;
  desc.assets = CK_SOURCE_ASSETS;
  desc.dataDir = dataDir;
  return desc;
}

// The game on `dataDir`, saving as fast as it can until killed; writes each returned save's coin count.
[[noreturn]] void Play(const std::string& dataDir) {
  ck::Log::SetStderr(false);
  ck::Session session(Game(dataDir));
  session.Launch();
  for (long n = 0;; ++n) {
    SaveData& record = SaveData::i();
    ++record.coinCount;
    record.isOffSE = !record.isOffSE;
    SaveDataManager::i()->Save();
    const std::string line = std::to_string(record.coinCount) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) std::_Exit(3);
    if (n % 4 == 0) session.engine().Frame(kFrame);  // play goes on between the saves
  }
}

struct Round {
  long lastReported = -1;  // coins of the last save that returned before the kill
  bool killed = false;
};

// Starts the game, kills it `delay` after its first save, and reads what it reported.
Round KillOnce(const std::string& self, const std::string& dataDir, std::chrono::microseconds delay) {
  int out[2];
  if (::pipe(out) != 0) std::abort();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execl(self.c_str(), self.c_str(), "play", dataDir.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  // Wait for the first save, then let it run for `delay` more before the kill.
  while (text.find('\n') == std::string::npos) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  std::this_thread::sleep_for(delay);
  Round round;
  round.killed = ::kill(pid, SIGKILL) == 0;
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Only whole lines were reported; a line cut by the kill did not return.
  const auto end = text.rfind('\n');
  if (end != std::string::npos) {
    const auto start = text.rfind('\n', end - 1);
    round.lastReported = std::stol(text.substr(start == std::string::npos ? 0 : start + 1, end));
  }
  return round;
}

// Empty when the folder is as it must be after a kill; else what is wrong.
std::string Check(const std::string& dataDir, long lastReported) {
  {
    auto store = ck::SqliteStore::Open(dataDir);
    if (!store->IsPersistent()) return "the store did not open";
    const auto text = store->GetString("save");
    if (!text) return "no save record";
    SaveData record;
    try {
      ck::FromJsonOverwrite(*text, record);
    } catch (const ck::JsonError& e) {
      return std::string("the record does not read: ") + e.what();
    }
    if (record.coinCount < lastReported || record.coinCount > lastReported + 1)
      return "a completed save was lost: stored coins " + std::to_string(record.coinCount) + ", last save " +
             std::to_string(lastReported);
  }
  int errors = 0;
  const auto sink = ck::Log::AddSink([&](ck::LogLevel level, const std::string&) {
    if (level == ck::LogLevel::Error) ++errors;
  });
  {
    ck::Session session(Game(dataDir));
    session.Launch();
    session.engine().Frame(kFrame);
  }
  ck::Log::RemoveSink(sink);
  return errors == 0 ? "" : "the launch logged " + std::to_string(errors) + " errors";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "play") Play(argv[2]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: crashsafety KILLS [SEED]\n");
    return 2;
  }
  const long kills = std::atol(argv[1]);
  std::mt19937 random(argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1u);
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ck-crashsafety-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ck::Log::SetStderr(false);

  long failed = 0, saves = 0;
  for (long i = 0; i < kills; ++i) {
    const std::chrono::microseconds delay(std::uniform_int_distribution<int>(0, 30000)(random));
    const Round round = KillOnce(self, dir.string(), delay);
    if (!round.killed || round.lastReported < 0) {
      std::fprintf(stderr, "crashsafety: round %ld: the game did not save before the kill\n", i);
      ++failed;
      continue;
    }
    saves = round.lastReported;
    if (const std::string wrong = Check(dir.string(), round.lastReported); !wrong.empty()) {
      std::fprintf(stderr, "crashsafety: round %ld: %s\n", i, wrong.c_str());
      ++failed;
    }
  }
  std::filesystem::remove_all(dir);
  std::printf(
      "crashsafety: %ld kills during saves, %ld rounds failed (store did not open, record did not "
      "read, completed save lost or launch error), %ld saves completed in all\n",
      kills, failed, saves);
  return failed == 0 ? 0 : 1;
}
