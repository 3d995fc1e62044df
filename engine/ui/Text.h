#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace ck {

class ComponentRegistry;

/// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// A text label drawn with DejaVu Sans (regular or bold) through a baked TrueType atlas. Lines break at
/// '\n' and, when wrap is on, between words that would overflow the rectangle's width; the block is
/// placed by the alignment and may overflow the rectangle. UTF-8; glyphs outside Latin-1 show as '?'.
/// Texts are not raycast targets unless switched on, so labels never swallow taps or drags.
class Text : public Graphic {
 public:
  Text() { raycastTarget_ = false; }
  std::string_view TypeName() const override { return "Text"; }

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  /// Height of a line's em square, canvas units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }
  bool bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool w) { wrap_ = w; }
  /// Multiplier of the font's line height.
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }

  bool outline() const { return outline_; }
  void SetOutline(bool on) { outline_ = on; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color c) { outlineColor_ = c; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float w) { outlineWidth_ = w; }
  bool shadow() const { return shadow_; }
  void SetShadow(bool on) { shadow_ = on; }
  Color shadowColor() const { return shadowColor_; }
  void SetShadowColor(Color c) { shadowColor_ = c; }
  glm::vec2 shadowOffset() const { return shadowOffset_; }
  void SetShadowOffset(glm::vec2 o) { shadowOffset_ = o; }

  /// Width and height of the text laid out on one line per '\n' (no wrapping), canvas units.
  glm::vec2 PreferredSize() const;

  void Populate(const glm::mat4& localToScreen, const UiRect& rect, Color color, Draw2D& out) const override;

 private:
  friend void RegisterUiComponents(ComponentRegistry& registry);
  std::string text_;
  float fontSize_ = 48.0f;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool wrap_ = true;
  float lineSpacing_ = 1.0f;
  bool outline_ = false;
  Color outlineColor_ = Color::Black();
  float outlineWidth_ = 3.0f;  // canvas units
  bool shadow_ = false;
  Color shadowColor_{0, 0, 0, 0.5f};
  glm::vec2 shadowOffset_{4.0f, -4.0f};  // canvas units
};

}  // namespace ck
