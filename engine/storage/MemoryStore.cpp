/*
 * Keeps the pairs in an ordered map whose transparent comparator lets a string_view be looked up
 * directly, so a key string is built only when a new key is inserted.
 */
#include "engine/storage/MemoryStore.h"

namespace ck {

std::optional<std::string> MemoryStore::GetString(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::string(value));
  } else {
    it->second.assign(value);
  }
}

bool MemoryStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  // Erasing by iterator reuses the lookup; an absent key changes nothing.
  if (it != entries_.end()) entries_.erase(it);
}

void MemoryStore::DeleteAll() { entries_.clear(); }

}  // namespace ck
