#include "engine/platform/DesktopSocialSdk.h"

#include <utility>

#include "engine/platform/EventStream.h"

namespace ck {

DesktopSocialSdk::DesktopSocialSdk(std::string appId) : appId_(std::move(appId)) {}

void DesktopSocialSdk::Init(std::function<void()> onInitComplete) {
  pending_.push_back(std::move(onInitComplete));
}

void DesktopSocialSdk::ActivateApp() { EventStream::Emit("app_activated"); }

void DesktopSocialSdk::OnFrame() {
  if (pending_.empty()) return;
  initialized_ = true;
  // Taken out first: a callback may start another initialisation, which then finishes a frame later.
  std::vector<std::function<void()>> done = std::move(pending_);
  pending_.clear();
  for (auto& callback : done)
    if (callback) callback();
}

}  // namespace ck
