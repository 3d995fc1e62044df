#pragma once

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace curvekick {

/// What a settings accessor returns: the loaded asset or nothing. Following an empty one throws
/// ck::MissingReferenceError (the missing asset itself has been logged by the accessor).
template <class T>
class SettingsRef {
 public:
  /// `path` names the asset in the error of an empty reference.
  explicit SettingsRef(T* asset, const char* path) : asset_(asset), path_(path) {}

  /// The asset, or nullptr.
  T* Get() const { return asset_; }
  /// True when the asset is loaded.
  explicit operator bool() const { return asset_ != nullptr; }
  /// The asset; throws ck::MissingReferenceError when empty.
  T* operator->() const { return &Checked(); }
  /// The asset; throws ck::MissingReferenceError when empty.
  T& operator*() const { return Checked(); }

 private:
  T& Checked() const {
    if (!asset_) throw ck::MissingReferenceError(std::string("settings asset ") + path_ + " is not loaded");
    return *asset_;
  }
  T* asset_;
  const char* path_;
};

/// Base of the settings assets: data files under Resources/ loaded by their resource path on first use
/// and held for the whole process. `T` names its path in `kResourcePath` ("VantorAssets/<class name>")
/// and may react to the load in OnEnable().
template <class T>
class SettingsAsset {
 public:
  /// The asset, loading it when none is held; an asset that cannot be loaded logs "<path> not found" at
  /// error level, on this and every later access, and the result is empty. Never throws.
  static SettingsRef<T> i() {
    if (!i_) {
      i_ = ck::Resources::Load<T>(T::kResourcePath);
      if (i_) i_->OnEnable();
    }
    if (!i_) ck::Log::Error(std::string(T::kResourcePath) + " not found");
    return SettingsRef<T>(i_.get(), T::kResourcePath);
  }

  /// Forgets the held asset, so the next access loads it again (tests, a change of asset roots).
  static void Unload() { i_.reset(); }

  /// Runs once after each load.
  void OnEnable() {}

 protected:
  static inline std::shared_ptr<T> i_;
};

}  // namespace curvekick
