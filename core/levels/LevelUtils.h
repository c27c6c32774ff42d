#pragma once
// Finds level assets and the level manifest by resource path and reads them.
//
// Assets are read once and then shared from the resource cache: a caller that plays a level takes
// its copy (LevelModel::Instantiate) and never changes the shared asset.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/levels/LevelManifest.h"
#include "core/levels/LevelModel.h"

namespace bubble {

class LevelUtils {
 public:
  /// Resource folder of the level assets; an asset's path is this folder and the decimal level id.
  static constexpr std::string_view LOAD_LEVEL_DIR = "Configs/Levels/";
  /// Source folder of the same assets, used only by editor saves.
  static constexpr std::string_view LEVEL_DIR = "assets/Configs/Levels/";
  static constexpr std::string_view MANIFEST_NAME = "manifest";
  /// The level played in place of a missing or unreadable asset: 18 rows of 11 random cells.
  static constexpr std::int32_t kRandomLevelRows = 18;
  static constexpr std::int32_t kRandomLevelCols = 11;

  /// The resource path of a level asset.
  static std::string LevelPath(std::int32_t levelId);

  /// The shared asset of a level id; none when it is missing, and none with a logged error naming
  /// the id when it cannot be read. Cells without colours come back empty.
  static std::shared_ptr<const LevelModel> LoadLevel(std::int32_t levelId);
  /// The asset of a level id, or a new random 18 by 11 level when LoadLevel gives none.
  static std::shared_ptr<const LevelModel> LoadLevelOrRandom(std::int32_t levelId);

  /// The manifest; a new one with no levels when it is missing or unreadable (the latter logged).
  static LevelManifest LoadLevelManifest();
  /// The number of normal levels the manifest gives.
  static std::int32_t GetTotalLevelsCount();

  /// Editor saves: they do nothing in the game.
  static void SaveLevel(std::int32_t levelId, const LevelModel& model);
  static void SaveLevelManifest(const LevelManifest& manifest);
  /// Editor asset creation: gives none in the game.
  template <class T>
  static std::shared_ptr<T> CreateOrReplaceAsset(const T& /*asset*/, std::string_view /*path*/) {
    return nullptr;
  }
};

}  // namespace bubble
