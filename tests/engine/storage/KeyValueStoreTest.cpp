/*
 * Runs one contract against both the in-memory and the SQLite store, then checks what the SQLite
 * store adds: values that outlive the object, private file modes, and a fallback to memory when
 * the database cannot be opened. The process-wide Storage holder and the lookup of the user data
 * folder are tested at the end. SQLite tests work in a temporary folder of their own, declared
 * before the store so that it outlives it. The holder and the environment variables are shared by
 * the whole process, so the tests that change them also reset them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/UserDataDir.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempFolder.h"

namespace ck {
namespace {

using test::ErrorLog;
using test::TempFolder;

// The contract every store keeps, run on both kinds.
class StoreContractTest : public testing::TestWithParam<bool> {
 protected:
  // The test parameter picks the store: true for SQLite, false for memory. folder_ belongs to the
  // fixture, so it is removed only after the store local to the test body is gone.
  std::unique_ptr<KeyValueStore> MakeStore() {
    if (GetParam()) return SqliteStore::Open(folder_.path());
    return std::make_unique<MemoryStore>();
  }
  TempFolder folder_;
};

TEST_P(StoreContractTest, SetsReadsReplacesAndDeletes) {
  auto store = MakeStore();
  // The parameter doubles as the expected answer. A SQLite store that had quietly fallen back to
  // memory fails here instead of passing the contract as the wrong kind.
  EXPECT_EQ(store->IsPersistent(), GetParam());
  EXPECT_FALSE(store->HasKey("save"));
  EXPECT_EQ(store->GetString("save"), std::nullopt);

  store->SetString("save", "{\"a\":1}");
  store->SetString("empty", "");
  EXPECT_EQ(store->GetString("save"), "{\"a\":1}");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty"), "");  // an empty value is still a value

  store->SetString("save", "second");
  EXPECT_EQ(store->GetString("save"), "second");

  store->DeleteKey("save");
  // Deleting a key that was never set is allowed and does nothing.
  store->DeleteKey("never there");
  EXPECT_FALSE(store->HasKey("save"));
  EXPECT_TRUE(store->HasKey("empty"));

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("empty"));
  store->Save();
}

TEST_P(StoreContractTest, KeepsAwkwardKeysAndValuesExactly) {
  // SQL text, an embedded NUL, multi-byte characters beside quotes and placeholders, and a long
  // run. The explicit length 10 keeps "nul\0inside" whole; without it the string would end at the
  // NUL, as "nul".
  const std::string awkward[] = {
      "'); DROP TABLE kv; --",
      std::string("nul\0inside", 10),
      "\xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96 \"quoted\" \\ %s ?1",
      std::string(200'000, 'z'),
  };
  auto store = MakeStore();
  // All keys are written before any is read, so two keys stored as the same one would show as a
  // wrong value.
  for (const std::string& text : awkward) store->SetString(text, text + "|value");
  for (const std::string& text : awkward) EXPECT_EQ(store->GetString(text), text + "|value");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContractTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqliteStoreTest, ValuesAndDeletionsSurviveReopening) {
  TempFolder folder;
  {
    // The block destroys this store before the next one opens, so the values read below must come
    // from the file.
    auto store = SqliteStore::Open(folder.path());
    store->SetString("save", "{\"coinCount\":3}");
    store->SetString("gone", "x");
    store->SetString("keep", "y");
    store->DeleteKey("gone");
    store->Save();
  }
  {
    auto store = SqliteStore::Open(folder.path());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetString("save"), "{\"coinCount\":3}");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetString("keep"), "y");
    // No Save follows, so the deletion has to last with nothing more than the store being
    // destroyed.
    store->DeleteAll();
  }
  EXPECT_FALSE(SqliteStore::Open(folder.path())->HasKey("keep"));
}

TEST(SqliteStoreTest, CreatesItsFoldersAndFileForTheUserOnly) {
  TempFolder folder;
  // Neither share nor curvekick exists yet, so Open has to create both levels, each with mode
  // 0700.
  const auto dir = folder.path() / "share" / "curvekick";
  auto store = SqliteStore::Open(dir);
  ASSERT_TRUE(store->IsPersistent());
  store->SetString("save", "x");

  auto mode = [](const std::filesystem::path& p) {
    struct stat info {};
    EXPECT_EQ(stat(p.c_str(), &info), 0) << p;
    // The mask drops the file type bits that st_mode also holds and keeps the permissions.
    return info.st_mode & 0777;
  };
  EXPECT_EQ(store->path(), dir / "store.sqlite3");
  EXPECT_EQ(mode(dir / "store.sqlite3"), 0600u);
  EXPECT_EQ(mode(dir), 0700u);
  EXPECT_EQ(mode(folder.path() / "share"), 0700u);
  // The journal files SQLite makes beside the database take the database's mode.
  for (const char* suffix : {"-wal", "-shm"}) {
    const auto side = dir / (std::string("store.sqlite3") + suffix);
    // Either file may be absent at this moment, so only those present are checked. 0077 covers the
    // group and other bits; 0600 & 0077 gives 0.
    if (std::filesystem::exists(side)) {
      EXPECT_EQ(mode(side) & 0077, 0u) << side;
    }
  }
}

TEST(SqliteStoreTest, AStoreThatCannotBeOpenedLogsOnceAndKeepsWorkingInMemory) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path&)> prepare;  // returns the data dir
    bool needsNonRoot;
  };
  const Case cases[] = {
      {"folder under a file",
       [](const std::filesystem::path& root) {
         // The temporary stream closes at the end of the statement. With a plain file as its
         // parent, the data folder cannot be created.
         std::ofstream(root / "file") << "x";
         return root / "file" / "curvekick";
       },
       false},
      {"file that is not a database",
       [](const std::filesystem::path& root) {
         // Long enough to be a real file, but without the header that SQLite expects at the start.
         std::ofstream(root / "store.sqlite3") << std::string(4096, 'g');
         return root;
       },
       false},
      {"read-only folder",
       [](const std::filesystem::path& root) {
         std::filesystem::create_directory(root / "locked");
         // Without owner write permission nothing can be created inside locked, so making
         // curvekick there fails.
         std::filesystem::permissions(
             root / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         return root / "locked" / "curvekick";
       },
       true},
  };
  for (const Case& c : cases) {
    if (c.needsNonRoot && geteuid() == 0) continue;  // permissions do not stop root
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto dir = c.prepare(folder.path());
    // In place before Open so that it catches the failure. The single entry expected below also
    // means that the later writes, the delete and Save add no errors of their own.
    ErrorLog log;
    auto store = SqliteStore::Open(dir);
    EXPECT_FALSE(store->IsPersistent());
    store->SetString("save", "1");
    store->SetString("save", "2");
    store->DeleteKey("other");
    store->Save();
    EXPECT_EQ(store->GetString("save"), "2");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(dir.string()), std::string::npos) << log.errors[0];
  }
}

TEST(SqliteStoreTest, AFileThatIsNotADatabaseIsLeftAlone) {
  TempFolder folder;
  const std::string garbage(4096, 'g');
  std::ofstream(folder.path() / "store.sqlite3") << garbage;
  {
    ErrorLog quiet;
    // The store is a temporary, destroyed at the end of this statement and so before the file is
    // read back. The write must land in memory only.
    SqliteStore::Open(folder.path())->SetString("save", "x");
  }
  std::ifstream in(folder.path() / "store.sqlite3");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST(StorageTest, HoldsTheChosenStoreAndDefaultsToMemory) {
  // Expects that no persistent store has been set earlier in this process.
  EXPECT_FALSE(Storage::Current().IsPersistent());
  auto memory = std::make_unique<MemoryStore>();
  // Taken before the move, which leaves memory null. After Storage::Set(nullptr) it serves only
  // for comparing addresses and must not be dereferenced.
  KeyValueStore* chosen = memory.get();
  Storage::Set(std::move(memory));
  Storage::Current().SetString("k", "v");
  EXPECT_EQ(&Storage::Current(), chosen);
  // Null brings back a default memory store rather than the chosen one, so the key written above
  // is gone.
  Storage::Set(nullptr);
  EXPECT_NE(&Storage::Current(), chosen);
  EXPECT_FALSE(Storage::Current().HasKey("k"));
}

TEST(UserDataDirTest, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/curvekick"},
      {nullptr, "/home/player/.local/share/curvekick"},
      {"", "/home/player/.local/share/curvekick"},
      {"relative/dir", "/home/player/.local/share/curvekick"},  // relative paths are invalid there
  };
  const char* oldXdg = getenv("XDG_DATA_HOME");
  const char* oldHome = getenv("HOME");
  // Copied because setenv and unsetenv may invalidate what getenv returned. Afterwards the old
  // pointers are only tested for null, which tells a variable that was unset from one that was
  // empty.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  setenv("HOME", "/home/player", 1);
  for (const Case& c : cases) {
    // Unset and empty are different states of the environment, and both have to fall back to HOME.
    if (c.xdg) {
      setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(UserDataDir("curvekick"), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
  oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace ck
