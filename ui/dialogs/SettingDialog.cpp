/*
 * Drives the sound switches, the profile editor and the links to other dialogs from one click
 * handler that goes by button name. Awake collects the portraits, and OnShow then sets the
 * switches from the audio state and fills the profile part from UserDataController. A switch
 * change goes to the audio source, the stored preference, the analytics event and the knob in
 * turn. Name and portrait edits stay in the dialog until "Save" hands them to UserDataController.
 */
#include "ui/dialogs/SettingDialog.h"

#include <string>
#include <vector>

#include "core/common/PlayAnalytics.h"
#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/AudioSource.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/dialogs/HeadItem.h"
#include "ui/layers/DialogHooks.h"
#include "ui/profile/UserDataController.h"
#include "ui/widgets/LanguageLabel.h"
#include "ui/widgets/OneCenterScrollView.h"
#include "ui/widgets/SlideButton.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/layers/DialogHooks.h"
#include "ui/dialogs/HeadItem.h"
#include "ui/widgets/LanguageLabel.h"
#include "ui/widgets/OneCenterScrollView.h"
#include "ui/widgets/SlideButton.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/profile/UserDataController.h"

namespace bubble {

// The live source wins over the stored switch, so the knob shows what is heard even if the two
// differ.
bool SettingDialog::MusicMuted() {
  if (engine::AudioSource* music = AudioManager::BgmAudioSource()) return music->mute();
  return Prefs::Instance().GetBool(PrefsKeyDef::BGM_MUTE);
}

bool SettingDialog::SoundMuted() {
  std::vector<engine::AudioSource*> sounds = AudioManager::SoundAudioSources();
  // The first source speaks for all of them; the "SOUND" button changes them together through
  // AudioManager::ChangeSound.
  if (!sounds.empty()) return sounds.front()->mute();
  return Prefs::Instance().GetBool(PrefsKeyDef::SOUND_MUTE);
}

void SettingDialog::SendSettingClick(const std::string& changeType, const std::string& changeResult) {
  Prefs& prefs = Prefs::Instance();
  const bool first = prefs.GetBool(PrefsKeyDef::FIRST_SETTING_CLICK, true);
  PlayAnalytics::Shared().Track("setting_click",
                               {KV::New("change_type", changeType), KV::New("change_result", changeResult),
                                KV::New("setting_first", first)});
  // Cleared only after the event has been built with the old value, so the first event carries
  // true and later ones false.
  if (first) prefs.SetBool(PrefsKeyDef::FIRST_SETTING_CLICK, false);
}

void SettingDialog::Awake() {
  Dialog::Awake();
  InitHeadItems();
}

// Without `content` the list stays as it is, normally empty, and InitProfile then skips the
// portraits. The order found here sets the portrait numbers: moving an item in the tree changes
// which number it stands for.
void SettingDialog::InitHeadItems() {
  engine::GameObject* holder = content.get();
  if (!holder) return;
  // Emptied first, so that a second call does not list the portraits twice.
  headItems.clear();
  for (HeadItem* item : holder->GetComponentsInChildren<HeadItem>(true)) {
    item->SettingDialogRef = this;
    headItems.emplace_back(item);
  }
}

void SettingDialog::OnShow() {
  Dialog::OnShow();
  InitText();
  if (SlideButton* bgm = bgmButton.get()) bgm->InitButtonPos(MusicMuted());
  if (SlideButton* sound = soundButton.get()) sound->InitButtonPos(SoundMuted());
  InitProfile();
}

// Only the texts are refreshed. InitProfile is not called, so a name being typed and a portrait
// not yet saved survive a visit to another dialog.
void SettingDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  InitText();
}

void SettingDialog::InitText() {
  TextLocalizer::Apply(dialogTitle.get(), LanguageKey::SETTING_TITLE);
  TextLocalizer::Apply(tipText.get(), LanguageKey::SETTING_NAME);
  LanguageLabel::Refresh(gameObject());
}

void SettingDialog::InitProfile() {
  UserDataController& profile = UserDataController::Instance();
  if (!headItems.empty()) {
    const int icon = profile.userIcon;
    SetHeadItem(icon);
    // Portrait numbers start at 1 and vector indexes at 0. With six portraits, 6 centres index 5,
    // while 0 or 7 centres nothing; SetHeadItem has then still stored the number but marked no
    // item.
    if (icon >= 1 && icon <= static_cast<int>(headItems.size())) {
      HeadItem* item = headItems[static_cast<std::size_t>(icon - 1)].get();
      OneCenterScrollView* scroller = OneCenterScrollViewRef.get();
      if (item && scroller) scroller->CenterToItem(item->gameObject()->GetComponent<engine::RectTransform>());
    }
  }
  if (engine::InputField* name = field.get()) name->SetText(profile.userName);
}

// Visits every item, so the old mark goes as the new one appears: 3 marks index 2 and clears the
// rest. The number is kept for SaveData.
void SettingDialog::SetHeadItem(int userIcon) {
  CurrentSelectUserIcon = userIcon;
  for (std::size_t i = 0; i < headItems.size(); ++i)
    if (HeadItem* item = headItems[i].get()) item->ChooseIcon(userIcon == static_cast<int>(i) + 1);
}

void SettingDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "BGM") {
    // Read before anything changes, since MusicMuted looks at the very source that is about to be
    // switched. If the music was muted, mute becomes false, false is stored, and the event reports
    // kMusicOn.
    const bool wasMuted = MusicMuted();
    const bool mute = !wasMuted;
    if (engine::AudioSource* music = AudioManager::BgmAudioSource()) music->SetMute(mute);
    // Stored even when no music source exists; MusicMuted falls back to this value in that case.
    Prefs::Instance().SetBool(PrefsKeyDef::BGM_MUTE, mute);
    SendSettingClick(kChangeTypeMusic, wasMuted ? kMusicOn : kMusicOff);
    if (SlideButton* bgm = bgmButton.get()) bgm->StartMove(mute);
  } else if (name == "SOUND") {
    // Same order as for the music: the old state is read first, and the event names the new state.
    const bool wasMuted = SoundMuted();
    const bool mute = !wasMuted;
    AudioManager::ChangeSound(mute);
    Prefs::Instance().SetBool(PrefsKeyDef::SOUND_MUTE, mute);
    SendSettingClick(kChangeTypeSound, wasMuted ? kSoundOn : kSoundOff);
    if (SlideButton* sound = soundButton.get()) sound->StartMove(mute);
  } else if (name == "Evaluate") {
    PushLayer("RatingDialog");
  } else if (name == "Language") {
    PushLayer("LanguageDialog");
  } else if (name == "Email") {
    SendEmail();
  } else if (name == "Privacy") {
    DialogHooks::Shared().openPrivacyStatement();
  } else if (name == "Exit") {
    Dismiss();
  } else if (name == "Save") {
    SaveData();
  }
  // The portraits "1" to "6" are picked by scrolling, not by taps.
}

void SettingDialog::SendEmail() {
  // Stops before the mail helper is called with no recipient.
  if (desURL.empty()) {
    engine::Log::Error("SettingDialog has no feedback address; no mail is composed");
    return;
  }
  // The stored level id is one below the number shown to the player: id 11 is written as "Level
  // 12".
  std::vector<std::string> lines{"Level " + std::to_string(PrefsHelper::Instance().GetMaxUnlockedLevelId() + 1)};
  // A key without a translation gives an empty string, so the mail is still composed.
  auto text = [](std::string_view key) { return LanguageHelper::TryGetLanguageText(key).value_or(std::string()); };
  DialogHooks::Shared().sendFeedbackMail(desURL, kFeedbackSubject, lines, text(LanguageKey::EMAIL_SUGGESTION),
                                         text(LanguageKey::EMAIL_INFO));
}

void SettingDialog::SaveData() {
  PlayAnalytics::Shared().Statistic("bubble_name_click", "", "", "");
  engine::InputField* name = field.get();
  // Without a name field an empty name is passed on. The portrait is the last one given to
  // SetHeadItem, or 1 if there was none.
  UserDataController::Instance().SaveData(name ? name->text() : std::string(), CurrentSelectUserIcon);
  // Called after the save, so the map hook runs when the new portrait has already been handed to
  // the profile.
  DialogHooks::Shared().setMapUserIcon();
}

}  // namespace bubble
