#pragma once
// The settings dialog of the map (layer "SettingDialog"): music and sound switches, the rating
// and language dialogs, the feedback mail, the privacy statement page, and the player's profile
// (a name typed into a field and a portrait picked by scrolling a centred row of portraits).
//
// A scene dialog, pushed by name. Every change of a switch (and of the language, in the language
// dialog) is reported as the analytics event "setting_click" through SendSettingClick.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace bubble {

class HeadItem;
class OneCenterScrollView;
class SlideButton;

class SettingDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "SettingDialog";
  static constexpr const char* kFeedbackSubject = "Glenmarrow Feedback (Android)";
  // "setting_click" properties and values.
  static constexpr const char* kChangeTypeMusic = "音乐状态";
  static constexpr const char* kChangeTypeSound = "音效状态";
  static constexpr const char* kChangeTypeLanguage = "语言类型";
  static constexpr const char* kMusicOn = "打开音乐";
  static constexpr const char* kMusicOff = "关闭音乐";
  static constexpr const char* kSoundOn = "打开音效";
  static constexpr const char* kSoundOff = "关闭音效";

  /// Shows the template "Layers/Prefab/Dialogs/SettingDialog" (when the scene holds no copy).
  static SettingDialog* Show() { return ShowDialog<SettingDialog>(); }

  // --- set in the template ---
  engine::Handle<OneCenterScrollView> OneCenterScrollViewRef;
  engine::Handle<SlideButton> bgmButton, soundButton;  // knob left: muted
  engine::Handle<engine::GameObject> content;          // may be absent
  std::vector<engine::Handle<HeadItem>> headItems;     // item i is portrait i + 1
  engine::Handle<engine::InputField> field;            // may be absent
  int CurrentSelectUserIcon = 1;
  engine::Handle<engine::Text> dialogTitle, tipText;   // tipText may be absent
  /// Where feedback mails go; a setting of the build's template.
  std::string desURL;

  /// Wires the buttons, then collects the portraits.
  void Awake() override;
  void OnShow() override;
  /// A dialog above has closed: the texts follow a language change made there.
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;

  /// Collects the HeadItems under `content`, in tree order, and links them to this dialog.
  void InitHeadItems();
  void InitText();
  /// The profile's portrait is picked and centred, and its name shown in the field.
  void InitProfile();
  /// Picks a portrait: its item shows the mark, the others none.
  void SetHeadItem(int userIcon);
  /// Hands the feedback mail to the native mail helper.
  void SendEmail();
  /// Saves the name and the picked portrait as the player's profile; the dialog stays open.
  void SaveData();
  void UpdateButton() {}

  /// Sends "setting_click" with "setting_first" = the stored "first_setting_click" (default
  /// true), and stores it false after the first one.
  static void SendSettingClick(const std::string& changeType, const std::string& changeResult);
  /// The music is muted: the music source's flag, or the stored switch while no player lives.
  static bool MusicMuted();
  /// The sounds are muted: the first sound source's flag, or the stored switch.
  static bool SoundMuted();
};

}  // namespace bubble
