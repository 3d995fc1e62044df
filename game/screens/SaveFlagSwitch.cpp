/*
 * Ties one save flag to a button and a picture; Flip changes only the record, and the watch set in
 * Listen then updates the picture.
 */
#include "game/screens/SaveFlagSwitch.h"

#include <utility>

#include "engine/reactive/Watch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/SaveDataManager.h"

namespace curvekick {

void SaveFlagSwitch::TakeWidgets(ck::Ref<ck::Button>& button) {
  image = GetComponent<ck::Image>();
  button = GetComponent<ck::Button>();
}

void SaveFlagSwitch::Listen(ck::Button& button, std::function<void()> onClick) {
  button.onClick.Add(*this, std::move(onClick));
  // The member pointer is captured by value and the record is fetched anew at each check.
  ck::Watch(*this, [flag = flag_] { return SaveData::i().*flag; }).Subscribe([this](const bool&) {
    SetSprite();
  });
}

void SaveFlagSwitch::Flip() {
  SaveData& save = SaveData::i();
  save.*flag_ = !(save.*flag_);
  if (const auto& manager = SaveDataManager::i()) manager->Save();
}

void SaveFlagSwitch::SetSprite() {
  // The flag means "off", so true picks offSprite.
  if (image) image->SetSprite(SaveData::i().*flag_ ? offSprite : onSprite);
}

}  // namespace curvekick
