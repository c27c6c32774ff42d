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

bool BindKey(sqlite3_stmt* statement, std::string_view key) {
  return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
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
  if (statements_) {
    sqlite3_finalize(statements_->find);
    sqlite3_finalize(statements_->write);
    sqlite3_finalize(statements_->remove);
    sqlite3_finalize(statements_->removeAll);
    statements_.reset();
  }
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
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

std::optional<SettingsStore::Kind> SettingsStore::Lookup(std::string_view key, bool& failed) const {
  failed = true;
  if (!statements_) return std::nullopt;
  sqlite3_stmt* find = statements_->find;
  sqlite3_reset(find);
  if (!BindKey(find, key)) {
    LogError("reading", key);
    return std::nullopt;
  }
  int result = sqlite3_step(find);
  if (result == SQLITE_ROW) {
    failed = false;
    return static_cast<Kind>(sqlite3_column_int(find, 0));
  }
  if (result == SQLITE_DONE)
    failed = false;
  else
    LogError("reading", key);
  sqlite3_reset(find);
  return std::nullopt;
}

const SettingsStore::Cached* SettingsStore::Read(std::string_view key) const {
  if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
  if (!statements_) return nullptr;
  Cached entry;
  bool failed = false;
  entry.kind = Lookup(key, failed);
  sqlite3_stmt* find = statements_->find;
  if (failed) {  // logged; only what the file answered is kept, and the next read asks again
    ++changeCount_;
    return nullptr;
  }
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

bool SettingsStore::Commit(std::string_view key, Kind kind, int valueBound) {
  sqlite3_stmt* write = statements_->write;
  if (valueBound != SQLITE_OK || !BindKey(write, key) ||
      sqlite3_bind_int(write, 2, static_cast<int>(kind)) != SQLITE_OK || sqlite3_step(write) != SQLITE_DONE) {
    LogError("writing", key);
    return false;
  }
  return true;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
  if (!statements_) return false;
  bool written = false;
  {
    StatementUse use(statements_->write);
    written = Commit(key, Kind::Int, sqlite3_bind_int(statements_->write, 3, value));
  }
  Remember(key, written, {Kind::Int, value, 0.f, {}});
  return written;
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
  if (!statements_) return false;
  sqlite3_stmt* write = statements_->write;
  bool written = false;
  {
    StatementUse use(write);
    written =
        Commit(key, Kind::Float, std::isnan(value) ? sqlite3_bind_null(write, 3) : sqlite3_bind_double(write, 3, value));
  }
  Remember(key, written, {Kind::Float, 0, std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value, {}});
  return written;
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  if (!statements_) return false;
  sqlite3_stmt* write = statements_->write;
  bool written = false;
  {
    StatementUse use(write);
    written = Commit(key, Kind::Text,
                     sqlite3_bind_text(write, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
  }
  Remember(key, written, {Kind::Text, 0, 0.f, std::string(value)});
  return written;
}

bool SettingsStore::DeleteKey(std::string_view key) {
  if (!statements_) return false;
  sqlite3_stmt* remove = statements_->remove;
  bool removed = false;
  {
    StatementUse use(remove);
    removed = BindKey(remove, key) && sqlite3_step(remove) == SQLITE_DONE;
    if (!removed) LogError("deleting", key);
  }
  Remember(key, removed, {});
  return removed;
}

bool SettingsStore::DeleteAll() {
  if (!statements_) return false;
  cache_.clear();
  ++changeCount_;
  StatementUse use(statements_->removeAll);
  if (sqlite3_step(statements_->removeAll) != SQLITE_DONE) {
    LogError("deleting", "every key");
    return false;
  }
  return true;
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
