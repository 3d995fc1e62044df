/*
 * Checks how drag and pointer events travel from the component that receives them to the code that
 * acts on them. One half gives a swipe surface a list of objects and calls its drag methods
 * directly; the receivers write into a journal owned by the test, so its order shows who was
 * reached and when. The other half lets a controller take over an event trigger's entries and then
 * assigns its actions. The tests that wire objects together do so between BeginBuild and EndBuild,
 * and raise events after that.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "game/play/EventTriggerController.h"
#include "game/play/SwipeInput.h"

namespace curvekick::test {
namespace {

using ::testing::ElementsAre;

/// Logs which roles it received, and the record's address, into a shared journal.
class EndOnly : public ck::Component, public ck::IEndDragHandler {
 public:
  explicit EndOnly(std::vector<std::string>* j) : journal(j) {}
  void OnEndDrag(const ck::PointerEventData&) override { journal->push_back(gameObject().name() + ".end"); }
  std::vector<std::string>* journal;
};

// Takes all three drag roles where EndOnly takes one, so the journal shows that an object is sent
// just the events it has a handler for.
class AllRoles : public ck::Component,
                 public ck::IBeginDragHandler,
                 public ck::IDragHandler,
                 public ck::IEndDragHandler {
 public:
  AllRoles(std::vector<std::string>* j, std::vector<const ck::PointerEventData*>* r)
      : journal(j), records(r) {}
  void OnBeginDrag(const ck::PointerEventData& e) override { Note("begin", e); }
  void OnDrag(const ck::PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(const ck::PointerEventData& e) override { Note("end", e); }
  void Note(const char* what, const ck::PointerEventData& e) {
    journal->push_back(gameObject().name() + "." + what);
    // Keeps the address and not a copy, so the test can tell whether the very same record was
    // passed on. The addresses are compared, not read through.
    records->push_back(&e);
  }
  std::vector<std::string>* journal;
  std::vector<const ck::PointerEventData*>* records;
};

TEST(SwipeInput, ForwardsEachRoleInListOrderWithTheSameRecord) {
  std::vector<std::string> journal;
  std::vector<const ck::PointerEventData*> records;
  ck::Engine engine;
  ck::World& w = engine.world();
  ck::GameObject& a = w.CreateObject("A");
  a.AddComponent<AllRoles>(&journal, &records);
  a.AddComponent<AllRoles>(&journal, &records);  // a second receiver on one object is not reached
  ck::GameObject& b = w.CreateObject("B");
  b.AddComponent<EndOnly>(&journal);
  ck::GameObject& none = w.CreateObject("None");

  w.BeginBuild();
  auto& swipe = w.CreateObject("Surface").AddComponent<SwipeInput>();
  // B stands before A though it was created later, so B.end ahead of A.end proves list order and
  // not creation order. None has no receiver and must be passed over without stopping the walk to
  // A.
  swipe.ObjectsUsingSwipe = {ck::Ref<ck::GameObject>(b), ck::Ref<ck::GameObject>(none),
                             ck::Ref<ck::GameObject>(a)};
  w.EndBuild();

  ck::PointerEventData e;
  swipe.OnBeginDrag(e);
  swipe.OnDrag(e);
  swipe.OnEndDrag(e);
  EXPECT_THAT(journal, ElementsAre("A.begin", "A.drag", "B.end", "A.end"));
  for (const auto* r : records) EXPECT_EQ(r, &e);

  // Objects added later are never reached; a receiver destroyed later is skipped, not called.
  ck::GameObject::Destroy(a);
  engine.Frame(1.0 / 60);
  journal.clear();
  swipe.OnEndDrag(e);
  EXPECT_THAT(journal, ElementsAre("B.end"));
}

// Has no expectations: it passes if the three calls return with nothing to forward to.
TEST(SwipeInput, EmptyListMakesDragsNoOps) {
  ck::Engine engine;
  auto& swipe = engine.world().CreateObject("Surface").AddComponent<SwipeInput>();
  ck::PointerEventData e;
  swipe.OnBeginDrag(e);
  swipe.OnDrag(e);
  swipe.OnEndDrag(e);
}

TEST(EventTriggerController, ReplacesAuthoredEntriesWithThreeLateBoundActions) {
  ck::Engine engine;
  ck::World& w = engine.world();
  std::vector<std::string> calls;
  w.BeginBuild();
  ck::GameObject& o = w.CreateObject("Button");
  auto& trigger = o.AddComponent<ck::EventTrigger>();
  trigger.AddEntry(ck::EventTriggerType::PointerDown,
                   [&](const ck::PointerEventData&) { calls.push_back("editor"); });
  auto& controller = o.AddComponent<EventTriggerController>();
  w.EndBuild();

  ASSERT_EQ(controller.eventTrigger(), &trigger);
  ASSERT_EQ(trigger.triggers.size(), 3u);
  EXPECT_EQ(trigger.triggers[0].eventID, ck::EventTriggerType::PointerDown);
  EXPECT_EQ(trigger.triggers[1].eventID, ck::EventTriggerType::PointerUp);
  EXPECT_EQ(trigger.triggers[2].eventID, ck::EventTriggerType::Drag);

  ck::PointerEventData e;
  trigger.OnPointerDown(e);  // the default actions do nothing
  // Assigned after the trigger's entries were built and yet reached by them, so an entry has to
  // look up its action when it fires. If the "editor" entry had survived, the presses would have
  // put it in the journal too.
  controller.OnPointerDown = [&] { calls.push_back("down"); };
  controller.OnPointerUp = [&] { calls.push_back("up"); };
  controller.OnDrag = [&] { calls.push_back("drag"); };
  trigger.OnPointerDown(e);
  trigger.OnDrag(e);
  trigger.OnPointerUp(e);
  EXPECT_THAT(calls, ElementsAre("down", "drag", "up"));
}

}  // namespace
}  // namespace curvekick::test
