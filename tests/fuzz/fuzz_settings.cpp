// Fuzz target: the settings file. Any bytes found at the store's path either open as the store
// or are set aside whole (kept byte for byte) for a fresh store; the store then reads and writes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

// The store syncs every write to disk; in a memory-backed folder a sync costs nothing, so the
// run's speed does not hang on how busy the disk is.
std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path parent =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    return parent / ("bubble_fuzz_settings_" + std::to_string(::getpid()));
  }();
  return folder;
}

std::string BytesOf(const std::filesystem::path& file) {
  std::stringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = Folder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "settings.db";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << bytes;
  {
    auto store = engine::SettingsStore::OpenFile(file.string());
    if (!store->SetAsidePath().empty() && BytesOf(store->SetAsidePath()) != bytes) __builtin_trap();
    (void)store->GetInt("coins_num");
    (void)store->GetFloat("total_pay_count");
    (void)store->GetString("has_buy_ids");
    (void)store->HasKey("unlock_level");
    // Whatever the file held, the run's store takes a write and reads it back: on disk when the
    // file (or its fresh replacement) is usable, else in memory.
    if (!store->SetInt("coins_num", 5) || store->GetInt("coins_num") != 5) __builtin_trap();
    store->SetString("player_name", "fuzz");
  }
  std::filesystem::remove_all(folder);
  return 0;
}
