/*
 * Loads, checks, serves and writes bundle files. Read takes a file's bytes from the offset onwards
 * and passes them to FromBytes, which checks header and index and keeps the data bytes with a list
 * of items pointing into them. LoadFromFile does this on the calling thread, while a LoadRequest
 * does it on its own worker and publishes the outcome through done_. LoadSprite and LoadText then
 * cut their bytes out of data_ until Unload drops it. WriteFile builds the same layout in memory
 * and puts it in place with a rename.
 */
#include "engine/AssetBundle.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

constexpr std::size_t kLengthBytes = 4;
constexpr const char* kSpriteType = "sprite";
constexpr const char* kTextType = "text";
constexpr const char* kWritingSuffix = ".writing";

// Atomic because FromBytes can run on several load workers at once. Counting starts at 1, so 0
// remains the id of a bundle that has not passed its checks.
std::atomic<std::uint64_t> gNextBundleId{1};

// The lowest byte comes first: 10 01 00 00 in hex reads as 0x10 + 0x01 * 256 = 272. Without the
// cast to unsigned char, a byte of 0x80 or more could be sign-extended and set the higher bits.
std::uint32_t ReadUint32(std::string_view bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < kLengthBytes; ++i) value |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return value;
}

// An offset or size of the index: a whole number of bytes, never cut (3.9) or wrapped (-2.5, 1e30).
std::size_t Position(const nlohmann::json& value, const std::string& entry, const char* what) {
  std::optional<std::size_t> number = JsonWholeNumber<std::size_t>(value);
  if (!number) throw std::runtime_error("entry '" + entry + "' has the " + what + " " + value.dump() +
                                        ", not a whole number of bytes");
  return *number;
}

void AppendUint32(std::string& out, std::uint32_t value) {
  for (std::size_t i = 0; i < kLengthBytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Read(const std::filesystem::path& path, std::uint64_t offset,
                                               std::string& error) {
  std::error_code fsError;
  const std::uintmax_t fileSize = std::filesystem::file_size(path, fsError);
  if (fsError) {
    error = "cannot read " + path.string() + ": " + fsError.message();
    return nullptr;
  }
  if (fileSize > kMaxFileBytes) {
    error = path.string() + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return nullptr;
  }
  const std::uintmax_t header = kMagic.size() + kLengthBytes;
  // The offset is compared first because the subtraction is unsigned and would wrap. The header
  // takes 8 + 4 = 12 bytes, so a file of 100 bytes with offset 90 is refused for its remaining 10.
  if (offset > fileSize || fileSize - offset < header) {
    error = path.string() + " is too short for a bundle";
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(offset));
  std::string bytes(static_cast<std::size_t>(fileSize - offset), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The size was taken before the file was opened; if the file shrank in between, the read falls
  // short and is reported here.
  if (!in || static_cast<std::size_t>(in.gcount()) != bytes.size()) {
    error = "cannot read " + path.string();
    return nullptr;
  }
  auto bundle = FromBytes(std::move(bytes), path.filename().string(), error);
  // FromBytes knows no path, so its message gets the path in front here.
  if (!bundle) error = path.string() + ": " + error;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string bytes, std::string name, std::string& error) {
  const std::size_t header = kMagic.size() + kLengthBytes;
  if (bytes.size() < header) {
    error = "too short for a bundle";
    return nullptr;
  }
  if (std::string_view(bytes).substr(0, kMagic.size()) != kMagic) {
    error = "not a bundle (wrong marker)";
    return nullptr;
  }
  const std::uint32_t indexLength = ReadUint32(std::string_view(bytes).substr(kMagic.size(), kLengthBytes));
  // The size check above keeps the subtraction from wrapping. With 50 bytes in all, an index may
  // take at most 50 - 12 = 38.
  if (indexLength > kMaxIndexBytes || indexLength > bytes.size() - header) {
    error = "index length out of range";
    return nullptr;
  }

  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  bundle->name_ = std::move(name);
  // Set before the entries are read, because their range checks need the size of the data.
  bundle->data_ = bytes.substr(header + indexLength);
  std::set<std::string, std::less<>> names;
  try {
    const auto index = nlohmann::json::parse(bytes.substr(header, indexLength));
    for (const auto& entry : index.at("entries")) {
      Item item;
      item.name = entry.at("name").get<std::string>();
      const auto type = entry.at("type").get<std::string>();
      if (type == kSpriteType) item.kind = Kind::Sprite;
      else if (type == kTextType) item.kind = Kind::Text;
      else throw std::runtime_error("entry '" + item.name + "' has the unknown type '" + type + "'");
      item.offset = Position(entry.at("offset"), item.name, "offset");
      item.size = Position(entry.at("size"), item.name, "size");
      // insert reports false for a name already present. Names must be unique because Find returns
      // the first match, which would leave a second entry of that name out of reach.
      if (item.name.empty() || !names.insert(item.name).second)
        throw std::runtime_error("empty or repeated entry name '" + item.name + "'");
      // Compared in two steps so that offset + size is never formed and cannot overflow. With 100
      // data bytes, offset 90 and size 20 fail as 20 > 10, while offset 100 with size 0 passes as
      // an empty entry.
      if (item.offset > bundle->data_.size() || item.size > bundle->data_.size() - item.offset)
        throw std::runtime_error("entry '" + item.name + "' lies outside the data");
      bundle->items_.push_back(std::move(item));
    }
  } catch (const std::exception& e) {  // every error of the JSON reader too
    error = std::string("broken index: ") + e.what();
    return nullptr;
  }
  bundle->id_ = gNextBundleId.fetch_add(1);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, std::uint64_t offset) {
  std::string error;
  auto bundle = Read(path, offset, error);
  if (!bundle) Log::Error("AssetBundle: ", error);
  return bundle;
}

// The worker starts in the constructor body, when the members it writes already exist. It captures
// this, so the request must stay at its address until the worker ends.
AssetBundle::LoadRequest::LoadRequest(std::filesystem::path path, std::uint64_t offset) {
  worker_ = std::thread([this, path = std::move(path), offset] {
    bundle_ = Read(path, offset, error_);
    // Must come last: the release store pairs with the acquire load in isDone, so a thread that
    // sees true also sees the finished bundle_ and error_.
    done_.store(true, std::memory_order_release);
  });
}

AssetBundle::LoadRequest::~LoadRequest() {
  // The worker writes into this object's members, so they must not be destroyed before it has
  // ended.
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadRequest::bundle() const {
  // Until done_ is set, bundle_ and error_ belong to the worker and must not be read.
  if (!isDone()) return nullptr;
  // Logged here, on the main thread, rather than from the worker.
  if (!bundle_ && !logged_) {
    const_cast<LoadRequest*>(this)->logged_ = true;
    Log::Error("AssetBundle: ", error_);
  }
  return bundle_;
}

std::shared_ptr<AssetBundle::LoadRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path,
                                                                        std::uint64_t offset) {
  return std::make_shared<LoadRequest>(path, offset);
}

bool AssetBundle::WriteFile(const std::filesystem::path& path, std::uint64_t offset, const std::vector<Entry>& entries,
                            std::string* error) {
  auto fail = [error](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  nlohmann::json list = nlohmann::json::array();
  std::string data;
  std::set<std::string, std::less<>> names;
  for (const auto& entry : entries) {
    if (entry.name.empty() || !names.insert(entry.name).second)
      return fail("empty or repeated entry name '" + entry.name + "'");
    // The data gathered so far gives the entry's offset, so this must precede the append: entries
    // of 3 and 5 bytes get offsets 0 and 3.
    list.push_back({{"name", entry.name},
                    {"type", entry.kind == Kind::Sprite ? kSpriteType : kTextType},
                    {"offset", data.size()},
                    {"size", entry.bytes.size()}});
    data += entry.bytes;
  }
  const std::string index = nlohmann::json{{"entries", list}}.dump();
  // FromBytes refuses a longer index. The limit also lets the length fit the 32-bit field written
  // below.
  if (index.size() > kMaxIndexBytes) return fail("index larger than " + std::to_string(kMaxIndexBytes) + " bytes");

  std::string out(static_cast<std::size_t>(offset), '\0');
  out += kMagic;
  AppendUint32(out, static_cast<std::uint32_t>(index.size()));
  out += index;
  out += data;

  // The bytes go to a neighbouring file first, so a failed write leaves the existing bundle at the
  // target path untouched.
  std::filesystem::path writing = path;
  writing += kWritingSuffix;
  {
    // The enclosing block closes the stream before the file is renamed.
    std::ofstream file(writing, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) return fail("cannot write " + writing.string());
  }
  std::error_code fsError;
  std::filesystem::rename(writing, path, fsError);
  if (fsError) {
    std::filesystem::remove(writing, fsError);
    return fail("cannot replace " + path.string());
  }
  return true;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& item : items_) names.push_back(item.name);
  return names;
}

// The pointer leads into items_, which no method changes after loading. Unload leaves the list
// too, so names can still be looked up afterwards.
const AssetBundle::Item* AssetBundle::Find(std::string_view assetName) const {
  for (const auto& item : items_)
    if (item.name == assetName) return &item;
  return nullptr;
}

bool AssetBundle::Contains(std::string_view assetName) const { return Find(assetName) != nullptr; }

std::shared_ptr<Sprite> AssetBundle::LoadSprite(std::string_view assetName) {
  // The cache is asked before loaded_, so a sprite decoded earlier is still returned after
  // Unload(false).
  if (auto it = sprites_.find(assetName); it != sprites_.end()) return it->second;
  if (!loaded_) {
    Log::Error("AssetBundle ", name_, ": sprite ", assetName, " asked after the bundle was unloaded");
    return nullptr;
  }
  const Item* item = Find(assetName);
  if (!item || item->kind != Kind::Sprite) {
    Log::Error("AssetBundle ", name_, " holds no sprite ", assetName);
    return nullptr;
  }
  static bool initialised = (IMG_Init(IMG_INIT_PNG), true);
  (void)initialised;
  // The stream reads straight from data_ without a copy. The argument 1 makes IMG_LoadTyped_RW
  // close the stream whether or not decoding succeeds. An entry of size 0 gets no stream and ends
  // in the error below.
  SDL_RWops* stream = SDL_RWFromConstMem(data_.data() + item->offset, static_cast<int>(item->size));
  SDL_Surface* raw = stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
  if (!raw) {
    Log::Error("AssetBundle ", name_, ": cannot decode sprite ", assetName, ": ", IMG_GetError());
    return nullptr;
  }
  // Brings every PNG variant, such as palette or grey, to one 32-bit layout. The source surface is
  // freed whether or not this works.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) {
    Log::Error("AssetBundle ", name_, ": cannot convert sprite ", assetName, ": ", SDL_GetError());
    return nullptr;
  }
  // From here the shared pointer owns the surface and frees it with its last holder.
  std::shared_ptr<SDL_Surface> pixels(rgba, SDL_FreeSurface);
  auto sprite = Sprite::Create(pixels, {0, 0, static_cast<float>(rgba->w), static_cast<float>(rgba->h)},
                               std::string(assetName));
  // Only successes are cached, so a sprite that failed to decode is tried again, and logged again,
  // at the next request.
  sprites_.emplace(std::string(assetName), sprite);
  return sprite;
}

// Unlike LoadSprite it logs nothing and caches nothing: each call copies the text. An entry of
// size 0 gives an empty string, not none.
std::optional<std::string> AssetBundle::LoadText(std::string_view assetName) const {
  if (!loaded_) return std::nullopt;
  const Item* item = Find(assetName);
  if (!item || item->kind != Kind::Text) return std::nullopt;
  return data_.substr(item->offset, item->size);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // The items keep their offsets, so this flag is what stops later loads from reaching into the
  // emptied data_.
  loaded_ = false;
  data_.clear();
  data_.shrink_to_fit();
  if (unloadAllLoadedObjects) sprites_.clear();
}

}  // namespace engine
