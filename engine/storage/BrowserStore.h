#pragma once

#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"

namespace ck {

/// The persistent key-value store in the browser: the page's local storage, one entry per key under the
/// prefix "curvekick/". Every write goes to local storage at once (the browser keeps it across reloads
/// and restarts), as every write of the SQLite store is its own transaction.
/// When local storage cannot be used (switched off, a private window that refuses it, a full quota),
/// the store logs one error and carries on in memory: the game never stops for it.
class BrowserStore : public KeyValueStore {
 public:
  /// The prefix of every key in local storage.
  static constexpr const char* kPrefix = "curvekick/";

  /// Opens the store, reading what local storage holds under the prefix; always returns a working store.
  static std::unique_ptr<BrowserStore> Open();

  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}  // every write is already in local storage
  /// False once the store has fallen back to memory.
  bool IsPersistent() const override { return persistent_; }

 private:
  BrowserStore() = default;
  /// Logs `what` once, then keeps going in memory only.
  void FallBack(const std::string& what);

  bool persistent_ = true;
  MemoryStore cache_;  // every value, mirrored; the only copy after a fallback
};

}  // namespace ck
