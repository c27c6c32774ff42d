/*
 * Turns a level id into a resource path and the text there into a model, keeping parsed levels in
 * the resource cache. Standard exceptions raised while reading are logged here and become a null
 * level or an empty manifest, so callers test the result instead of catching. LoadLevelOrRandom
 * builds on LoadLevel and replaces its null with a generated level.
 */
#include "core/levels/LevelUtils.h"

#include <exception>

#include <nlohmann/json.hpp>
#include "core/levels/LevelJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace bubble {

namespace {

constexpr std::string_view kLevelCacheKind = "level";

// A cell record without colours stands for an empty cell.
void EmptyColourlessCells(LevelModel& level) {
  for (auto& cell : level.stagedBubbles) {
    if (cell && cell->colors.empty()) cell.reset();
  }
}

// Bypasses the text cache: for levels the parsed model is what gets cached, and the manifest is
// read again on each load.
std::string ReadResource(const std::string& path) { return engine::Resources::Shared().LoadTextUncached(path); }

}  // namespace

std::string LevelUtils::LevelPath(std::int32_t levelId) { return std::string(LOAD_LEVEL_DIR) + std::to_string(levelId); }

std::shared_ptr<const LevelModel> LevelUtils::LoadLevel(std::int32_t levelId) {
  const std::string path = LevelPath(levelId);
  auto& resources = engine::Resources::Shared();
  if (levelId < 0 || !resources.TextExists(path)) return nullptr;
  try {
    // Colourless cells are emptied before the model is handed to the cache, so those who share it
    // see the same cells and nobody has to change it afterwards.
    return resources.LoadCached<LevelModel>(kLevelCacheKind, path, [&] {
      auto level = std::make_shared<LevelModel>(LevelJson::ParseLevel(ReadResource(path)));
      EmptyColourlessCells(*level);
      return level;
    });
  } catch (const std::exception& e) {
    engine::Log::Error("Level asset ", levelId, " (", path, ") cannot be read: ", e.what());
    return nullptr;
  }
}

std::shared_ptr<const LevelModel> LevelUtils::LoadLevelOrRandom(std::int32_t levelId) {
  if (auto level = LoadLevel(levelId)) return level;
  engine::Log::Info("No level asset ", levelId, "; playing a random level");
  // The random level is not cached, so two calls for the same missing id build two separate
  // levels.
  return std::make_shared<const LevelModel>(LevelModel::CreateRandomLevel(kRandomLevelRows, kRandomLevelCols));
}

LevelManifest LevelUtils::LoadLevelManifest() {
  const std::string path = std::string(LOAD_LEVEL_DIR) + std::string(MANIFEST_NAME);
  // Tested before reading, so that a missing manifest is only a warning while an unreadable one is
  // logged as an error.
  if (!engine::Resources::Shared().TextExists(path)) {
    engine::Log::Warning("No level manifest at ", path, "; the campaign has no levels");
    return {};
  }
  try {
    return LevelJson::ParseManifest(ReadResource(path));
  } catch (const std::exception& e) {
    engine::Log::Error("Level manifest ", path, " cannot be read: ", e.what(), "; the campaign has no levels");
    return {};
  }
}

// Loads and parses the manifest on each call, so a caller that needs the number often should keep
// it.
std::int32_t LevelUtils::GetTotalLevelsCount() { return LoadLevelManifest().totalLevelsCount; }

void LevelUtils::SaveLevel(std::int32_t /*levelId*/, const LevelModel& /*model*/) {}

void LevelUtils::SaveLevelManifest(const LevelManifest& /*manifest*/) {}

}  // namespace bubble
