#pragma once
// The path prefixes and the table member that the game writes in front of resource names.

#include <string_view>

namespace bubble {

struct ResourceDef {
  static constexpr std::string_view SHEET_DIR = "Excel2Json/";            // JSON tables
  static constexpr std::string_view ANIM_DIR = "Layers/Animation/";       // key-frame animation files
  static constexpr std::string_view EXCEL_KEY = "excel";                  // member of a table file holding its rows
  static constexpr std::string_view GENERAL_DIALOG = "UIRes/GeneralDialog/";  // shared dialog sprites
  static constexpr std::string_view DIALOGS = "Layers/Prefab/Dialogs/";   // dialog templates, by class name
  static constexpr std::string_view AUDIO_DIR = "Audios/";                // sound clips
};

}  // namespace bubble
