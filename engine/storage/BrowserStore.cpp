/*
 * Mirrors the entries under one local storage prefix in a MemoryStore. Open fills the mirror once,
 * and reads are answered from it alone. Writes and deletes change the mirror first and then the
 * page, through small JavaScript functions that report refusal as 0. The first refusal ends in
 * FallBack, which clears persistent_ for good, so later changes reach only the mirror.
 */
#include "engine/storage/BrowserStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

// Calls into the page (JavaScript), outside any namespace as they have C linkage. Each returns 0 when
// local storage refused, so the store can fall back. (JavaScript's strict comparisons are kept out of
// these bodies: clang-format splits them.)
// Every entry under the prefix as a JSON object (prefix removed), in memory the caller frees; null when
// local storage cannot be read.
EM_JS(char*, ck_local_storage_read_all, (const char* prefix), {
  try {
    const p = UTF8ToString(prefix);
    const entries = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key != null && key.startsWith(p)) entries[key.substring(p.length)] = localStorage.getItem(key);
    }
    const text = JSON.stringify(entries);
    // Counts UTF-8 bytes, not characters, plus one for the terminating zero: "é" needs 3 bytes.
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, ck_local_storage_set, (const char* key, const char* value, int length), {
  try {
    // setItem throws when the quota is full; the catch turns that into a plain 0 for the C++ side.
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value, length));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, ck_local_storage_remove, (const char* key), {
  try {
    localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, ck_local_storage_remove_prefixed, (const char* prefix), {
  try {
    const p = UTF8ToString(prefix);
    // Keys are collected before any is removed, because a removal can shift the indices that
    // key(i) uses. Deleting entry 0 during the walk could move the next one to 0 while i goes on
    // to 1, and it would be skipped.
    const keys = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key != null && key.startsWith(p)) keys.push(key);
    }
    for (const key of keys) localStorage.removeItem(key);
    return 1;
  } catch (e) {
    return 0;
  }
});

namespace ck {

namespace {

std::string FullKey(std::string_view key) { return BrowserStore::kPrefix + std::string(key); }

}  // namespace

std::unique_ptr<BrowserStore> BrowserStore::Open() {
  std::unique_ptr<BrowserStore> store(new BrowserStore());
  char* raw = ck_local_storage_read_all(kPrefix);
  if (!raw) {
    store->FallBack("the browser's local storage cannot be read");
    return store;
  }
  // The false argument turns off exceptions: broken text gives a discarded value, which fails the
  // is_object test below. The parsed document owns its strings, so the buffer can be freed right
  // after.
  const nlohmann::json entries = nlohmann::json::parse(raw, nullptr, false);
  std::free(raw);
  if (!entries.is_object()) {
    store->FallBack("the browser's local storage gave no readable list of entries");
    return store;
  }
  // Fills the mirror directly, as the store's own SetString would write every entry back to the
  // page.
  for (const auto& [key, value] : entries.items())
    if (value.is_string()) store->cache_.SetString(key, value.get<std::string>());
  return store;
}

std::optional<std::string> BrowserStore::GetString(std::string_view key) const {
  return cache_.GetString(key);
}

bool BrowserStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void BrowserStore::SetString(std::string_view key, std::string_view value) {
  // Goes first so that a refused write can still be read during this run. Testing persistent_
  // before the call below keeps later writes away from the page after a fallback, so the error is
  // not logged again.
  cache_.SetString(key, value);
  if (persistent_ &&
      !ck_local_storage_set(FullKey(key).c_str(), std::string(value).c_str(), static_cast<int>(value.size())))
    FallBack("the browser refused to store \"" + std::string(key) + "\" (storage full or switched off)");
}

void BrowserStore::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  if (persistent_ && !ck_local_storage_remove(FullKey(key).c_str()))
    FallBack("the browser refused to remove \"" + std::string(key) + "\"");
}

void BrowserStore::DeleteAll() {
  cache_.DeleteAll();
  // Removes only keys under the prefix, leaving other entries of the same origin in place.
  if (persistent_ && !ck_local_storage_remove_prefixed(kPrefix))
    FallBack("the browser refused to clear the store");
}

void BrowserStore::FallBack(const std::string& what) {
  persistent_ = false;
  Log::Error("storage: " + what + "; saved data is kept in memory for this run only");
}

}  // namespace ck
