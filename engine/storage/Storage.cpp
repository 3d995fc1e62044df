/*
 * Keeps the current store in a function-local static that starts as a MemoryStore on first use and
 * is never left null.
 */
#include "engine/storage/Storage.h"

#include "engine/storage/MemoryStore.h"

namespace ck {

namespace {

std::unique_ptr<KeyValueStore>& Slot() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}

}  // namespace

KeyValueStore& Storage::Current() { return *Slot(); }

void Storage::Set(std::unique_ptr<KeyValueStore> store) {
  // The previous store is destroyed here, so references obtained from Current() before this call
  // must not be used afterwards.
  Slot() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

}  // namespace ck
