#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ck {

/// A persistent map of string keys to string values (the player's saved state).
/// Writes take effect at once; Save() makes sure everything written so far is on disk.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  /// The value stored under `key`, or nothing when the key is absent.
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  /// Stores `value` under `key`, replacing any previous value.
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  /// True when a value is stored under `key`.
  virtual bool HasKey(std::string_view key) const = 0;
  /// Removes the value stored under `key`, if any.
  virtual void DeleteKey(std::string_view key) = 0;
  /// Removes every key.
  virtual void DeleteAll() = 0;
  /// Flushes every write so far to persistent storage (a no-op for stores that keep nothing).
  virtual void Save() = 0;
  /// True when the values outlive the process.
  virtual bool IsPersistent() const = 0;
};

}  // namespace ck
