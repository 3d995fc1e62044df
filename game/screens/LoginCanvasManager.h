#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "game/flow/BaseCanvasManager.h"

namespace ck {
class Button;
class ComponentRegistry;
class Image;
class Text;
}  // namespace ck

namespace curvekick {

class CoinGetAnim;

/// The daily login bonus. Once per launch, when the first stage is shown and play has begun, it asks
/// the bonus clock whether 24 hours have passed since the last bonus; if so the screen becomes Login and
/// this canvas opens over play: a wheel of eight coin amounts spins for 8 s to a random one, then the
/// claim and close buttons take the amount and the reward-video button three times it. A coin flies to
/// the coin counter; on landing the coins and the local time are saved, and once the counter has rolled
/// the screen returns to Game.
class LoginCanvasManager : public BaseCanvasManager {
 public:
  ck::Ref<ck::Button> closeButton;        ///< scene-set
  ck::Ref<ck::Button> claimButton;        ///< scene-set
  ck::Ref<ck::Button> rewardVideoButton;  ///< scene-set; triples the amount (no video is played)
  ck::Ref<ck::Image> wheelImage;          ///< the wheel; the amount labels are its children; scene-set
  ck::Template bonusCountTextTemplate;    ///< one amount label, built once per amount; scene-set
  ck::Ref<CoinGetAnim> coinGetAnim;       ///< the flying coin; scene-set
  /// The amounts on the wheel, clockwise from the top; the layout is made for eight; scene-set.
  std::vector<std::int32_t> coinCounts;
  std::vector<ck::Ref<ck::Text>> bonusCountTexts;  ///< the labels, built in OnStart
  std::int32_t coinIndex = 0;                      ///< the amount the current spin chose
  std::int32_t coinRate = 1;                       ///< 1, or 3 after the reward-video button

  /// The wheel spins this long (seconds, game time).
  static constexpr float kSpinSeconds = 8.0f;
  /// After the award, play resumes once the counter has rolled this long (seconds, game time).
  static constexpr float kBackToPlaySeconds = 0.6f;

  /// The instance, set in OnStart.
  static const ck::Ref<LoginCanvasManager>& i() { return _i; }

  void OnStart() override;
  void OnInitialize() override;

  /// The wheel's end angle for amount `index` of `count` (degrees about the screen normal): seven full
  /// turns clockwise beyond index × 360 / count, integer arithmetic as the spin uses it.
  static int SpinEndDegree(int index, int count);
  /// The label of an amount: up to five digits as they are, then 123K, 1.23M, 12.3M, 123M, 1.23B (a
  /// point as the decimal separator; 1000000 gives 1M). A negative amount is written in full.
  static std::string GetOmittedNumber(int num);
  /// `coins` plus `amount` × `rate`, held within the 32-bit range instead of overflowing.
  static std::int32_t AddCoins(std::int32_t coins, std::int32_t amount, std::int32_t rate);

  static void Register(ck::ComponentRegistry& registry);

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void BonusCountTextsGenerator();
  void SetBonusCountTexts();
  void OnClickCloseButton();
  void OnClickRewardVideoButton();
  void GetCoin();
  void Award();
  void RotateAnim(int targetDegree, std::function<void()> onComplete);
  void InteractableButtons(bool interactable);
  void CheckLoginBonus();

  bool stageShown_ = false;    // a stage has been loaded since launch
  bool bonusChecked_ = false;  // the bonus clock has been asked this launch
  static inline ck::Ref<LoginCanvasManager> _i;
};

}  // namespace curvekick
