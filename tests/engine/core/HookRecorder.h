/*
 * Makes the order of engine hooks testable across objects: recorders given the same vector append
 * to it in the order they are called.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ck::test {

/// Appends "<object>.<hook>" to a shared journal for every hook the engine calls.
class HookRecorder : public Component {
 public:
  // The vector is borrowed and used without a null check; it must outlive the component, because
  // OnDestroy still writes to it.
  explicit HookRecorder(std::vector<std::string>* journal) : journal_(journal) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 protected:
  std::vector<std::string>* journal() const { return journal_; }

 private:
  void Note(const char* hook) { journal_->push_back(gameObject().name() + "." + hook); }
  std::vector<std::string>* journal_;
};

}  // namespace ck::test
