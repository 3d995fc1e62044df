#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/SaveData.h"

namespace ck {
class Button;
class Image;
}  // namespace ck

namespace curvekick {

/// What the sound and vibration switches share: an image button that flips one "off" flag of the save
/// record and saves at once, and a picture that follows the flag within a frame, whatever changes it.
class SaveFlagSwitch : public ck::Component {
 public:
  std::string onSprite;      ///< picture while the flag is false (the feature is on); scene-set
  std::string offSprite;     ///< picture while the flag is true (the feature is off); scene-set
  ck::Ref<ck::Image> image;  ///< the image on the same object, fetched at creation

  /// Shows the picture for the current flag.
  void SetSprite();

 protected:
  explicit SaveFlagSwitch(bool SaveData::*flag) : flag_(flag) {}

  /// At creation: the image and `button` from the controller's own object.
  void TakeWidgets(ck::Ref<ck::Button>& button);
  /// Before the first frame: `onClick` on the button's taps, and the watch of the flag.
  void Listen(ck::Button& button, std::function<void()> onClick);
  /// Flips the flag and saves the record.
  void Flip();

  /// Registers the two pictures of controller type T.
  template <class T>
  static ck::TypeBuilder<T>& SpriteFields(ck::TypeBuilder<T>& type) {
    return type.Field("onSprite", &SaveFlagSwitch::onSprite).Field("offSprite", &SaveFlagSwitch::offSprite);
  }

 private:
  bool SaveData::*flag_;
};

}  // namespace curvekick
