#include "apps/curvekick/LogFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/support/CurvekickRun.h"
#include "tests/support/TempFolder.h"

namespace ck {
namespace {

// Windowed play keeps the terminal quiet: information lines (the kick velocities) only in the data
// folder's log file, errors there and on standard error.
TEST(LogFileTest, InformationGoesToTheFileAndOnlyErrorsReachTheTerminal) {
  test::TempFolder folder;
  const std::string captured = (folder.path() / "stderr").string();
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  std::FILE* sink = std::fopen(captured.c_str(), "w");
  ASSERT_NE(sink, nullptr);
  dup2(fileno(sink), STDERR_FILENO);
  {
    LogFile log(folder.path() / "data");
    EXPECT_EQ(log.path(), folder.path() / "data" / "curvekick.log");
    Log::Info("(0, 4.92745, 13.538)");
    Log::Error("audio: no sound output; the game plays silently");
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(sink);
  EXPECT_EQ(test::ReadFile(captured), "[error] audio: no sound output; the game plays silently\n");
  EXPECT_EQ(test::ReadFile(folder.path() / "data" / "curvekick.log"),
            "[info] (0, 4.92745, 13.538)\n[error] audio: no sound output; the game plays silently\n");
}

}  // namespace
}  // namespace ck
