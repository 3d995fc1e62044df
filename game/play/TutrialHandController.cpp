/*
 * Builds the hand's looping tween sequences and keeps the current one in `sequence`. Both
 * animations follow the same order: Kill stops and hides the old one, Init resets and shows the
 * hand, then a new sequence is built and stored so that the next Kill can reach it.
 */
#include "game/play/TutrialHandController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace curvekick {

namespace {
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.5f;
}  // namespace

// DragAnim fades the hand to nothing and both animations change its scale, so colour and scale are
// restored before each new start.
void TutrialHandController::Init(const glm::vec3& startPos) {
  if (rectTransform) rectTransform->SetAnchoredPosition({startPos.x, startPos.y});
  if (handImage) {
    handImage->SetColor(ck::Color{1.0f, 1.0f, 1.0f, 1.0f});
    handImage->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  gameObject().SetActive(true);
}

// Also called before any animation has been stored, for instance by TutorialHandManager at stage
// start.
void TutrialHandController::Kill() {
  gameObject().SetActive(false);
  sequence.Kill();
}

void TutrialHandController::TapAnim(const glm::vec3& startPos) {
  Kill();
  Init(startPos);
  ck::Sequence s = ck::Tweens::NewSequence();
  s.SetTarget(*this);
  if (handImage) {
    ck::Transform& hand = handImage->transform();
    // One pulse takes 0.5 seconds down and 0.5 seconds back up.
    s.Append(ck::Tweens::Scale(hand, kPressedScale, kPressSeconds))
        .Append(ck::Tweens::Scale(hand, 1.0f, kPressSeconds));
  }
  s.SetLoops(-1, ck::LoopType::Restart);
  sequence = s;
}

void TutrialHandController::DragAnim(const std::vector<glm::vec3>& path, ck::Ease ease, float duration,
                                     int loops, std::function<void()> OnCompleteLoopes) {
  Kill();
  // Comes after Kill, so an empty path leaves the hand hidden; it also guards path[0] and the
  // begin() + 1 below.
  if (path.empty()) return;
  Init(path[0]);
  ck::Sequence s = ck::Tweens::NewSequence();
  s.SetTarget(*this);
  if (handImage) s.Append(ck::Tweens::Scale(handImage->transform(), kPressedScale, kPressSeconds));
  if (rectTransform) {
    // The pass begins where Init put the hand, path[0]; a path of one point holds it there.
    const std::vector<glm::vec3> rest(path.begin() + 1, path.end());
    if (rest.empty())
      s.AppendInterval(duration);
    else
      s.Append(ck::Tweens::LocalPath(rectTransform->transform(), rest, duration).SetEase(ease));
  }
  if (handImage) {
    // The hand lifts and fades at the same time, so with both references set and a duration of 0.2
    // a pass lasts 0.5 + 0.2 + 0.5 = 1.2 seconds.
    s.Append(ck::Tweens::Scale(handImage->transform(), 1.0f, kPressSeconds))
        .Join(ck::Tweens::Fade(*handImage, 0.0f, kPressSeconds));
  }
  s.SetLoops(loops, ck::LoopType::Restart);
  if (OnCompleteLoopes) s.OnComplete(std::move(OnCompleteLoopes));
  sequence = s;
}

void TutrialHandController::Register(ck::ComponentRegistry& registry) {
  registry.Register<TutrialHandController>("TutrialHandController")
      .Field("handImage", &TutrialHandController::handImage)
      .Field("rectTransform", &TutrialHandController::rectTransform);
}

}  // namespace curvekick
