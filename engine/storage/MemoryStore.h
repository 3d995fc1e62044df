#pragma once

#include <map>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace ck {

/// A key-value store that lives only as long as the process: for tests, headless runs, and as the
/// fallback when the persistent store cannot be opened.
class MemoryStore : public KeyValueStore {
 public:
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}
  bool IsPersistent() const override { return false; }

  /// Every key and value, in key order.
  const std::map<std::string, std::string, std::less<>>& Entries() const { return entries_; }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace ck
