#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ck::test {

/// Records every pointer role it plays into a shared log, as "<name>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
  void OnDrag(const PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Note("end", e); }
  std::vector<PointerEventData> seen;  // copies: the system's record goes with the gesture

 private:
  void Note(const char* what, const PointerEventData& e) {
    log_->push_back(name_ + ":" + what);
    seen.push_back(e);
  }
  std::vector<std::string>* log_;
  std::string name_;
};

/// Plays only the drag roles, like the game's swipe surface.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  DragOnly(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
  void OnDrag(const PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Note("end", e); }
  std::vector<glm::vec2> positions;
  std::vector<const PointerEventData*> records;

 private:
  void Note(const char* what, const PointerEventData& e) {
    log_->push_back(name_ + ":" + what);
    positions.push_back(e.position);
    records.push_back(&e);
  }
  std::vector<std::string>* log_;
  std::string name_;
};

/// An engine with an event system on a 1080 x 1920 screen, and helpers to build canvases.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Log::SetStderr(false);
    Screen::SetSize(1080, 1920);
    events = &engine.AddSubsystem(std::make_unique<EventSystem>());
  }
  ~UiFixture() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  World& world() { return engine.world(); }

  /// A root canvas scaled from 1242 x 2208, matching the width.
  GameObject& MakeCanvas(const std::string& name, int sortOrder = 0) {
    GameObject& o = world().CreateObject(name);
    RectTransform::Of(o);
    o.AddComponent<Canvas>().SetSortOrder(sortOrder);
    o.AddComponent<CanvasScaler>();
    return o;
  }

  /// A child element with an anchored rectangle.
  GameObject& MakeRect(const std::string& name, GameObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                       glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    GameObject& o = world().CreateObject(name, &parent.transform());
    RectTransform& rt = RectTransform::Of(o);
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return o;
  }

  /// Full-screen image under `parent`.
  GameObject& MakeSurface(const std::string& name, GameObject& parent) {
    GameObject& o = MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    o.AddComponent<Image>().SetColor(Color::Clear());
    return o;
  }

  /// A 400 x 150 button anchored at the bottom centre, 100 units up.
  Button& MakeButton(const std::string& name, GameObject& parent) {
    GameObject& o = MakeRect(name, parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {400, 150});
    o.AddComponent<Image>();
    return o.AddComponent<Button>();
  }

  void Tap(glm::vec2 p) {
    events->PushPointer(PointerAction::Down, p);
    events->PushPointer(PointerAction::Up, p);
    events->ProcessQueued();
  }

  /// Down at `from`, `steps` moves in a line to `to`, up at `to`; each step dispatched on its own.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
    events->PushPointer(PointerAction::Down, from);
    events->ProcessQueued();
    for (int i = 1; i <= steps; ++i) {
      events->PushPointer(PointerAction::Move, from + (to - from) * (static_cast<float>(i) / steps));
      events->ProcessQueued();
    }
    events->PushPointer(PointerAction::Up, to);
    events->ProcessQueued();
  }

  Engine engine;
  EventSystem* events = nullptr;
  std::vector<std::string> log;
};

}  // namespace ck::test
