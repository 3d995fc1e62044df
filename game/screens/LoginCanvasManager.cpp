#include "game/screens/LoginCanvasManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceClock.h"
#include "engine/reactive/Watch.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/SaveData.h"
#include "game/flow/SaveDataManager.h"
#include "game/flow/Utils.h"
#include "game/flow/Variables.h"
#include "game/screens/CoinGetAnim.h"

namespace curvekick {

namespace {

constexpr float kLabelRadius = 425.0f;  // canvas units from the wheel's centre
constexpr int kFullTurns = 7;

// The first `count` characters of the quotient written with up to 7 significant digits, or all of it
// when it is shorter (1000000 / 1000000 is "1").
std::string Leading(float quotient, std::size_t count) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, quotient, std::chars_format::general, 7);
  const std::string written(text, result.ptr);
  return written.substr(0, std::min(count, written.size()));
}

}  // namespace

void LoginCanvasManager::OnStart() {
  _i = this;
  SetScreenAction(ScreenState::Login);
  gameObject().SetActive(false);
  closeButton->onClick.Add(*this, [this] { OnClickCloseButton(); });
  claimButton->onClick.Add(*this, [this] { OnClickCloseButton(); });
  rewardVideoButton->onClick.Add(*this, [this] { OnClickRewardVideoButton(); });
  BonusCountTextsGenerator();
  SetBonusCountTexts();
  coinGetAnim->OnStart();
  // Once per launch, when the first stage is on screen and play has begun (after the splash), so the
  // wheel opens over play and the launch flow never takes the screen back from it. Watched after the
  // screen watchers, so every one of them has seen Game before the screen becomes Login.
  ck::Watch(*this, [this] {
    return stageShown_ && Variables::screenState == ScreenState::Game;
  }).Subscribe([this](const bool& playing) {
    if (playing && !bonusChecked_) CheckLoginBonus();
  });
}

void LoginCanvasManager::OnInitialize() { stageShown_ = true; }

void LoginCanvasManager::CheckLoginBonus() {
  bonusChecked_ = true;
  try {
    VantorTemplate::Utils::OpenLoginBonus();
  } catch (const std::out_of_range& e) {
    ck::Log::Error(
        std::string("no login bonus this launch: the save record's receivedLoginBonusUserDateTime ") +
        e.what());
  }
}

void LoginCanvasManager::BonusCountTextsGenerator() {
  bonusCountTexts.assign(coinCounts.size(), {});
  ck::Transform& wheel = wheelImage->transform();
  for (std::size_t k = 0; k < coinCounts.size(); ++k) {
    ck::GameObject& label = ck::Instantiate(bonusCountTextTemplate, &wheel);
    label.transform().SetLocalPosition({0, 0, 0});
    bonusCountTexts[k] = label.GetComponent<ck::Text>();
    const float a = static_cast<float>(k) * -45.0f + 90.0f;
    const float phi = static_cast<float>(static_cast<double>(a) * 3.14159265358979323846 / 180.0);
    ck::RectTransform::Of(label).SetAnchoredPosition(
        {std::cos(phi) * kLabelRadius, std::sin(phi) * kLabelRadius});
    label.transform().SetLocalEulerAngles({0, 0, a});
  }
}

void LoginCanvasManager::SetBonusCountTexts() {
  for (std::size_t k = 0; k < bonusCountTexts.size(); ++k)
    if (bonusCountTexts[k]) bonusCountTexts[k]->SetText(GetOmittedNumber(coinCounts[k]));
}

void LoginCanvasManager::OnOpen() {
  gameObject().SetActive(true);
  InteractableButtons(false);
  coinRate = 1;
  const int count = static_cast<int>(coinCounts.size());
  coinIndex = ck::Random::Range(0, count);
  RotateAnim(coinIndex * 360 / std::max(count, 1), [this] { InteractableButtons(true); });
}

void LoginCanvasManager::OnClose() { gameObject().SetActive(false); }

int LoginCanvasManager::SpinEndDegree(int index, int count) { return index * 360 / count - kFullTurns * 360; }

void LoginCanvasManager::RotateAnim(int targetDegree, std::function<void()> onComplete) {
  const glm::vec3 end{0, 0, static_cast<float>(targetDegree - kFullTurns * 360)};
  ck::Transform& wheel = wheelImage->transform();
  // OnKill runs when the spin ends and also when a stage load stops every tween mid-spin: the wheel
  // then jumps to its end, so the chosen amount is at the top and the buttons still come on.
  ck::Tweens::LocalRotate(wheel, end, kSpinSeconds, ck::RotateMode::FastBeyond360)
      .SetEase(ck::Ease::InOutQuart)
      .OnKill([&wheel, end, done = std::move(onComplete)] {
        wheel.SetLocalEulerAngles(end);
        if (done) done();
      });
}

void LoginCanvasManager::InteractableButtons(bool interactable) {
  closeButton->SetInteractable(interactable);
  claimButton->SetInteractable(interactable);
  rewardVideoButton->SetInteractable(interactable);
}

void LoginCanvasManager::OnClickCloseButton() { GetCoin(); }

void LoginCanvasManager::OnClickRewardVideoButton() {
  coinRate = 3;
  GetCoin();
}

void LoginCanvasManager::GetCoin() {
  InteractableButtons(false);
  coinGetAnim->Anim([this] { Award(); });
}

void LoginCanvasManager::Award() {
  SaveData& save = SaveData::i();
  save.receivedLoginBonusUserDateTime =
      VantorTemplate::Utils::DateTimeToUserDateTime(ck::DeviceClock::LocalNow());
  save.coinCount = AddCoins(save.coinCount, coinCounts.at(static_cast<std::size_t>(coinIndex)), coinRate);
  if (const auto& manager = SaveDataManager::i()) manager->Save();
  auto backToPlay = [] {
    if (Variables::screenState == ScreenState::Login) Variables::screenState = ScreenState::Game;
  };
  // Also when a stage load stops the call early: the player is never left on a spent wheel.
  ck::Tweens::DelayedCall(*this, kBackToPlaySeconds, backToPlay).OnKill(backToPlay);
}

std::int32_t LoginCanvasManager::AddCoins(std::int32_t coins, std::int32_t amount, std::int32_t rate) {
  const long long total = static_cast<long long>(coins) + static_cast<long long>(amount) * rate;
  constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
  constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp(total, kMin, kMax));
}

std::string LoginCanvasManager::GetOmittedNumber(int num) {
  const std::string digits = std::to_string(num);
  if (num < 0 || digits.size() <= 5) return digits;
  const float n = static_cast<float>(num);
  switch (digits.size()) {
    case 6:
      return Leading(n / 1000.0f, 3) + "K";
    case 7:
    case 8:
      return Leading(n / 1000000.0f, 4) + "M";
    case 9:
      return Leading(n / 1000000.0f, 3) + "M";
    default:
      return Leading(n / 1000000000.0f, 4) + "B";
  }
}

void LoginCanvasManager::Register(ck::ComponentRegistry& registry) {
  registry.Register<LoginCanvasManager>("LoginCanvasManager")
      .Field("closeButton", &LoginCanvasManager::closeButton)
      .Field("claimButton", &LoginCanvasManager::claimButton)
      .Field("rewardVideoButton", &LoginCanvasManager::rewardVideoButton)
      .Field("wheelImage", &LoginCanvasManager::wheelImage)
      .Field("bonusCountTextTemplate", &LoginCanvasManager::bonusCountTextTemplate)
      .Field("coinGetAnim", &LoginCanvasManager::coinGetAnim)
      .Field("coinCounts", &LoginCanvasManager::coinCounts);
}

}  // namespace curvekick
