/*
 * Looks up the SDK each frame, so a replacement is picked up.
 */
#include "engine/platform/SocialSdkPump.h"

#include "engine/platform/SocialSdk.h"

namespace ck {

void SocialSdkPump::OnInput() { SocialSdk::Current().OnFrame(); }

}  // namespace ck
