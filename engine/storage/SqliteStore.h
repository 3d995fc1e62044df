#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"

namespace ck {

/// The persistent key-value store: one SQLite database file, `<dataDir>/store.sqlite3`.
///
/// Every write is its own durable transaction, so a crash or a kill at any moment leaves either the old
/// or the new value of a key, never a torn one. The folder is created 0700 and the file 0600.
/// When the database cannot be opened or written (bad path, read-only folder, full disk, a file that is
/// not a database), the store logs one error and carries on in memory: the game never stops for it.
class SqliteStore : public KeyValueStore {
 public:
  /// The file name inside the data folder.
  static constexpr const char* kFileName = "store.sqlite3";

  /// Opens (creating as needed) the store in `dataDir`; always returns a working store.
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& dataDir);

  /// Construction pass: only the class itself can make one.
  struct Key {
   private:
    friend class SqliteStore;
    Key() = default;
  };
  /// Use Open(); the key keeps construction inside the class.
  SqliteStore(Key, std::filesystem::path path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;
  /// False once the store has fallen back to memory.
  bool IsPersistent() const override;

  /// The database file (whether or not it could be opened).
  const std::filesystem::path& path() const { return path_; }

 private:
  class Database;
  /// Logs `what` once, then keeps going in memory only.
  void FallBack(const std::string& what);

  std::filesystem::path path_;
  std::unique_ptr<Database> db_;  // null when running in memory
  MemoryStore cache_;             // every value, mirrored; the only copy after a fallback
};

}  // namespace ck
