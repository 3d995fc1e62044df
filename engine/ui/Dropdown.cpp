/*
 * Keeps the options and the chosen index, and builds the popup from new objects each time it
 * opens. A tap leads to Show, which places a blocker and a list of item buttons under the root
 * canvas; an item sets the value and hides the popup, while the blocker only hides it. Changes to
 * the options or value also refresh the caption.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ck {

namespace {

RectTransform& Stretch(GameObject& object, glm::vec2 inset = glm::vec2(0.0f)) {
  RectTransform& rt = RectTransform::Of(object);
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  // Doubled because the inset is taken from both sides: 16 gives -32.
  rt.SetSizeDelta(-2.0f * inset);
  rt.SetAnchoredPosition({0, 0});
  return rt;
}

}  // namespace

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and raises
  // nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // Keeps value_ a valid index, or 0 with no options; RefreshShownValue indexes with it unchecked.
  value_ = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText_.Get())
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The popup hangs under the root canvas, not under this object, so it has to be removed
  // explicitly.
  Hide();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Show();
}

void Dropdown::Show() {
  if (IsExpanded() || options_.empty()) return;
  RectTransform* self = gameObject().GetComponent<RectTransform>();
  Canvas* canvas = self ? self->rootCanvas() : nullptr;
  if (!canvas) return;
  GameObject& root = canvas->gameObject();
  World& world = gameObject().world();

  // The widget's place in the root canvas's units (its pivot, the centre, at the origin).
  const glm::vec2 half = Canvas::ScreenSize() * 0.5f;
  const float scale = canvas->scaleFactor();
  const UiRect onScreen = self->ScreenRect();
  // From pixels to canvas units: on a 1000-pixel-wide screen at scale 2, x = 700 becomes 100.
  const glm::vec2 lo = (onScreen.min() - half) / scale, hi = (onScreen.max() - half) / scale;
  const glm::vec2 canvasHalf = half / scale;
  const int count = static_cast<int>(options_.size());
  float itemHeight = std::max(hi.y - lo.y, 1.0f);
  const float below = lo.y + canvasHalf.y, above = canvasHalf.y - hi.y;
  // When neither side has room, rows shrink until the list fits the whole canvas height: 20 rows
  // of 80 on a height of 1000 become 50 each.
  if (count * itemHeight > std::max(below, above))
    itemHeight = std::min(itemHeight, 2.0f * canvasHalf.y / count);
  const float listHeight = count * itemHeight;
  const bool down = listHeight <= below || below >= above;
  // The list's pivot is its top edge, so opening upwards adds the list height to rest its bottom
  // on the widget.
  float top = down ? lo.y : hi.y + listHeight;
  top = std::clamp(top, -canvasHalf.y + listHeight, canvasHalf.y);

  // Created before the list, so the list is the later sibling and lies on top of it.
  GameObject& blocker = world.CreateObject("Dropdown Blocker", &root.transform());
  Stretch(blocker);
  blocker.AddComponent<Image>().SetColor(Color::Clear());
  blocker.AddComponent<Button>().onClick.Add(*this, [this] { Hide(); });

  GameObject& list = world.CreateObject("Dropdown List", &root.transform());
  RectTransform& listRect = RectTransform::Of(list);
  listRect.SetPivot({0.0f, 1.0f});
  listRect.SetSizeDelta({hi.x - lo.x, listHeight});
  listRect.SetAnchoredPosition({lo.x, top});
  list.AddComponent<Image>().SetColor(listColor_);

  for (int k = 0; k < count; ++k) {
    GameObject& item = world.CreateObject("Item " + std::to_string(k), &list.transform());
    RectTransform& itemRect = RectTransform::Of(item);
    itemRect.SetAnchorMin({0, 1});
    itemRect.SetAnchorMax({1, 1});
    itemRect.SetPivot({0.5f, 1.0f});
    itemRect.SetSizeDelta({0, itemHeight});
    itemRect.SetAnchoredPosition({0, -k * itemHeight});
    item.AddComponent<Image>().SetColor(k == value_ ? selectedItemColor_ : listColor_);
    // k is captured by value, as the handler runs long after the loop has moved on.
    item.AddComponent<Button>().onClick.Add(*this, [this, k] {
      SetValue(k);
      Hide();
    });
    GameObject& label = world.CreateObject("Item Label", &item.transform());
    Stretch(label, {16.0f, 0.0f});
    Text& text = label.AddComponent<Text>();
    text.SetText(options_[static_cast<std::size_t>(k)]);
    text.SetFontSize(std::min(itemFontSize_, itemHeight * 0.7f));
    text.SetColor(itemTextColor_);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetWrap(false);
  }
  popup_ = &list;
  blocker_ = &blocker;
}

void Dropdown::Hide() {
  // Resetting both references makes a second Hide harmless, and objects already being destroyed
  // are not destroyed again.
  for (Ref<GameObject>* part : {&popup_, &blocker_}) {
    if (GameObject* o = part->Get(); o && !o->IsDestroying()) GameObject::Destroy(*o);
    part->Reset();
  }
}

}  // namespace ck
