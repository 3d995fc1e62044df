/*
 * Keeps one SDK for the whole process in a function-local static and builds the desktop one
 * whenever Current finds it empty.
 */
#include "engine/platform/SocialSdk.h"

#include <utility>

#include "engine/platform/DesktopSocialSdk.h"

namespace ck {

namespace {

std::unique_ptr<SocialSdk>& Held() {
  static std::unique_ptr<SocialSdk> sdk;
  return sdk;
}

}  // namespace

SocialSdk& SocialSdk::Current() {
  if (!Held()) Held() = std::make_unique<DesktopSocialSdk>("");
  return *Held();
}

void SocialSdk::Set(std::unique_ptr<SocialSdk> sdk) { Held() = std::move(sdk); }

}  // namespace ck
