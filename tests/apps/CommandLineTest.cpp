/*
 * Checks how a list of arguments becomes a CommandLine value by calling CommandLine::Parse
 * directly, so no program is started. Good lists are checked field by field on the returned value.
 * Bad lists must end in a UsageError whose text names the option at fault, and these run from one
 * table of arguments and message parts.
 */
#include "apps/curvekick/CommandLine.h"

#include <gtest/gtest.h>

#include "apps/curvekick/UsageError.h"

namespace ck {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  const CommandLine cl = CommandLine::Parse({"--headless", "--screen", "1080x2340", "--assets", "a",
                                             "--data-dir", "d", "--seed", "7", "--scenario", "s.json",
                                             "--events", "-", "--seconds", "2.5", "--screenshot", "out.png"});
  EXPECT_EQ(cl.command, CommandLine::Command::Play);
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.screenWidth, 1080);
  EXPECT_EQ(cl.screenHeight, 2340);
  EXPECT_EQ(cl.assets, "a");
  EXPECT_EQ(cl.dataDir, "d");
  EXPECT_EQ(cl.seed, 7u);
  EXPECT_EQ(cl.scenario, "s.json");
  EXPECT_EQ(cl.events, "-");
  EXPECT_EQ(cl.seconds, 2.5);
  EXPECT_EQ(cl.screenshot, "out.png");
  // Both options are accepted here without --headless, unlike --scenario and --screenshot, which
  // the table below expects to be refused on their own.
  EXPECT_EQ(CommandLine::Parse({"--stage", "3"}).stage, 3);
  EXPECT_EQ(CommandLine::Parse({"--now", "2026-12-22T09:00:00"}).now, (LocalDateTime{2026, 12, 22, 9, 0, 0}));

  const CommandLine check = CommandLine::Parse({"check-scenes", "--assets", "x"});
  EXPECT_EQ(check.command, CommandLine::Command::CheckScenes);
  EXPECT_EQ(check.assets, "x");
  EXPECT_FALSE(CommandLine::Parse({}).headless);
}

TEST(CommandLineTest, BadInputNamesTheProblem) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // A message is only the fragment that must appear in the error, so the rest of the wording may
  // change. The seed 99999999999 is above 4294967295, the largest 32-bit unsigned number, and has
  // to be an error instead of wrapping round.
  const Case cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"--headless", "--seed"}, "--seed needs a value"},
      {{"--headless", "--seed", "-1"}, "--seed expects"},
      {{"--headless", "--seed", "99999999999"}, "--seed expects"},
      {{"--headless", "--screen", "1080"}, "--screen expects WIDTHxHEIGHT"},
      {{"--headless", "--screen", "0x100"}, "--screen expects"},
      {{"--headless", "--seconds", "soon"}, "--seconds expects"},
      {{"--headless", "--seconds", "-3"}, "--seconds expects"},
      {{"--headless", "--stage", "0"}, "--stage expects a stage number from 1"},
      {{"--headless", "--stage", "two"}, "--stage expects"},
      {{"--headless", "--stage"}, "--stage needs a value"},
      {{"--headless", "--now", "2026-02-30T09:00:00"}, "--now expects a local date and time"},
      {{"--headless", "--now", "tomorrow"}, "--now expects"},
      {{"--scenario", "s.json"}, "--scenario needs --headless"},
      {{"--screenshot", "a.png"}, "--screenshot needs --headless"},
      {{"check-scenes", "--headless"}, "check-scenes takes only --assets"},
      {{"--headless", "check-scenes"}, "unknown option check-scenes"},
  };
  for (const Case& c : cases) {
    try {
      CommandLine::Parse(c.args);
      // Reached only if Parse accepted the bad list. ADD_FAILURE does not end the test, so the
      // remaining cases still run; args[0] needs each case to hold at least one argument.
      ADD_FAILURE() << "accepted: " << c.args[0];
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ck
