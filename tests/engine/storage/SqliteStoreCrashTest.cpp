#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <random>
#include <string>

#include "engine/storage/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace ck {
namespace {

// Value number n: "v<n>:" and a filler whose length and letter both depend on n, growing past a
// database page so a torn write would show as a wrong length or a mixed letter.
std::string ValueFor(long n) {
  const std::size_t length = 100 + static_cast<std::size_t>(n * 173 % 30'000);
  std::string value = "v";  // appended: GCC 12 warns of an overlapping copy in "v" + std::to_string(n)
  value += std::to_string(n);
  value += ':';
  value.append(length, static_cast<char>('a' + n % 26));
  return value;
}

// The number of a value written whole by ValueFor, or -1.
long NumberOf(const std::string& value) {
  long n = -1;
  const char* begin = value.data() + 1;
  const char* end = value.data() + value.size();
  if (value.empty() || value[0] != 'v') return -1;
  const auto [rest, ec] = std::from_chars(begin, end, n);
  if (ec != std::errc() || rest == end || *rest != ':') return -1;
  return value == ValueFor(n) ? n : -1;
}

// Writes ValueFor(first), ValueFor(first + 1), ... until killed; tells the parent after the first write.
[[noreturn]] void WriteForever(const std::filesystem::path& dir, long first, int readyPipe) {
  auto store = SqliteStore::Open(dir);
  for (long n = first;; ++n) {
    store->SetString("save", ValueFor(n));
    store->SetString("other", std::to_string(n));
    if (n == first) {
      const char ready = 1;
      if (write(readyPipe, &ready, 1) != 1) _exit(3);
    }
  }
}

TEST(SqliteStoreCrashTest, AKillAtAnyMomentLeavesAValueWrittenWhole) {
  test::TempFolder folder;
  std::mt19937 rng(2024);  // fixed seed: the same kill delays every run
  std::uniform_int_distribution<int> delayMicros(0, 40'000);
  long last = -1;
  for (int round = 0; round < 8; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      WriteForever(folder.path(), last + 1, pipeFds[1]);
    }
    close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(read(pipeFds[0], &ready, 1), 1) << "the writer died before its first write";
    close(pipeFds[0]);
    usleep(static_cast<useconds_t>(delayMicros(rng)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = SqliteStore::Open(folder.path());
    ASSERT_TRUE(store->IsPersistent());
    const auto value = store->GetString("save");
    ASSERT_TRUE(value.has_value());
    const long n = NumberOf(*value);
    ASSERT_GE(n, 0) << "round " << round << ": a torn value of " << value->size() << " bytes";
    EXPECT_GT(n, last) << "round " << round << ": the stored value went back";
    last = n;
  }
}

}  // namespace
}  // namespace ck
