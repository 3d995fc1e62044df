#pragma once

#include <memory>

#include "engine/storage/KeyValueStore.h"

namespace ck {

/// The holder of the process's key-value store: the app chooses a SqliteStore or a MemoryStore at
/// launch, tests a MemoryStore. Until one is set, Current() is an empty MemoryStore.
class Storage {
 public:
  /// The store in use.
  static KeyValueStore& Current();
  /// Replaces the store in use; nullptr puts a fresh, empty MemoryStore in its place.
  static void Set(std::unique_ptr<KeyValueStore> store);
};

}  // namespace ck
