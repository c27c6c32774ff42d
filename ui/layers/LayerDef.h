/*
 * Supplies the texts by which layers are looked up: LayerManager compares them with the names of
 * the layers' objects, case included, so a text that differs from its object's name finds nothing
 * and a push that runs with it throws LayerNotFoundError.
 */
#pragma once
// The names of the game's layers; each names one layer's object and the class on it.

#include <string_view>

namespace bubble {

// Each text views a string literal, which lives as long as the program, so it can be passed on and
// kept as a view without a copy.
struct LayerDef {
  static constexpr std::string_view LAYER_MAP = "Map";
  // LayerManager::InitLayers starts with this layer instead of the map when the settings store
  // holds the test level key.
  static constexpr std::string_view LAYER_GAME = "Game";
  // The text, not the constant's name, is what must match the object: here the two differ, as they
  // do for LAYER_BOSSCOMPLETE.
  static constexpr std::string_view LAYER_COMPLETE = "CompleteWindow";
  static constexpr std::string_view LAYER_QUITGAMEDIALOG = "QuitGameDialog";
  static constexpr std::string_view LAYER_RESTARTGAMEDIALOG = "RestartGameDialog";
  static constexpr std::string_view LAYER_LOADGAME = "LoadGame";
  static constexpr std::string_view LAYER_FAILEDDIALOG = "FailedDialog";
  static constexpr std::string_view LAYER_GETINGAMEDIALOG = "GetInGameDialog";
  static constexpr std::string_view LAYER_GAMEINFODIALOG = "GameInfoDialog";
  static constexpr std::string_view LAYER_STOREDIALOG = "StoreDialog";
  static constexpr std::string_view LAYER_DROPTIPDIALOG = "DropTipDialog";
  static constexpr std::string_view LAYER_BUBBLEBUYDIALOG = "BubbleBuyDialog";
  static constexpr std::string_view LAYER_SETTINGDIALOG = "SettingDialog";
  static constexpr std::string_view LAYER_GAMESETTINGDIALOG = "GameSettingDialog";
  static constexpr std::string_view LAYER_DAILYREWARDDIALOG = "DailyRewardDialog";
  static constexpr std::string_view LAYER_LEVELREWARDDIALOG = "LevelRewardDialog";
  static constexpr std::string_view LAYER_RATINGDIALOG = "RatingDialog";
  static constexpr std::string_view LAYER_SKILLBUBBLEDIALOG = "SkillBubbleDialog";
  static constexpr std::string_view LAYER_PRIVACYINFODIALOG = "PrivacyInfoDialog";
  static constexpr std::string_view LAYER_LANGUAGEDIALOG = "LanguageDialog";
  static constexpr std::string_view LAYER_DISCOUNTDIALOG = "DiscountDialog";
  static constexpr std::string_view LAYER_HPBUYDIALOG = "HPBuyDialog";
  static constexpr std::string_view LAYER_PIGGYBANKDIALOG = "PiggyBankDialog";
  static constexpr std::string_view LAYER_WINNINGSTOPDIALOG = "WinningStopDialog";
  static constexpr std::string_view LAYER_EXITGAMEDIALOG = "ExitGameDialog";
  static constexpr std::string_view LAYER_TURNTABLEDIALOG = "TurnTableDialog";
  static constexpr std::string_view LAYER_BOSSCOUNTBUYDIALOG = "BossCountBuyDialog";
  static constexpr std::string_view LAYER_BOSSCOMPLETE = "BossEndWindow";
  static constexpr std::string_view LAYER_HOMELAND = "Homeland";
};

}  // namespace bubble
