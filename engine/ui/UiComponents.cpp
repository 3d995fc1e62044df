/*
 * Binds the names used in scene data to the UI components' setters and members. Each Register call
 * yields a builder on which the fields are chained, and two helpers add the fields that graphics
 * and widgets share. A Property goes through a setter and its side effects, while a Field writes
 * the member directly and leaves any follow-up to the component's later calls. The private members
 * are reachable because the component classes name RegisterUiComponents as a friend.
 */
#include "engine/ui/UiComponents.h"

#include "engine/render/Textures.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/detail/Sprites.h"

namespace ck {

namespace {

// Takes the builder by reference and hands it back, so a type's own fields can be chained on after
// the shared ones.
template <class T>
TypeBuilder<T>& GraphicFields(TypeBuilder<T>& b) {
  return b.Property("color", &Graphic::SetColor)
      .Property("alpha", &Graphic::SetAlpha)
      .Property("raycastTarget", &Graphic::SetRaycastTarget);
}

// `target` is Selectable's private target graphic, handed over by the registering friend.
template <class T>
TypeBuilder<T>& SelectableFields(TypeBuilder<T>& b, Ref<Graphic> Selectable::*target) {
  // SetInteractable tries to tint at once. If no target graphic is set yet, RefreshTint returns
  // early and the colour arrives with Awake or the next Update, which also pick up the colours set
  // here.
  return b.Property("interactable", &Selectable::SetInteractable)
      .Field("targetGraphic", target)
      .Property("normalColor", &Selectable::SetNormalColor)
      .Property("pressedColor", &Selectable::SetPressedColor)
      .Property("disabledColor", &Selectable::SetDisabledColor);
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
  // The strings are the spellings scene data uses for a Text's alignment, so renaming one breaks
  // scenes that hold it.
  RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                            {"UpperCenter", TextAnchor::UpperCenter},
                            {"UpperRight", TextAnchor::UpperRight},
                            {"MiddleLeft", TextAnchor::MiddleLeft},
                            {"MiddleCenter", TextAnchor::MiddleCenter},
                            {"MiddleRight", TextAnchor::MiddleRight},
                            {"LowerLeft", TextAnchor::LowerLeft},
                            {"LowerCenter", TextAnchor::LowerCenter},
                            {"LowerRight", TextAnchor::LowerRight}});

  // anchoredPosition is written straight to its member, leaving synced_ and lastWritten_
  // untouched, so the first layout still takes it over the Transform's position.
  registry.Register<RectTransform>("RectTransform")
      .Property("anchorMin", &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::SetPivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Property("sizeDelta", &RectTransform::SetSizeDelta);
  registry.Register<Canvas>("Canvas").Property("sortOrder", &Canvas::SetSortOrder);
  registry.Register<CanvasScaler>("CanvasScaler")
      .Property("referenceResolution", &CanvasScaler::SetReferenceResolution)
      .Property("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight);
  registry.Register<CanvasGroup>("CanvasGroup")
      .Property("alpha", &CanvasGroup::SetAlpha)
      .Property("interactable", &CanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
      .Property("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);

  auto image = registry.Register<Image>("Image");
  GraphicFields(image)
      .Custom("sprite",
              [](Image& i, const nlohmann::json& v, ReadContext& ctx) {
                // A generated shape by name, else a texture.
                const std::string name = ReadAs<std::string>(v, ctx);
                // Shape names are tried first, so a texture with the same name as a shape cannot
                // be reached from here.
                i.SetSprite(Sprites::Shape(name) ? name : Textures::ReadName(v, ctx));
              })
      .Property("cornerRadius", &Image::SetCornerRadius)
      .Property("fillAmount", &Image::SetFillAmount);

  auto text = registry.Register<Text>("Text");
  // Text's constructor turns raycastTarget off, so a label that should catch the pointer has to
  // set that field.
  GraphicFields(text)
      .Property("text", &Text::SetText)
      .Property("fontSize", &Text::SetFontSize)
      .Property("bold", &Text::SetBold)
      .Property("alignment", &Text::SetAlignment)
      .Property("wrap", &Text::SetWrap)
      .Property("lineSpacing", &Text::SetLineSpacing)
      .Property("outline", &Text::SetOutline)
      .Property("outlineColor", &Text::SetOutlineColor)
      .Property("outlineWidth", &Text::SetOutlineWidth)
      .Property("shadow", &Text::SetShadow)
      .Property("shadowColor", &Text::SetShadowColor)
      .Property("shadowOffset", &Text::SetShadowOffset);

  auto button = registry.Register<Button>("Button");
  SelectableFields(button, &Selectable::targetGraphic_);

  auto toggle = registry.Register<Toggle>("Toggle");
  // Storing isOn directly raises no onValueChanged and does not touch the graphic, so the two
  // fields can be read in either order; Toggle::Awake brings the graphic in line.
  SelectableFields(toggle, &Selectable::targetGraphic_)
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic_);

  auto dropdown = registry.Register<Dropdown>("Dropdown");
  // These also bypass any setter, so reading value does not depend on options having been read
  // before it.
  SelectableFields(dropdown, &Selectable::targetGraphic_)
      .Field("options", &Dropdown::options_)
      .Field("value", &Dropdown::value_)
      .Field("captionText", &Dropdown::captionText_)
      .Field("itemFontSize", &Dropdown::itemFontSize_)
      .Field("listColor", &Dropdown::listColor_)
      .Field("itemTextColor", &Dropdown::itemTextColor_)
      .Field("selectedItemColor", &Dropdown::selectedItemColor_);

  // Entries carry listeners, which only code can give; scene files add the component bare.
  registry.Register<EventTrigger>("EventTrigger");
}

}  // namespace ck
