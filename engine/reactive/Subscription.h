#pragma once

#include <memory>

namespace ck {

/// Handle to a running subscription. It ends when its owner object is destroyed or when Dispose() is
/// called; dropping the handle does not end it.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}

  /// Ends the subscription: its watcher polls no more and its function is never called again.
  void Dispose() {
    if (alive_) *alive_ = false;
  }
  /// Still running (not disposed, owner not destroyed).
  bool IsActive() const { return alive_ && *alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace ck
