/*
 * Checks the settings store's typed values in memory, and then what becomes of them when its file
 * is reopened, damaged, unwritable, locked or left by a killed process. The file tests prepare a
 * database in a temporary folder, partly through SQLite directly and partly by editing bytes,
 * before OpenFile meets it. They then compare the file byte for byte and read values through the
 * store. A damaged file found at opening is set aside for a fresh one, while other trouble leaves
 * the file alone and moves the run to memory.
 */
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the unique name over the X's in place, so it needs a writable string, and the
    // changed string is the folder's path.
    std::string pattern = (fs::temp_directory_path() / "settings_test_XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    // Taking an error code keeps remove_all from reporting failure by exception, which must not
    // escape a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Captures what is logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address and is shared by the whole process, so the capture must
    // stay where it was made, and only one sink is in place at a time.
    Log::SetSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
  }
  ~LogCapture() { Log::SetSink({}); }
  int Count(LogLevel level) const {
    int count = 0;
    for (auto& line : lines_) count += line.first == level;
    return count;
  }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

// The first answer of a check pragma run by an independent connection.
std::string CheckOf(const fs::path& file, const char* pragma) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  // Read-only, so the check neither creates a missing file nor repairs or changes the one under
  // test.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK) {
      const int result = sqlite3_step(statement);
      // The column's text belongs to the statement, so it is copied into the answer before the
      // statement is finalized. A step that fails gives SQLite's error text instead, which differs
      // from "ok" as well.
      answer = result == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                                    : sqlite3_errstr(result);
    }
    // Finalized before the close, because sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

TEST(SettingsStore, EachTypeRoundTrips) {
  auto store = SettingsStore::OpenInMemory();
  // The length is given because a plain C string would end at the first zero byte and hold only
  // "a".
  const std::string withNul("a\0b", 3);
  // The lowest int is written as a difference because 2147483648 does not fit an int, so its
  // negation would have a wider type.
  EXPECT_TRUE(store->SetInt("int", -2147483647 - 1));
  EXPECT_TRUE(store->SetFloat("float", 0.1f));
  EXPECT_TRUE(store->SetFloat("inf", -std::numeric_limits<float>::infinity()));
  EXPECT_TRUE(store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(store->SetString("text", "héllo 'quoted'; DROP TABLE settings; --"));
  EXPECT_TRUE(store->SetString("nul", withNul));
  EXPECT_TRUE(store->SetString("", "empty key"));

  EXPECT_EQ(store->GetInt("int", 5), -2147483647 - 1);
  EXPECT_EQ(store->GetFloat("float", 5.f), 0.1f);
  EXPECT_EQ(store->GetFloat("inf"), -std::numeric_limits<float>::infinity());
  // NaN equals nothing, not even itself, so it needs isnan; the default of 1 tells a stored NaN
  // from a lost one, as SQLite turns a bound NaN into NULL.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.f)));
  EXPECT_EQ(store->GetString("text"), "héllo 'quoted'; DROP TABLE settings; --");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetString(""), "empty key");
  EXPECT_FALSE(store->IsPersistent());
}

TEST(SettingsStore, AbsentKeysGiveTheDefault) {
  auto store = SettingsStore::OpenInMemory();
  EXPECT_EQ(store->GetInt("missing", 7), 7);
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("missing", "{}"), "{}");
  // Reading with a default must not store that default under the key.
  EXPECT_FALSE(store->HasKey("missing"));
}

TEST(SettingsStore, OverwriteReplacesValueAndType) {
  auto store = SettingsStore::OpenInMemory();
  store->SetInt("k", 1);
  store->SetInt("k", 2);
  EXPECT_EQ(store->GetInt("k"), 2);
  store->SetString("k", "text now");
  EXPECT_EQ(store->GetString("k"), "text now");
  // A key holds one value of one type, so writing the text leaves no older int behind to be read.
  EXPECT_EQ(store->GetInt("k", -1), -1);
}

TEST(SettingsStore, ReadingAnotherTypeGivesTheDefaultAndWarns) {
  auto store = SettingsStore::OpenInMemory();
  store->SetString("text", "12");
  store->SetInt("int", 12);
  store->SetFloat("float", 1.5f);
  // Installed after the writes, so only warnings raised by the four reads are counted.
  LogCapture log;
  EXPECT_EQ(store->GetInt("text", -1), -1);
  // Not even an int is widened to a float: a read gives the stored value only for the type it was
  // written as.
  EXPECT_EQ(store->GetFloat("int", -1.f), -1.f);
  EXPECT_EQ(store->GetString("float", "d"), "d");
  EXPECT_EQ(store->GetInt("float", -1), -1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(store->HasKey("text"));
  // The mismatch leaves the value alone.
  EXPECT_EQ(store->GetString("text"), "12");
}

TEST(SettingsStore, HasDeleteAndDeleteAll) {
  auto store = SettingsStore::OpenInMemory();
  store->SetInt("a", 1);
  store->SetFloat("b", 2.f);
  store->SetString("c", "3");
  EXPECT_TRUE(store->HasKey("a"));
  EXPECT_TRUE(store->DeleteKey("a"));
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", 9), 9);
  // The result tells whether the deletion worked, not whether the key was there.
  EXPECT_TRUE(store->DeleteKey("never there"));
  EXPECT_TRUE(store->HasKey("b"));
  EXPECT_TRUE(store->DeleteAll());
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a"), 4);
}

TEST(SettingsStore, TheChangeCountMovesWithEveryWriteDeleteAndInstallButNotWithReads) {
  auto store = SettingsStore::OpenInMemory();
  // The order matters: the single deletion finds "a" present, and DeleteAll still has "b" and "c"
  // to remove.
  const std::function<void()> changes[] = {
      [&] { store->SetInt("a", 1); },       [&] { store->SetFloat("b", 2.f); }, [&] { store->SetString("c", "3"); },
      [&] { store->DeleteKey("a"); },        [&] { store->DeleteAll(); },
      [] { SettingsStore::Install(SettingsStore::OpenInMemory()); },
  };
  for (const auto& change : changes) {
    // The count is static and shared by all stores, so it is read anew before each change, and
    // only a rise is asked for, not a step of one.
    const std::uint64_t before = SettingsStore::ChangeCount();
    change();
    EXPECT_GT(SettingsStore::ChangeCount(), before);
  }
  const std::uint64_t before = SettingsStore::ChangeCount();
  store->GetInt("a");
  store->GetString("c");
  store->HasKey("b");
  EXPECT_EQ(SettingsStore::ChangeCount(), before);
}

TEST(SettingsStore, FileStoreKeepsValuesAcrossReopen) {
  TempFolder folder;
  // Neither folder above the file exists yet; OpenFile has to make both.
  fs::path file = folder / "nested" / "deeper" / "settings.db";
  {
    auto store = SettingsStore::OpenFile(file.string());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Path(), file.string());
    store->SetInt("coins_num", 250);
    store->SetFloat("total_pay_count", 4.99f);
    store->SetString("has_buy_ids", R"({"excel":["pack1"]})");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    EXPECT_TRUE(store->Save());
  }
  // The first store was destroyed at the end of its block, so these values come from the file and
  // not from an open connection.
  auto store = SettingsStore::OpenFile(file.string());
  EXPECT_EQ(store->GetInt("coins_num"), 250);
  EXPECT_EQ(store->GetFloat("total_pay_count"), 4.99f);
  EXPECT_EQ(store->GetString("has_buy_ids"), R"({"excel":["pack1"]})");
  EXPECT_FALSE(store->HasKey("gone"));
}

std::string BytesOf(const fs::path& file) {
  std::stringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

// The files of the folder whose names start with the prefix, without their journals.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // SQLite keeps its write-ahead log and shared memory beside a database under these endings;
    // they would otherwise be counted as extra copies.
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) found.push_back(entry.path());
  }
  // A directory is listed in no particular order, so sorting keeps the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

// A database in the rollback-journal mode (so that switching its journal would change its header)
// holding a few hundred rows, then damaged inside its table pages; the header stays valid, so the
// file still opens as a database.
void WriteDamagedStore(const fs::path& file) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string sql = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
    for (int i = 0; i < 400; ++i)
      sql += "INSERT INTO settings VALUES ('key" + std::to_string(i) + "', 2, '" + std::string(40, 'a' + i % 26) + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::string bytes = BytesOf(file);
  // An ASSERT in a helper returns only from that helper, so callers look at HasFatalFailure before
  // going on.
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Starts at the second page, leaving the first with the file header and the schema intact. The
  // first 64 bytes of each later page hold its b-tree header, so overwriting them spoils the
  // page's structure.
  for (std::size_t at = 4096; at < bytes.size(); at += 4096) bytes.replace(at, 64, 64, '\x7f');
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A store holding the player's coins, a float and a text, as the game writes it.
void WriteStore(const fs::path& file) {
  auto store = SettingsStore::OpenFile(file.string());
  ASSERT_TRUE(store->IsPersistent());
  store->SetInt("coins_num", 250);
  store->SetFloat("total_pay_count", 4.99f);
  store->SetString("has_buy_ids", R"({"excel":["pack1"]})");
}

// Damages the key index of a store written by WriteStore in place, leaving its table whole: one
// index entry claims a longer key than its cell holds. quick_check finds nothing (it does not read
// indexes against their table), yet every look-up and write by key meets the damage.
void DamageKeyIndex(const fs::path& file) {
  int pageSize = 0, indexPage = 0;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // SQLite gives the index behind a text primary key this automatic name; its root page and the
    // page size tell where in the file to look.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master"
                                 " WHERE name = 'sqlite_autoindex_settings_1'",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    pageSize = sqlite3_column_int(statement, 0);
    indexPage = sqlite3_column_int(statement, 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }
  const std::string bytes = BytesOf(file);
  // Pages are numbered from 1, so with 4096 byte pages a root page of 3 would start at byte 8192.
  const std::size_t pageStart = static_cast<std::size_t>(indexPage - 1) * static_cast<std::size_t>(pageSize);
  ASSERT_LE(pageStart + pageSize, bytes.size());
  // The entry's record header: 3 bytes long, the key a text of 11 bytes (type 13 + 2 * 11), the
  // rowid one byte. Type 13 + 2 * 15 says the key runs on past the cell.
  const std::string entry = std::string("\x03\x23\x01") + "has_buy_ids";
  const std::size_t at = bytes.find(entry, pageStart);
  // Also catches an entry that was not found, since npos is larger than any offset.
  ASSERT_LT(at, pageStart + pageSize);
  // Opened for reading as well as writing, because writing alone would empty the file first.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  // One byte past the entry's start is the key's type: 0x23 is 35 = 13 + 2 * 11, and 0x2b is 43 =
  // 13 + 2 * 15. The file keeps its length.
  out.seekp(static_cast<std::streamoff>(at + 1)).put('\x2b');
  out.close();
  // The two checks together prove the damage is of the intended kind: missed by the quick check
  // and found by the full one.
  ASSERT_EQ(CheckOf(file, "PRAGMA quick_check"), "ok");
  ASSERT_NE(CheckOf(file, "PRAGMA integrity_check"), "ok");
}

void WriteStoreWithDamagedIndex(const fs::path& file) {
  WriteStore(file);
  // The closed store must have moved its log into the main file, or the edit that follows would
  // work on a file without the rows.
  ASSERT_FALSE(fs::exists(file.string() + "-wal"));
  DamageKeyIndex(file);
}

TEST(SettingsStore, DamagedFileIsSetAsideUntouchedAndAFreshStoreStarts) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> write;
  };
  const Case cases[] = {
      {"not a database",
       [](const fs::path& file) { std::ofstream(file) << "this is not a database, but somebody's bytes\n"; }},
      {"damaged table pages", WriteDamagedStore},
      {"sound table, damaged key index", WriteStoreWithDamagedIndex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    fs::path file = folder / "settings.db";
    c.write(file);
    // The writers use ASSERT, which ends only the writer, so the test has to stop here itself.
    if (HasFatalFailure()) return;
    const std::string original = BytesOf(file);

    // Keeps the texts as well as the levels, because the log must name the file that was set
    // aside.
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::SetSink([&](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    auto store = SettingsStore::OpenFile(file.string());
    // The lines live only in this round of the loop, so the sink is removed before any check can
    // leave it.
    Log::SetSink({});

    // Kept byte for byte beside the fresh store, and named in the log.
    auto aside = FilesStartingWith(folder.Path(), "settings.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(store->SetAsidePath(), aside[0].string());
    EXPECT_EQ(BytesOf(aside[0]), original);
    bool named = false;
    for (auto& [level, text] : lines) named |= level == LogLevel::Error && text.find(aside[0].string()) != std::string::npos;
    EXPECT_TRUE(named);

    // The fresh store is on disk: what it keeps now survives the run.
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->TakeSetAsideNotice());
    // The notice is handed out once: the first call takes it, and the second finds none.
    EXPECT_FALSE(store->TakeSetAsideNotice());
    EXPECT_TRUE(store->SetInt("coins_num", 7));
    EXPECT_EQ(store->GetInt("coins_num"), 7);
    // Closes the fresh store, so that the value of 7 has to come back from disk.
    store.reset();
    auto reopened = SettingsStore::OpenFile(file.string());
    EXPECT_EQ(reopened->GetInt("coins_num"), 7);
    // Both the path and the notice belong to the opening that moved a file; a later opening of the
    // sound file reports neither and adds no second copy.
    EXPECT_TRUE(reopened->SetAsidePath().empty());
    EXPECT_FALSE(reopened->TakeSetAsideNotice());
    EXPECT_EQ(FilesStartingWith(folder.Path(), "settings.db.damaged-").size(), 1u);
  }
}

TEST(SettingsStore, FileDamagedWhileInUseIsLeftAloneAndTheRunGoesOnInMemoryWithItsValues) {
  TempFolder folder;
  fs::path file = folder / "settings.db";
  WriteStore(file);
  if (HasFatalFailure()) return;
  auto store = SettingsStore::OpenFile(file.string());
  ASSERT_TRUE(store->IsPersistent());

  // The disk damages the index under the open store; another connection's change makes the store
  // read the file again instead of its page cache.
  DamageKeyIndex(file);
  if (HasFatalFailure()) return;
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Closing this connection must not copy the write-ahead log into the main file, which would
  // alter it beyond the damage made above.
  sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE elsewhere (x)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // Taken after both outside changes, so any later difference could only come from the store
  // itself.
  const std::string damaged = BytesOf(file);

  LogCapture log;
  const std::uint64_t changes = SettingsStore::ChangeCount();
  // The first read by key meets the damage: the store goes on in memory with every stored value.
  EXPECT_EQ(store->GetInt("coins_num"), 250);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  // The switch to memory counts as a change although only a read was made, so whoever watches the
  // count reads its values again.
  EXPECT_GT(SettingsStore::ChangeCount(), changes);
  EXPECT_EQ(store->GetFloat("total_pay_count"), 4.99f);
  EXPECT_EQ(store->GetString("has_buy_ids"), R"({"excel":["pack1"]})");
  EXPECT_TRUE(store->SetInt("coins_num", 5));
  EXPECT_EQ(store->GetInt("coins_num"), 5);
  EXPECT_TRUE(store->DeleteKey("has_buy_ids"));
  EXPECT_FALSE(store->HasKey("has_buy_ids"));
  store.reset();

  // Nothing more was written to the damaged file; the next start sets it aside.
  EXPECT_TRUE(BytesOf(file) == damaged);
  auto next = SettingsStore::OpenFile(file.string());
  EXPECT_TRUE(next->IsPersistent());
  EXPECT_FALSE(next->SetAsidePath().empty());
  EXPECT_TRUE(next->TakeSetAsideNotice());
}

TEST(SettingsStore, FileThatCannotBeWrittenIsLeftAloneAndTheRunPlaysFromItsValuesInMemory) {
  TempFolder folder;
  fs::path file = folder / "settings.db";
  WriteStore(file);
  if (HasFatalFailure()) return;
  // A header whose write version this SQLite does not know: it may read the file, not write it.
  std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(18).put('\x03');
  // Taken after the header byte was changed, as this is the state that must survive.
  const std::string original = BytesOf(file);

  LogCapture log;
  auto store = SettingsStore::OpenFile(file.string());
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  // The file is sound and merely not writable, so it keeps its name and is not treated as damaged.
  EXPECT_TRUE(store->SetAsidePath().empty());
  // The values could still be read, so the run in memory starts from them; the later write of 5
  // stays there and the file keeps 250.
  EXPECT_EQ(store->GetInt("coins_num"), 250);
  EXPECT_EQ(store->GetString("has_buy_ids"), R"({"excel":["pack1"]})");
  EXPECT_TRUE(store->SetInt("coins_num", 5));
  EXPECT_EQ(store->GetInt("coins_num"), 5);
  store.reset();
  EXPECT_TRUE(BytesOf(file) == original);
  EXPECT_TRUE(FilesStartingWith(folder.Path(), "settings.db.damaged-").empty());
}

TEST(SettingsStore, FileLockedByAnotherProcessIsLeftAloneAndTheRunPlaysFromMemory) {
  TempFolder folder;
  fs::path file = folder / "settings.db";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr), SQLITE_OK);
  // Read before the lock is taken: on POSIX systems, closing a descriptor of a file drops the
  // locks this process holds on it. The comparison after the test waits until the connection is
  // closed for the same reason.
  const std::string original = BytesOf(file);
  // A second connection in this same process plays the other one. It holds the lock until it is
  // closed, so it stays open for the store's whole life.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);

  LogCapture log;
  auto store = SettingsStore::OpenFile(file.string());
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(store->SetAsidePath().empty());
  EXPECT_TRUE(store->SetInt("still", 3));
  EXPECT_EQ(store->GetInt("still"), 3);
  store.reset();
  sqlite3_close(other);

  EXPECT_EQ(BytesOf(file), original);
  EXPECT_TRUE(FilesStartingWith(folder.Path(), "settings.db.damaged-").empty());
}

TEST(SettingsStore, FolderThatCannotBeMadeFallsBackToMemory) {
  TempFolder folder;
  // A plain file stands where a folder is needed, so creating the path fails whatever rights the
  // user has.
  std::ofstream(folder / "plainfile") << "x";
  LogCapture log;
  auto store = SettingsStore::OpenFile((folder / "plainfile" / "settings.db").string());
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(store->SetString("k", "v"));
  EXPECT_EQ(store->GetString("k"), "v");
}

TEST(SettingsStore, DefaultPathFollowsTheDataFolder) {
  // Copied into strings because setenv and unsetenv may invalidate the pointers getenv returned.
  std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), "/data/xdg/bubble/settings.db");
  // A relative data folder is not a valid one, so the home folder serves.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), "/home/player/.local/share/bubble/settings.db");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(SettingsStore::DefaultPath(), "");
  // The environment belongs to the whole process, so it is put back for later tests; the EXPECT
  // checks above do not return early and skip this.
  oldXdg.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  oldHome.empty() ? unsetenv("HOME") : setenv("HOME", oldHome.c_str(), 1);
}

TEST(SettingsStore, InstalledStoreIsShared) {
  auto store = SettingsStore::OpenInMemory();
  // Kept because the pointer itself is given up to Install; it is used only until the next store
  // takes its place.
  SettingsStore* raw = store.get();
  SettingsStore::Install(std::move(store));
  EXPECT_EQ(&SettingsStore::Shared(), raw);
  SettingsStore::Shared().SetInt("k", 1);
  EXPECT_EQ(raw->GetInt("k"), 1);
  SettingsStore::Install(SettingsStore::OpenInMemory());
  EXPECT_FALSE(SettingsStore::Shared().HasKey("k"));
}

// The writer runs in a child process that dies without closing the store; a pipe tells the
// parent which writes had returned before the death.
TEST(SettingsStore, KilledWriterLosesNothingThatWasWritten) {
  TempFolder folder;
  fs::path file = folder / "settings.db";
  {
    // Closed before the first fork, because an open SQLite connection must not be carried into a
    // child process.
    auto seed = SettingsStore::OpenFile(file.string());
    ASSERT_TRUE(seed->IsPersistent());
    seed->SetString("before", "kept");
  }

  enum class Death { KilledByParent, KillsItself, ExitsWithoutClosing };
  for (Death death : {Death::KilledByParent, Death::KillsItself, Death::ExitsWithoutClosing}) {
    SCOPED_TRACE(static_cast<int>(death));
    constexpr int kSelfEndAfter = 40;
    constexpr int kParentKillsAfter = 25;
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      auto store = SettingsStore::OpenFile(file.string());
      for (int i = 0;; ++i) {
        std::string key = "key_" + std::to_string(i);
        // The index is reported only after both writes of the pair have returned, so each number
        // in the pipe vouches for two stored values.
        bool written = store->SetInt(key, i) && store->SetString(key + "_text", std::string(200, 'a' + i % 26));
        // The child leaves by _exit throughout, which runs no destructors or exit handlers: the
        // store stays unclosed, and the child does not go on into the rest of the tests.
        if (!written) _exit(2);
        if (write(report[1], &i, sizeof i) != sizeof i) _exit(3);
        if (death == Death::KillsItself && i + 1 == kSelfEndAfter) raise(SIGKILL);
        if (death == Death::ExitsWithoutClosing && i + 1 == kSelfEndAfter) _exit(0);
      }
    }
    // The parent's own writing end must be closed, or the read below would wait forever instead of
    // meeting the end of the pipe when the child dies.
    close(report[1]);
    int completed = 0;
    int index = 0;
    while (read(report[0], &index, sizeof index) == sizeof index) {
      // Indexes start at 0, so a report of 24 means 25 pairs are complete and brings the parent's
      // kill.
      completed = index + 1;
      // The child is writing its next pair when this lands.
      if (death == Death::KilledByParent && completed == kParentKillsAfter) kill(child, SIGKILL);
    }
    close(report[0]);
    int status = 0;
    // Waits until the child is really gone, so that its locks are released before the file is
    // checked.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (death == Death::ExitsWithoutClosing) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status));
    }
    // The child may finish further pairs before the parent's signal arrives, so the count is a
    // lower bound.
    ASSERT_GE(completed, death == Death::KilledByParent ? kParentKillsAfter : kSelfEndAfter);

    // Checked before the store opens the file, since OpenFile would set a damaged one aside and
    // leave a sound one in its place.
    EXPECT_EQ(CheckOf(file, "PRAGMA integrity_check"), "ok");
    auto store = SettingsStore::OpenFile(file.string());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetString("before"), "kept");
    // Only reported pairs are looked at; the one in progress at the moment of death may be there
    // or not.
    for (int i = 0; i < completed; ++i) {
      std::string key = "key_" + std::to_string(i);
      ASSERT_EQ(store->GetInt(key, -1), i) << key;
      ASSERT_EQ(store->GetString(key + "_text"), std::string(200, 'a' + i % 26)) << key;
    }
    // Each way of dying writes the same keys, so leftovers of this round could hide a loss in the
    // next. The seed value is then written again for it.
    store->DeleteAll();
    store->SetString("before", "kept");
  }
}

}  // namespace
}  // namespace engine
