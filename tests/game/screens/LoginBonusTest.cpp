// The login bonus: the labels, the saturating award, the wheel's end angle, and runs of the real launch
// scene with a bonus due (claim, close, triple), not due, and a record whose time is not a date.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/LoginCanvasManager.h"
#include "tests/support/FlowHarness.h"

namespace curvekick {
namespace {

using testing::FlowRun;

constexpr const char* kLogin = "UIManager/Canvases/LoginCanvas";
constexpr const char* kCounter = "UIManager/Canvases/CoinCanvas/CoinBar/CoinCountText";
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const ck::LocalDateTime kNow{2026, 12, 22, 9, 0, 0};

TEST(LoginBonusTest, AmountLabelsShortenLargeAmounts) {
  const std::vector<std::pair<int, std::string>> cases{
      {0, "0"},           {99999, "99999"},    {100000, "100K"},    {123456, "123K"},
      {999999, "999K"},   {1000000, "1M"},     {1234567, "1.23M"},  {1500000, "1.5M"},
      {9999999, "9.99M"}, {12345678, "12.3M"}, {123456789, "123M"}, {1234567890, "1.23B"},
      {2000000000, "2B"}, {kMax, "2.14B"}};
  for (const auto& [num, text] : cases) EXPECT_EQ(LoginCanvasManager::GetOmittedNumber(num), text) << num;
}

TEST(LoginBonusTest, AwardsSaturateAtTheLargestCount) {
  EXPECT_EQ(LoginCanvasManager::AddCoins(5, 100, 1), 105);
  EXPECT_EQ(LoginCanvasManager::AddCoins(5, 100, 3), 305);
  EXPECT_EQ(LoginCanvasManager::AddCoins(kMax - 200, 100, 3), kMax);
  EXPECT_EQ(LoginCanvasManager::AddCoins(kMax, 2000, 3), kMax);
}

TEST(LoginBonusTest, WheelEndAngleBringsEachAmountToTheTop) {
  for (int index = 0; index < 8; ++index)
    EXPECT_EQ(LoginCanvasManager::SpinEndDegree(index, 8), index * 45 - 2520);
  EXPECT_EQ(LoginCanvasManager::SpinEndDegree(3, 8), -2385);
}

// A record whose last bonus was `hoursAgo` hours before kNow, with `coins` coins.
std::string Record(int coins, int hoursAgo) {
  const ck::LocalDateTime last =
      ck::DeviceClock::FromSeconds(ck::DeviceClock::ToSeconds(kNow) - hoursAgo * 3600LL);
  return nlohmann::json{{"coinCount", coins},
                        {"receivedLoginBonusUserDateTime",
                         {{"year", last.year},
                          {"month", last.month},
                          {"day", last.day},
                          {"hour", last.hour},
                          {"minute", last.minute},
                          {"second", last.second}}}}
      .dump();
}

FlowRun::Options Launch(const std::string& record, bool splash = true) {
  FlowRun::Options o = FlowRun::Opts(splash, 2);
  o.data = {{"save", record}};
  o.now = kNow;
  return o;
}

ck::Button& ButtonOf(FlowRun& run, const std::string& name) {
  return *run.Object(std::string(kLogin) + "/" + name).GetComponent<ck::Button>();
}

std::string CounterText(FlowRun& run) { return run.Object(kCounter).GetComponent<ck::Text>()->text(); }

TEST(LoginBonusTest, ADueBonusOpensOverPlayAndTheWheelStopsWithTheChosenAmountAtTheTop) {
  FlowRun run(Launch(Record(5, 24)));
  run.Wait(0.6);
  EXPECT_EQ(CounterText(run), "5");  // the counter has rolled up from 0
  ASSERT_TRUE(run.WaitUntil([] { return Variables::screenState == ScreenState::Login; }, 5));
  run.Frame();
  // Play began before the wheel: the launch flow has nothing left to take the screen back with.
  EXPECT_EQ(run.ScreenChanges(), (std::vector<std::string>{"Game>Splash", "Splash>Game", "Game>Login"}));
  ASSERT_TRUE(run.ActiveSelf(kLogin));

  LoginCanvasManager& login = *run.Object(kLogin).GetComponent<LoginCanvasManager>();
  ASSERT_EQ(login.bonusCountTexts.size(), 8u);
  EXPECT_EQ(login.bonusCountTexts[5]->text(), "1000");
  run.Wait(4);
  EXPECT_FALSE(ButtonOf(run, "ClaimButton").interactable());
  ButtonOf(run, "ClaimButton").Press();  // ignored during the spin
  ButtonOf(run, "RewardVideoButton").Press();
  run.Wait(4.2);
  EXPECT_TRUE(ButtonOf(run, "ClaimButton").interactable());
  EXPECT_TRUE(run.EventsOf("save").size() == 1u) << "only the launch's own save";

  const float z = run.Object(std::string(kLogin) + "/Wheel").transform().localEulerAngles().z;
  const int expected = ((LoginCanvasManager::SpinEndDegree(login.coinIndex, 8) % 360) + 360) % 360;
  EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), static_cast<float>(expected), 0.01f);
  // The chosen label stands highest on the screen.
  int top = -1;
  float topY = -1e9f;
  for (int k = 0; k < 8; ++k) {
    const float y = login.bonusCountTexts[k]->GetComponent<ck::RectTransform>()->ScreenRect().center().y;
    if (y > topY) topY = y, top = k;
  }
  EXPECT_EQ(top, login.coinIndex);
}

TEST(LoginBonusTest, ClaimCloseAndTripleSaveOnceWithTheLocalTimeThenPlayGoesOn) {
  struct Case {
    const char* button;
    std::int32_t coins;
    int rate;
  };
  for (const Case& c : {Case{"ClaimButton", 5, 1}, Case{"CloseButton", 5, 1}, Case{"RewardVideoButton", 5, 3},
                        Case{"RewardVideoButton", kMax - 10, 3}}) {
    SCOPED_TRACE(c.button);
    FlowRun run(Launch(Record(c.coins, 30), false));
    ASSERT_TRUE(run.WaitUntil([] { return Variables::screenState == ScreenState::Login; }, 2));
    run.Wait(LoginCanvasManager::kSpinSeconds + 0.2);
    LoginCanvasManager& login = *run.Object(kLogin).GetComponent<LoginCanvasManager>();
    const std::int32_t amount = login.coinCounts[static_cast<std::size_t>(login.coinIndex)];
    run.ClearEvents();
    ButtonOf(run, c.button).Press();
    ButtonOf(run, c.button).Press();  // a second tap during the flight does nothing
    run.Wait(0.9);
    EXPECT_TRUE(run.EventsOf("save").empty()) << "saved before the coin landed";
    const ck::LocalDateTime landed = ck::DeviceClock::LocalNow();
    ASSERT_TRUE(run.WaitUntil([] { return Variables::screenState == ScreenState::Game; }, 2));
    run.Wait(0.1);

    const auto saves = run.EventsOf("save");
    ASSERT_EQ(saves.size(), 1u);
    const nlohmann::json saved = nlohmann::json::parse(saves[0]["json"].get<std::string>());
    const std::int32_t total = LoginCanvasManager::AddCoins(c.coins, amount, c.rate);
    EXPECT_EQ(saved["coinCount"], total);
    EXPECT_GE(total, c.coins);
    const ck::LocalDateTime at{
        saved["receivedLoginBonusUserDateTime"]["year"],   saved["receivedLoginBonusUserDateTime"]["month"],
        saved["receivedLoginBonusUserDateTime"]["day"],    saved["receivedLoginBonusUserDateTime"]["hour"],
        saved["receivedLoginBonusUserDateTime"]["minute"], saved["receivedLoginBonusUserDateTime"]["second"]};
    EXPECT_LE(std::abs(ck::DeviceClock::ToSeconds(at) - ck::DeviceClock::ToSeconds(landed)), 1);
    EXPECT_EQ(CounterText(run), std::to_string(total));
    EXPECT_FALSE(run.ActiveSelf(kLogin));
    // The button's tap at once, the coin's sound as it lands.
    std::vector<int> sounds;
    for (const auto& e : run.EventsOf("sound")) sounds.push_back(e["index"]);
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds.front(), 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 4), 1);

    // Once per launch: a reload does not ask again.
    StageTransManager::i().ReLoadStage();
    run.Wait(0.5);
    EXPECT_EQ(Variables::screenState, ScreenState::Game);
  }
}

TEST(LoginBonusTest, AStageLoadDuringTheCoinFlightStillAwardsOnce) {
  FlowRun run(Launch(Record(5, 30), false));
  ASSERT_TRUE(run.WaitUntil([] { return Variables::screenState == ScreenState::Login; }, 2));
  run.Wait(LoginCanvasManager::kSpinSeconds + 0.2);
  LoginCanvasManager& login = *run.Object(kLogin).GetComponent<LoginCanvasManager>();
  const std::int32_t amount = login.coinCounts[static_cast<std::size_t>(login.coinIndex)];
  run.ClearEvents();
  ButtonOf(run, "ClaimButton").Press();
  run.Wait(0.3);
  StageTransManager::i().ReLoadStage();  // stops every tween, the flight's too
  run.Wait(1.0);
  ASSERT_EQ(run.EventsOf("save").size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(run.EventsOf("save")[0]["json"].get<std::string>())["coinCount"],
            5 + amount);
  EXPECT_EQ(Variables::screenState, ScreenState::Game);
  EXPECT_FALSE(run.ActiveSelf(kLogin));
  for (const auto& e : run.EventsOf("sound"))
    EXPECT_NE(e["index"], 4) << "no coin sound for a flight cut short";
}

TEST(LoginBonusTest, TheCounterRollsUpAndAStageLoadMidRollShowsTheTotal) {
  // With the splash, as the game launches: without it the launch asks for the stage load in the very
  // frame the roll starts, and nothing started while a load is pending outlives it (the roll would end
  // at once, showing the total).
  FlowRun::Options o = FlowRun::Opts(true);
  o.data = {{"save", R"({"coinCount":400})"}};
  FlowRun run(o);
  run.Wait(0.25);
  const int halfway = std::stoi(CounterText(run));
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 400);
  StageTransManager::i().ReLoadStage();  // stops every tween, the roll's too
  run.Frame();
  EXPECT_EQ(CounterText(run), "400");
}

TEST(LoginBonusTest, NoWheelWithinTwentyFourHoursOrForARecordWithoutADate) {
  {
    FlowRun run(Launch(Record(5, 23)));
    run.Wait(4);
    EXPECT_EQ(run.ScreenChanges(), (std::vector<std::string>{"Game>Splash", "Splash>Game"}));
    EXPECT_TRUE(run.LogMessages("error").empty());
  }
  {
    // Never taken (all zero) is not a date: no wheel, and one error that says why.
    FlowRun run(Launch(R"({"coinCount":5,"receivedLoginBonusUserDateTime":{"year":0,"month":0,"day":0,
                           "hour":0,"minute":0,"second":0}})",
                       false));
    run.Wait(1);
    EXPECT_TRUE(run.ScreenChanges().empty());
    const auto errors = run.LogMessages("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("receivedLoginBonusUserDateTime 0000-00-00 00:00:00 is not a valid date"),
              std::string::npos)
        << errors[0];
  }
}

}  // namespace
}  // namespace curvekick
