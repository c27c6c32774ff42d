#include "engine/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kInMemoryName = ":memory:";
constexpr const char* kAppFolder = "bubble";
constexpr const char* kFileName = "settings.db";
// A damaged file is kept beside the store as its name + this + a time stamp.
constexpr const char* kDamagedInfix = ".damaged-";
// How long a write waits for another process holding the file (a second copy of the game).
constexpr int kBusyTimeoutMs = 2000;

// One row per key; `kind` says which of the three types `value` holds, so a stored text that
// looks like a number is never read back as one.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";

std::unique_ptr<SettingsStore>& SharedSlot() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

// Resets a statement when the read or write that used it is over, whatever path it leaves by.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int BindKey(sqlite3_stmt* statement, std::string_view key) {
  return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Whether a failed read or write met a damaged file (rather than a busy, full or unreadable one).
bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string AbsoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

}  // namespace

struct SettingsStore::Statements {
  sqlite3_stmt* find = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
};

SettingsStore& SettingsStore::Shared() {
  auto& slot = SharedSlot();
  if (!slot) slot = OpenFile(DefaultPath());
  return *slot;
}

void SettingsStore::Install(std::unique_ptr<SettingsStore> store) {
  SharedSlot() = std::move(store);
  ++changeCount_;
}

std::string SettingsStore::DefaultPath() {
  std::filesystem::path folder = AbsoluteFolder("XDG_DATA_HOME");
  if (folder.empty()) {
    std::string home = AbsoluteFolder("HOME");
    if (home.empty()) return {};
    folder = std::filesystem::path(home) / ".local" / "share";
  }
  return (folder / kAppFolder / kFileName).string();
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::string& path) {
  std::unique_ptr<SettingsStore> store(new SettingsStore());
  if (path.empty()) {
    Log::Error("Settings: no data folder (neither XDG_DATA_HOME nor HOME is set); "
               "settings are kept in memory for this run only");
  } else if (store->Open(path)) {
    return store;
  } else {
    Log::Error("Settings: cannot use '", path, "'; settings are kept in memory for this run only");
  }
  store->OpenMemory();
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
  std::unique_ptr<SettingsStore> store(new SettingsStore());
  store->OpenMemory();
  return store;
}

SettingsStore::~SettingsStore() { Close(); }

bool SettingsStore::Open(const std::string& path) {
  std::error_code error;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (error) {
    Log::Error("Settings: cannot create folder '", parent.string(), "': ", error.message());
    return false;
  }
  Check check = OpenChecked(path);
  if (check == Check::Damaged) {
    if (!SetAside(path)) return false;
    // A fresh file now; should even that fail the check, the run goes on in memory.
    check = OpenChecked(path);
  }
  if (check != Check::Sound) return false;
  if (sqlite3_db_readonly(db_, "main") == 1) {
    // Sound but not writable here (read-only on disk, or of a newer format): the run plays from its
    // values in memory and leaves the file as it is.
    path_ = path;
    persistent_ = true;
    return MoveToMemory(false);
  }
  // Only now may the file be written: WAL keeps the main file consistent whatever instant the
  // process dies at; FULL syncs the journal on every commit, so a returned write also survives a
  // power cut.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  bool ready = Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=FULL") && Execute(kSchema) &&
               Prepare();
  if (!ready) {
    Close();
    return false;
  }
  path_ = path;
  persistent_ = true;
  return true;
}

SettingsStore::Check SettingsStore::OpenChecked(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Log::Error("Settings: cannot open '", path, "': ", db_ ? sqlite3_errmsg(db_) : "out of memory");
    Close();
    return Check::Unavailable;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db_, 1);
  // Closing a journalled file folds its journal into it; a file that may yet be refused must
  // keep every byte as it was.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Check check = CheckIntact();
  if (check != Check::Sound) Close();
  return check;
}

bool SettingsStore::SetAside(const std::string& path) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string aside = path + kDamagedInfix + stamp;
  std::error_code error;
  for (int n = 2; std::filesystem::exists(aside, error) || std::filesystem::exists(aside + "-wal", error); ++n)
    aside = path + kDamagedInfix + stamp + "-" + std::to_string(n);
  std::filesystem::rename(path, aside, error);
  if (error) {
    Log::Error("Settings: the damaged file '", path, "' cannot be set aside: ", error.message(),
               "; settings are kept in memory for this run only");
    return false;
  }
  // The journal belongs to the damaged file: a fresh file must not take it up.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (!std::filesystem::exists(path + suffix, error)) continue;
    std::filesystem::rename(path + suffix, aside + suffix, error);
    if (error) Log::Error("Settings: cannot move '", path, suffix, "' aside: ", error.message());
  }
  Log::Error("Settings: the saved settings could not be read; the damaged file is kept as '", aside,
             "' and a fresh store is started at '", path, "'");
  setAsidePath_ = aside;
  setAsideNoticePending_ = true;
  return true;
}

bool SettingsStore::TakeSetAsideNotice() {
  const bool pending = setAsideNoticePending_;
  setAsideNoticePending_ = false;
  return pending;
}

bool SettingsStore::OpenMemory() {
  persistent_ = false;
  path_.clear();
  if (sqlite3_open_v2(kInMemoryName, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
      Execute(kSchema) && Prepare()) {
    return true;
  }
  Log::Error("Settings: cannot open an in-memory store; every read gives its default");
  Close();
  return false;
}

bool SettingsStore::Prepare() {
  statements_ = std::make_unique<Statements>();
  auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK) return true;
    Log::Error("Settings: cannot prepare '", sql, "': ", sqlite3_errmsg(db_));
    return false;
  };
  return prepare("SELECT kind, value FROM settings WHERE key = ?1", &statements_->find) &&
         prepare("INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
                 " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                 &statements_->write) &&
         prepare("DELETE FROM settings WHERE key = ?1", &statements_->remove) &&
         prepare("DELETE FROM settings", &statements_->removeAll);
}

void SettingsStore::Close() {
  cache_.clear();
  Finalize();
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

void SettingsStore::Finalize() {
  if (!statements_) return;
  sqlite3_finalize(statements_->find);
  sqlite3_finalize(statements_->write);
  sqlite3_finalize(statements_->remove);
  sqlite3_finalize(statements_->removeAll);
  statements_.reset();
}

bool SettingsStore::MoveToMemory(bool damaged) {
  if (!persistent_) return false;
  if (damaged)
    Log::Error("Settings: '", path_, "' is damaged (", sqlite3_errmsg(db_),
               "); settings are kept in memory for this run only, and the file is set aside at the next start");
  else
    Log::Error("Settings: '", path_, "' can be read but not written; settings are kept in memory for this run only");
  sqlite3* file = db_;
  db_ = nullptr;
  Finalize();
  persistent_ = false;
  path_.clear();
  ++changeCount_;
  // The file stays exactly as it is, this run's journal beside it, for the check at the next start.
  sqlite3_db_config(file, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const bool inMemory = sqlite3_open_v2(kInMemoryName, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                            SQLITE_OK &&
                        Execute(kSchema) && Prepare();
  if (!inMemory) {
    Log::Error("Settings: cannot open an in-memory store; every read gives its default");
    Finalize();
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
  } else {
    // Every row the table still gives, read in its own order: a damaged key index is not used.
    sqlite3_stmt* scan = nullptr;
    int result = sqlite3_prepare_v2(file, "SELECT key, kind, value FROM settings NOT INDEXED", -1, &scan, nullptr);
    while (result == SQLITE_OK && (result = sqlite3_step(scan)) == SQLITE_ROW) {
      StatementUse use(statements_->write);
      for (int column = 0; column < 3; ++column)
        sqlite3_bind_value(statements_->write, column + 1, sqlite3_column_value(scan, column));
      sqlite3_step(statements_->write);
      result = SQLITE_OK;
    }
    if (result != SQLITE_DONE)
      Log::Error("Settings: only part of the damaged file could be read: ", sqlite3_errmsg(file));
    sqlite3_finalize(scan);
  }
  sqlite3_close(file);
  return inMemory;
}

bool SettingsStore::Execute(const char* sql) const {
  // Pragmas answer with a row; step until done so each one takes effect.
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
  while (result == SQLITE_OK || result == SQLITE_ROW) result = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (result == SQLITE_DONE) return true;
  Log::Error("Settings: '", sql, "' failed: ", sqlite3_errmsg(db_));
  return false;
}

SettingsStore::Check SettingsStore::CheckIntact() const {
  sqlite3_stmt* statement = nullptr;
  // The full check, not quick_check: that one leaves out whether the key index agrees with the
  // table, and a file whose table reads whole but whose index is damaged fails every look-up and
  // every write by key. The file is small, so the full check costs little.
  int result = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &statement, nullptr);
  // A sound file answers one row "ok"; a damaged one lists its faults instead, or fails to read.
  const unsigned char* answer = nullptr;
  if (result == SQLITE_OK) {
    result = sqlite3_step(statement);
    if (result == SQLITE_ROW) answer = sqlite3_column_text(statement, 0);
  }
  Check check = Check::Sound;
  const int primary = result & 0xff;
  if (answer != nullptr && std::string_view(reinterpret_cast<const char*>(answer)) == "ok") {
    check = Check::Sound;
  } else if (answer != nullptr || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    Log::Error("Settings: the file is damaged: ",
               answer != nullptr ? reinterpret_cast<const char*>(answer) : sqlite3_errmsg(db_));
    check = Check::Damaged;
  } else {
    Log::Error("Settings: cannot check the file: ", sqlite3_errmsg(db_));
    check = Check::Unavailable;
  }
  sqlite3_finalize(statement);
  return check;
}

void SettingsStore::LogError(const char* what, std::string_view key) const {
  Log::Error("Settings: ", what, " '", key, "' failed: ", db_ ? sqlite3_errmsg(db_) : "no store");
}

std::optional<SettingsStore::Kind> SettingsStore::Lookup(std::string_view key, int& result) const {
  result = SQLITE_MISUSE;
  if (!statements_) return std::nullopt;
  sqlite3_stmt* find = statements_->find;
  sqlite3_reset(find);
  result = BindKey(find, key);
  if (result != SQLITE_OK) {
    LogError("reading", key);
    return std::nullopt;
  }
  result = sqlite3_step(find);
  if (result == SQLITE_ROW) return static_cast<Kind>(sqlite3_column_int(find, 0));
  if (result != SQLITE_DONE) LogError("reading", key);
  sqlite3_reset(find);
  return std::nullopt;
}

const SettingsStore::Cached* SettingsStore::Read(std::string_view key) const {
  if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
  if (!statements_) return nullptr;
  Cached entry;
  int result = SQLITE_OK;
  entry.kind = Lookup(key, result);
  // A read never changes what the store holds, but one that meets a damaged file moves the store
  // to memory, with what the file still gives, and asks again there.
  if (IsDamage(result) && const_cast<SettingsStore*>(this)->MoveToMemory(true)) entry.kind = Lookup(key, result);
  if (result != SQLITE_ROW && result != SQLITE_DONE) {
    // Logged; only what the file answered is kept, and the next read asks again.
    ++changeCount_;
    return nullptr;
  }
  sqlite3_stmt* find = statements_->find;
  if (entry.kind) {
    StatementUse use(find);
    switch (*entry.kind) {
      case Kind::Int:
        entry.intValue = sqlite3_column_int(find, 1);
        break;
      case Kind::Float:
        // SQLite keeps a NaN as NULL.
        entry.floatValue = sqlite3_column_type(find, 1) == SQLITE_NULL
                               ? std::numeric_limits<float>::quiet_NaN()
                               : static_cast<float>(sqlite3_column_double(find, 1));
        break;
      case Kind::Text:
        // Read as bytes with their length: a text may hold a NUL.
        if (const void* bytes = sqlite3_column_blob(find, 1))
          entry.text.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(find, 1)));
        break;
    }
  }
  return &cache_.emplace(std::string(key), std::move(entry)).first->second;
}

const SettingsStore::Cached* SettingsStore::Find(std::string_view key, Kind wanted) const {
  const Cached* entry = Read(key);
  if (!entry || !entry->kind) return nullptr;
  if (*entry->kind == wanted) return entry;
  static constexpr const char* kNames[] = {"an integer", "a float", "a text"};
  auto name = [](Kind kind) {
    int index = static_cast<int>(kind);
    return index >= 0 && index < 3 ? kNames[index] : "an unknown type";
  };
  Log::Warning("Settings: key '", key, "' holds ", name(*entry->kind), ", not ", name(wanted),
               "; the default is returned");
  return nullptr;
}

void SettingsStore::Remember(std::string_view key, bool written, Cached value) {
  ++changeCount_;
  auto it = cache_.find(key);
  if (!written) {
    if (it != cache_.end()) cache_.erase(it);
    return;
  }
  if (it != cache_.end())
    it->second = std::move(value);
  else
    cache_.emplace(std::string(key), std::move(value));
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const Cached* entry = Find(key, Kind::Int);
  return entry ? entry->intValue : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const Cached* entry = Find(key, Kind::Float);
  return entry ? entry->floatValue : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Cached* entry = Find(key, Kind::Text);
  return entry ? entry->text : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
  const Cached* entry = Read(key);
  return entry && entry->kind.has_value();
}

int SettingsStore::Commit(std::string_view key, const Cached& value) {
  sqlite3_stmt* write = statements_->write;
  StatementUse use(write);
  int result = SQLITE_OK;
  switch (*value.kind) {
    case Kind::Int:
      result = sqlite3_bind_int(write, 3, value.intValue);
      break;
    case Kind::Float:
      result = std::isnan(value.floatValue) ? sqlite3_bind_null(write, 3)
                                            : sqlite3_bind_double(write, 3, value.floatValue);
      break;
    case Kind::Text:
      result = sqlite3_bind_text(write, 3, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
      break;
  }
  if (result == SQLITE_OK) result = BindKey(write, key);
  if (result == SQLITE_OK) result = sqlite3_bind_int(write, 2, static_cast<int>(*value.kind));
  if (result == SQLITE_OK) result = sqlite3_step(write);
  if (result != SQLITE_DONE) LogError("writing", key);
  return result;
}

bool SettingsStore::Write(std::string_view key, Cached value) {
  if (!statements_) return false;
  int result = Commit(key, value);
  if (IsDamage(result) && MoveToMemory(true)) result = Commit(key, value);
  const bool written = result == SQLITE_DONE;
  Remember(key, written, std::move(value));
  return written;
}

bool SettingsStore::SetInt(std::string_view key, int value) { return Write(key, {Kind::Int, value, 0.f, {}}); }

bool SettingsStore::SetFloat(std::string_view key, float value) {
  return Write(key, {Kind::Float, 0, std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value, {}});
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  return Write(key, {Kind::Text, 0, 0.f, std::string(value)});
}

int SettingsStore::Remove(std::string_view key) {
  sqlite3_stmt* remove = statements_->remove;
  StatementUse use(remove);
  int result = BindKey(remove, key);
  if (result == SQLITE_OK) result = sqlite3_step(remove);
  if (result != SQLITE_DONE) LogError("deleting", key);
  return result;
}

bool SettingsStore::DeleteKey(std::string_view key) {
  if (!statements_) return false;
  int result = Remove(key);
  if (IsDamage(result) && MoveToMemory(true)) result = Remove(key);
  const bool removed = result == SQLITE_DONE;
  Remember(key, removed, {});
  return removed;
}

int SettingsStore::RemoveAll() {
  StatementUse use(statements_->removeAll);
  const int result = sqlite3_step(statements_->removeAll);
  if (result != SQLITE_DONE) LogError("deleting", "every key");
  return result;
}

bool SettingsStore::DeleteAll() {
  if (!statements_) return false;
  cache_.clear();
  ++changeCount_;
  int result = RemoveAll();
  if (IsDamage(result) && MoveToMemory(true)) result = RemoveAll();
  return result == SQLITE_DONE;
}

bool SettingsStore::Save() {
  if (!persistent_) return true;
  int result = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (result != SQLITE_OK && result != SQLITE_BUSY) {
    LogError("saving", path_);
    return false;
  }
  return true;
}

}  // namespace engine
