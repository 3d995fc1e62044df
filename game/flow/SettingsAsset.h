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
  explicit SettingsRef(T* asset, const char* path) : _asset(asset), path_(path) {}

  /// The asset, or nullptr.
  T* Get() const { return _asset; }
  /// True when the asset is loaded.
  explicit operator bool() const { return _asset != nullptr; }
  /// The asset; throws ck::MissingReferenceError when empty.
  T* operator->() const { return &Checked(); }
  /// The asset; throws ck::MissingReferenceError when empty.
  T& operator*() const { return Checked(); }

 private:
  T& Checked() const {
    if (!_asset) throw ck::MissingReferenceError(std::string("settings asset ") + path_ + " is not loaded");
    return *_asset;
  }
  T* _asset;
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
    if (!_i) {
      _i = ck::Resources::Load<T>(T::kResourcePath);
      if (_i) _i->OnEnable();
    }
    if (!_i) ck::Log::Error(std::string(T::kResourcePath) + " not found");
    return SettingsRef<T>(_i.get(), T::kResourcePath);
  }

  /// Forgets the held asset, so the next access loads it again (tests, a change of asset roots).
  static void Unload() { _i.reset(); }

  /// Runs once after each load.
  void OnEnable() {}

 protected:
  static inline std::shared_ptr<T> _i;
};

}  // namespace curvekick
