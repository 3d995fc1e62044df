#pragma once

namespace ck {

class ComponentRegistry;

/// Registers RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, Text, Button, Toggle, Dropdown and
/// EventTrigger with their scene fields.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace ck
