#pragma once
// A bundle of named assets (sprites and texts) in one file, loaded from disk as a unit, as the
// game's downloadable content ships. Sprites are decoded on first use on the main thread.
//
// File format (all integers little-endian):
//   offset bytes      any content; the loader skips them (the caller supplies the offset)
//   8 bytes           magic "BUBUNDL1"
//   uint32            index length N in bytes (at most kMaxIndexBytes)
//   N bytes           UTF-8 JSON index: {"entries":[{"name":..,"type":"sprite"|"text",
//                     "offset":..,"size":..}, ...]}, offsets counted from the first data byte
//   the data          the entries' bytes: a PNG for a sprite, the text itself for a text
// A file that breaks any of this (short, wrong magic, index not JSON, an entry outside the data,
// an empty or repeated name, an offset or size that is not a whole number of bytes) does not
// load: the error is logged and the answer is null.
// Bundle content is only ever decoded as PNG or read as text, never run.
//
// Owned through shared_ptr by whoever loaded it. Unload releases the file's bytes at once;
// sprites already handed out stay valid as long as their holders keep them.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class Sprite;

class AssetBundle {
 public:
  enum class Kind { Sprite, Text };
  /// One asset as the writer takes it.
  struct Entry {
    std::string name;
    Kind kind = Kind::Text;
    std::string bytes;
  };

  static constexpr std::string_view kMagic = "BUBUNDL1";
  static constexpr std::uint32_t kMaxIndexBytes = 1u << 20;
  static constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

  /// An asynchronous load: the file is read and checked on a worker thread; poll isDone from
  /// the main thread (once per frame) and then take the bundle. Deleting it waits for the worker.
  class LoadRequest {
   public:
    LoadRequest(std::filesystem::path path, std::uint64_t offset);
    ~LoadRequest();
    LoadRequest(const LoadRequest&) = delete;
    LoadRequest& operator=(const LoadRequest&) = delete;
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    /// The bundle once done; null while loading and when the file did not load (logged).
    std::shared_ptr<AssetBundle> bundle() const;

   private:
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    std::atomic<bool> done_{false};
    bool logged_ = false;
    std::thread worker_;
    friend class AssetBundle;
  };

  /// A bundle from the bytes of its data (the magic onwards), named `name`; null with `error`
  /// set, nothing logged, when the bytes break the format.
  static std::shared_ptr<AssetBundle> FromBytes(std::string bytes, std::string name, std::string& error);
  /// Loads the bundle file whose data starts `offset` bytes in; null (logged) when it cannot.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::uint64_t offset);
  /// Starts loading on a worker thread; see LoadRequest.
  static std::shared_ptr<LoadRequest> LoadFromFileAsync(const std::filesystem::path& path, std::uint64_t offset);
  /// Writes a bundle file with `offset` zero bytes before its data, replacing the file only once
  /// it is complete. False with `error` set when an entry is unnamed or named twice, or on I/O.
  static bool WriteFile(const std::filesystem::path& path, std::uint64_t offset, const std::vector<Entry>& entries,
                        std::string* error = nullptr);

  /// The file name the bundle was loaded from.
  const std::string& name() const { return name_; }
  /// A number unique to this bundle in the process.
  std::uint64_t id() const { return id_; }
  bool isLoaded() const { return loaded_; }
  /// The asset names in file order.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view assetName) const;
  /// The sprite of a sprite entry, decoded once and cached; null (logged) when there is no such
  /// sprite, it does not decode, or the bundle was unloaded.
  std::shared_ptr<Sprite> LoadSprite(std::string_view assetName);
  /// The text of a text entry; none when there is no such text or the bundle was unloaded.
  std::optional<std::string> LoadText(std::string_view assetName) const;
  /// Releases the file's bytes; with unloadAllLoadedObjects also forgets the decoded sprites.
  void Unload(bool unloadAllLoadedObjects);

 private:
  struct Item {
    std::string name;
    Kind kind;
    std::size_t offset;
    std::size_t size;
  };
  static std::shared_ptr<AssetBundle> Read(const std::filesystem::path& path, std::uint64_t offset,
                                           std::string& error);
  const Item* Find(std::string_view assetName) const;

  std::string name_;
  std::uint64_t id_ = 0;
  bool loaded_ = true;
  std::string data_;  // the entries' bytes
  std::vector<Item> items_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace engine
