#pragma once

#include <memory>
#include <string>

#include "engine/render/GraphicsDevice.h"

namespace ck::test {

/// One hidden OpenGL device shared by a test suite: opened in SetUpTestSuite, closed in TearDownTestSuite.
/// Where the machine has no off-screen context it stays null and skipReason() says why.
class OffscreenDevice {
 public:
  /// Opens a `width` x `height` device; on failure the device stays null.
  void Open(int width, int height) {
    std::string error;
    device_ = GraphicsDevice::Create({.width = width, .height = height, .headless = true}, error);
    if (!device_) skipReason_ = "no off-screen OpenGL 3.3 context: " + error;
  }
  /// Closes the device.
  void Close() { device_.reset(); }

  /// The device, or nullptr.
  GraphicsDevice* get() const { return device_.get(); }
  GraphicsDevice* operator->() const { return device_.get(); }
  explicit operator bool() const { return device_ != nullptr; }
  /// Why Open failed.
  const std::string& skipReason() const { return skipReason_; }

 private:
  std::unique_ptr<GraphicsDevice> device_;
  std::string skipReason_;
};

}  // namespace ck::test
