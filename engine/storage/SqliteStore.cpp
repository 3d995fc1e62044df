/*
 * Answers reads from an in-memory mirror and sends each write to the mirror and then to a SQLite
 * file. Open() prepares the folder and the file, opens the connection and copies the rows into the
 * mirror; the store gets its database only when all of that succeeds. The first write that fails
 * drops the connection, and from then on the mirror is the only copy: nothing here reconnects.
 */
#include "engine/storage/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace ck {

// One open connection and its prepared statements. Every method returns false on failure and leaves the
// reason in error().
class SqliteStore::Database {
 public:
  // Statements go first, because sqlite3_close refuses to close a connection that still has some.
  // Both calls accept null, so a connection that failed halfway through Open() is cleaned up too.
  ~Database() {
    for (sqlite3_stmt* statement : {upsert_, erase_, eraseAll_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  bool Open(const std::filesystem::path& path) {
    // Without SQLITE_OPEN_CREATE the file must already exist, which MakeFile sees to. NOMUTEX
    // leaves the connection without its own lock, so two threads must not use it at once.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
      return Fail();
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    // WAL keeps readers off the writer's back; synchronous=FULL makes each commit durable when it
    // returns, which is what Save() promises. A kill mid-write leaves the last commit, never half of one.
    return Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
           Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)") &&
           Prepare("INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2",
                   &upsert_) &&
           Prepare("DELETE FROM kv WHERE key = ?1", &erase_) && Prepare("DELETE FROM kv", &eraseAll_);
  }

  bool LoadInto(MemoryStore& cache) {
    sqlite3_stmt* select = nullptr;
    if (!Prepare("SELECT key, value FROM kv", &select)) return false;
    int rc;
    // The loop ends on anything but a row; only SQLITE_DONE means that the whole table was read.
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      // The views point into SQLite's memory for the current row and die at the next step;
      // SetString copies them in time.
      cache.SetString(Column(select, 0), Column(select, 1));
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE || Fail();
  }

  bool Upsert(std::string_view key, std::string_view value) {
    // The upsert's SQL uses ?2 twice, so one bound value serves both the insert and the update.
    return Bind(upsert_, 1, key) && Bind(upsert_, 2, value) && Run(upsert_);
  }
  bool Erase(std::string_view key) { return Bind(erase_, 1, key) && Run(erase_); }
  bool EraseAll() { return Run(eraseAll_); }

  const std::string& error() const { return error_; }

 private:
  // Returns false so that callers can end a check with "|| Fail()". It must run before another
  // call on the connection replaces the message; db_ is null only when SQLite could not allocate a
  // connection.
  bool Fail() {
    error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return false;
  }
  bool Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
  }
  bool Prepare(const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) == SQLITE_OK || Fail();
  }
  bool Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text need not outlive the
    // call. The explicit size means it need not end in a null character.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
               SQLITE_OK ||
           Fail();
  }
  // One statement in autocommit mode: one transaction.
  bool Run(sqlite3_stmt* statement) {
    // The step's result is kept, as the statement must be reset on success and failure alike
    // before it can be bound again.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE || Fail();
  }
  static std::string_view Column(sqlite3_stmt* statement, int column) {
    // The text is fetched before its size, because fetching may convert the value and
    // sqlite3_column_bytes then counts the converted bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::string error_;
};

namespace {

// Call it right after the failing call, before anything else can overwrite errno.
std::string Errno(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// Creates every missing folder of `dir` as 0700. Returns "" or the reason it could not.
std::string MakeFolders(const std::filesystem::path& dir) {
  std::filesystem::path partial;
  // For "/a/b" this tries "/", "/a" and "/a/b" in turn; folders that exist answer EEXIST and are
  // passed over.
  for (const auto& part : dir) {
    partial /= part;
    if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return Errno("cannot create folder", partial);
  }
  struct stat info {};
  // EEXIST is also the answer when a plain file has the name, so the final path is checked to be a
  // folder.
  if (stat(dir.c_str(), &info) != 0) return Errno("cannot reach folder", dir);
  if (!S_ISDIR(info.st_mode)) return "not a folder: " + dir.string();
  return "";
}

// Creates the database file 0600 before SQLite sees it (SQLite would create it 0644).
std::string MakeFile(const std::filesystem::path& path) {
  // O_CREAT leaves the content of an existing file alone, and O_NOFOLLOW refuses a path whose last
  // part is a symbolic link.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Errno("cannot open", path);
  fchmod(fd, 0600);  // a file left wider by an older build is narrowed too
  close(fd);
  return "";
}

}  // namespace

SqliteStore::SqliteStore(Key, std::filesystem::path path) : path_(std::move(path)) {}

SqliteStore::~SqliteStore() = default;

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& dataDir) {
  // An empty path has no parts to create and cannot be passed to stat, so it becomes the working
  // directory.
  const std::filesystem::path dir = dataDir.empty() ? std::filesystem::path(".") : dataDir;
  auto store = std::make_unique<SqliteStore>(Key{}, dir / kFileName);
  std::string problem = MakeFolders(dir);
  if (problem.empty()) problem = MakeFile(store->path_);
  if (problem.empty()) {
    auto db = std::make_unique<Database>();
    if (db->Open(store->path_) && db->LoadInto(store->cache_)) {
      store->db_ = std::move(db);
    } else {
      // The reason is copied out here, before db goes out of scope and closes the connection.
      problem = "cannot open " + store->path_.string() + ": " + db->error();
    }
  }
  if (!problem.empty()) store->FallBack(problem);
  return store;
}

void SqliteStore::FallBack(const std::string& what) {
  // Callers pass a message that already holds its own copy of the database's error, so the
  // connection can go first. With db_ null later writes skip the database, which keeps this to one
  // log entry.
  db_.reset();
  Log::Error("storage: " + what + "; saved data is kept in memory for this run only");
}

std::optional<std::string> SqliteStore::GetString(std::string_view key) const {
  return cache_.GetString(key);
}

bool SqliteStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  // The mirror is updated first, so the new value can be read even when the database write fails.
  cache_.SetString(key, value);
  if (db_ && !db_->Upsert(key, value)) FallBack("cannot write " + path_.string() + ": " + db_->error());
}

void SqliteStore::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  if (db_ && !db_->Erase(key)) FallBack("cannot write " + path_.string() + ": " + db_->error());
}

void SqliteStore::DeleteAll() {
  cache_.DeleteAll();
  if (db_ && !db_->EraseAll()) FallBack("cannot write " + path_.string() + ": " + db_->error());
}

// Each write has already committed durably (synchronous=FULL); nothing is left to flush.
void SqliteStore::Save() {}

bool SqliteStore::IsPersistent() const { return db_ != nullptr; }

}  // namespace ck
