#pragma once
// The key-value settings store: texts, 32-bit integers and 32-bit floats under text keys, kept
// across runs in an SQLite file in the user's data folder.
//
// Durability: every Set/Delete is its own committed transaction, synced to disk before the call
// returns (WAL journal, synchronous FULL). A crash or kill of the process at any moment leaves the
// file intact with every write that had returned; a write cut short simply did not happen.
//
// Types: a key holds one value of one type. A Set of another type replaces both. A Get of a type
// other than the stored one returns the caller's default (and logs a warning), exactly as if the
// key were absent; HasKey still answers true for it.
//
// Damage: a file that is not a sound database (checked in full, pages, table and key index alike,
// before anything is written to it) is set aside under a new name beside it
// ("settings.db.damaged-<date>-<time>", with its journal), kept there and never deleted, and a
// fresh store is started at the path; the error is logged and SetAsidePath() names where the old
// file went, so the game can tell the player once.
//
// Failure: when the file cannot be used for another reason (its folder cannot be made, another
// process holds it locked, a read fails), the error is logged and the store keeps its values in
// memory for this run, so the game still plays; the file is left untouched. A write that fails is
// logged and answered false. A file that turns out damaged while in use (a read or write meets the
// damage) is left as it is from then on, for the next start to set aside, and the store goes on in
// memory for this run with every value the file still gives (IsPersistent() turns false); so does
// a sound file that cannot be written (read-only on disk, or of a newer format).
//
// Reads: a value read or written once is kept in memory and read from there after, so a read
// costs no file access (the game reads some values on every landing). The store assumes it is the
// only writer of its file while it is open: a write by another process is seen after a reopen.
//
// Main thread only. Owned by whoever holds the unique_ptr; Shared() owns the installed instance.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
 public:
  /// The store the game uses. Made on first use over DefaultPath() unless one was installed.
  static SettingsStore& Shared();
  /// Replaces the shared store (the old one is closed now); null makes Shared() open the
  /// default file again on its next use. Tests install an in-memory store.
  static void Install(std::unique_ptr<SettingsStore> store);

  /// Opens (creating when needed, with its folders) the store file at path. Never fails: on an
  /// error the result keeps its values in memory for this run (IsPersistent() is false).
  static std::unique_ptr<SettingsStore> OpenFile(const std::string& path);
  /// A store that lives only as long as the object: for tests and as the fallback.
  static std::unique_ptr<SettingsStore> OpenInMemory();
  /// "$XDG_DATA_HOME/bubble/settings.db", else "$HOME/.local/share/bubble/settings.db";
  /// empty when neither variable gives an absolute folder.
  static std::string DefaultPath();

  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  ~SettingsStore();

  /// The stored integer, or defaultValue when the key is absent or holds another type.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  /// The stored float, or defaultValue when the key is absent or holds another type.
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  /// The stored text, or defaultValue when the key is absent or holds another type.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  /// Stores the value under key (durable when this returns true). False: logged, not stored.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  /// Whether the key holds a value of any type.
  bool HasKey(std::string_view key) const;
  /// Removes the key; removing an absent key succeeds.
  bool DeleteKey(std::string_view key);
  /// Removes every key.
  bool DeleteAll();
  /// Writes are already on disk when they return; this only folds the journal into the main
  /// file. Nothing needs to call it.
  bool Save();

  /// Whether values outlive this object (false for in-memory stores and after a fallback).
  bool IsPersistent() const { return persistent_; }
  /// The file this store keeps, empty for in-memory stores.
  const std::string& Path() const { return path_; }
  /// Where a damaged file found at the path was moved to when this store opened; empty when none.
  const std::string& SetAsidePath() const { return setAsidePath_; }
  /// True once, the first time it is asked after a damaged file was set aside: for telling the
  /// player a single time that the saved progress could not be read.
  bool TakeSetAsideNotice();

  /// Grows with every change that may alter what the shared store reads: each write or delete
  /// made through any store (whether or not it succeeded), each Install, and each read the file
  /// failed to answer. While it stays the same, a value read from Shared() is still what it
  /// answers, so a value read often may be kept until the count moves.
  static std::uint64_t ChangeCount() { return changeCount_; }

 private:
  enum class Kind { Int = 0, Float = 1, Text = 2 };
  enum class Check { Sound, Damaged, Unavailable };
  struct Statements;
  // What the file holds under one key, as last read or written: no kind when the key is absent.
  struct Cached {
    std::optional<Kind> kind;
    int intValue = 0;
    float floatValue = 0.f;
    std::string text;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  SettingsStore() = default;
  bool Open(const std::string& path);
  // Opens the file and checks it without writing to it; on Sound the connection stays open.
  Check OpenChecked(const std::string& path);
  // Moves the file and its journal aside under a free new name; false (logged) when it cannot.
  bool SetAside(const std::string& path);
  bool OpenMemory();
  bool Prepare();
  void Close();
  void Finalize();
  // Leaves the file for the rest of the run, as it is, and goes on in memory from every row its
  // table still gives: for a file found damaged while in use (a read or write met the damage; the
  // check at the next start sets it aside), or one that cannot be written. False when the store
  // already was in memory or cannot be.
  bool MoveToMemory(bool damaged);
  bool Execute(const char* sql) const;
  Check CheckIntact() const;
  // Writes the value under key: SQLITE_DONE, or the failure (logged).
  int Commit(std::string_view key, const Cached& value);
  bool Write(std::string_view key, Cached value);
  // Removes the key, or every key: SQLITE_DONE, or the failure (logged).
  int Remove(std::string_view key);
  int RemoveAll();
  // Steps the read statement for key: the stored kind, with the row left readable. `result` is
  // SQLITE_ROW or SQLITE_DONE, or the failure (logged).
  std::optional<Kind> Lookup(std::string_view key, int& result) const;
  // The key's entry, read from the file on its first use; null when the read failed (logged).
  const Cached* Read(std::string_view key) const;
  // The key's entry when it holds the wanted kind, else null (a warning when it holds another).
  const Cached* Find(std::string_view key, Kind wanted) const;
  // After a write of key: what it now holds, or forgotten (read again) when the write failed.
  void Remember(std::string_view key, bool written, Cached value);
  void LogError(const char* what, std::string_view key) const;

  static inline std::uint64_t changeCount_ = 1;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  mutable std::unordered_map<std::string, Cached, KeyHash, std::equal_to<>> cache_;
  std::string path_;
  std::string setAsidePath_;
  bool setAsideNoticePending_ = false;
  bool persistent_ = false;
};

}  // namespace engine
