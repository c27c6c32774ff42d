/*
 * Works the settings dialogs by tapping their controls: the music and sound switches, the language
 * choice, the player's portrait and name, the mail and privacy buttons, and the dialog used inside
 * a level. A test puts the starting state in place, opens a dialog on the fixture's layer stack,
 * taps a control by its object path and compares the stored preferences, the reported events and
 * what is on screen. The starting state comes first because the dialogs pick it up when they are
 * shown. Much of it lives in shared objects such as Prefs, GameData and the hooks, not in the
 * dialog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "board/LevelFlowHooks.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "level_flow/GameSettingDialog.h"
#include "tests/fixtures/ShellDialogFixture.h"
#include "ui/dialogs/HeadItem.h"
#include "ui/dialogs/LanguageDialog.h"
#include "ui/dialogs/SettingDialog.h"
#include "ui/profile/UserDataController.h"
#include "ui/widgets/OneCenterScrollView.h"
#include "ui/widgets/SlideButton.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class SettingDialogs : public ShellDialogFixture {
 protected:
  // Puts a player into the world so that the switches have real audio sources to flip. The
  // object's name matters: the test without a player finds it by that name to destroy it.
  SettingDialogs() {
    engine::GameObject* audio = world.CreateObject("AudioManager");
    audio->AddComponent<AudioManager>();
  }
  // The sign tells the state: plus maxOffset means sound is on, minus maxOffset means muted.
  float KnobX(SlideButton* knob) { return knob->gameObject()->localPosition().x; }
  // Properties of the setting_click with index i, counted from zero with other events skipped.
  // When fewer were sent it returns a null JSON value, so a comparison fails instead of reading
  // past the end.
  nlohmann::json SettingClick(std::size_t i) {
    std::vector<nlohmann::json> clicks;
    for (auto& [name, props] : Events())
      if (name == "setting_click") clicks.push_back(props);
    return i < clicks.size() ? clicks[i] : nlohmann::json();
  }
  std::size_t SettingClickCount() {
    std::size_t n = 0;
    for (auto& [name, props] : Events()) n += name == "setting_click";
    return n;
  }
};

// One switch in one starting state. The result text describes the state after the first tap, so a
// switch muted at show expects the text for turning it on.
struct SwitchCase {
  const char* button;
  bool mutedAtShow;
  const char* key;
  const char* changeType;
  const char* result;
};

class SettingSwitches : public SettingDialogs, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingSwitches, AClickFlipsTheSourceStoresTheSwitchReportsAndSlidesTheKnob) {
  const SwitchCase& c = GetParam();
  const bool music = std::string(c.button) == "BGM";
  // Must happen before the dialog opens, since the knob takes its side from the mute state at
  // show. Music has a single source; sounds have several, of which the test later reads the first.
  if (music) AudioManager::BgmAudioSource()->SetMute(c.mutedAtShow);
  else AudioManager::ChangeSound(c.mutedAtShow);

  auto* dialog = Open<SettingDialog>("SettingDialog");
  ASSERT_NE(dialog, nullptr);
  SlideButton* knob = music ? dialog->bgmButton.get() : dialog->soundButton.get();
  ASSERT_NE(knob, nullptr);
  EXPECT_FLOAT_EQ(KnobX(knob), c.mutedAtShow ? -knob->maxOffset : knob->maxOffset) << "left means muted";

  TapIn(dialog, std::string("Panel/") + c.button);
  const bool now = music ? AudioManager::BgmAudioSource()->mute() : AudioManager::SoundAudioSources().front()->mute();
  EXPECT_EQ(now, !c.mutedAtShow);
  EXPECT_EQ(Prefs::Instance().GetBool(c.key), !c.mutedAtShow);
  // Exactly one report for one tap; its setting_first is true because no setting has been changed
  // before in this test.
  ASSERT_EQ(SettingClickCount(), 1u);
  EXPECT_EQ(SettingClick(0), (nlohmann::json{{"change_type", c.changeType}, {"change_result", c.result},
                                             {"setting_first", true}}));
  // The knob slides over several frames, so its position is compared only after ten of them, while
  // the mute flag and the stored switch are checked before that.
  StepFrames(10);
  EXPECT_FLOAT_EQ(KnobX(knob), c.mutedAtShow ? knob->maxOffset : -knob->maxOffset);

  // The second tap has to bring back the starting state, which shows that the button toggles and
  // does not just set one value.
  TapIn(dialog, std::string("Panel/") + c.button);
  EXPECT_EQ(Prefs::Instance().GetBool(c.key), c.mutedAtShow);
  EXPECT_EQ(SettingClick(1)["setting_first"], false) << "only the install's first change is first";
}

INSTANTIATE_TEST_SUITE_P(
    MusicAndSound, SettingSwitches,
    ::testing::Values(SwitchCase{"BGM", true, PrefsKeyDef::BGM_MUTE, "音乐状态", "打开音乐"},
                      SwitchCase{"BGM", false, PrefsKeyDef::BGM_MUTE, "音乐状态", "关闭音乐"},
                      SwitchCase{"SOUND", true, PrefsKeyDef::SOUND_MUTE, "音效状态", "打开音效"},
                      SwitchCase{"SOUND", false, PrefsKeyDef::SOUND_MUTE, "音效状态", "关闭音效"}));

TEST_F(SettingDialogs, WithoutAnAudioPlayerTheStoredSwitchIsReadAndWritten) {
  world.Destroy(world.Find("AudioManager"));
  StepFrames(1);
  // With the player gone there is no source to ask. The stored true has to place the knob on the
  // left, and the tap has to turn the stored value to false.
  Prefs::Instance().SetBool(PrefsKeyDef::BGM_MUTE, true);
  auto* dialog = Open<SettingDialog>("SettingDialog");
  EXPECT_LT(KnobX(dialog->bgmButton.get()), 0.f);
  TapIn(dialog, "Panel/BGM");
  EXPECT_FALSE(Prefs::Instance().GetBool(PrefsKeyDef::BGM_MUTE));
  EXPECT_EQ(SettingClick(0)["change_result"], "打开音乐");
}

TEST_F(SettingDialogs, TheLanguageChoiceMakesItCurrentStoresReportsAndTheSettingsTextsFollow) {
  // Marks the first change as already used up, which is why the report further down carries
  // setting_first false.
  Prefs::Instance().SetBool(PrefsKeyDef::FIRST_SETTING_CLICK, false);
  auto* settings = Open<SettingDialog>("SettingDialog");
  EXPECT_EQ(settings->dialogTitle->text(), "Settings");
  TapIn(settings, "Panel/Language");
  // The language dialog becomes the current layer through the stack, so the stack has to settle
  // before the layer is read.
  ASSERT_TRUE(RunUntilIdle());
  auto* language = dynamic_cast<LanguageDialog*>(manager->GetCurrentLayer());
  ASSERT_NE(language, nullptr);
  EXPECT_THAT(Names(), ElementsAre("Map", "SettingDialog", "LanguageDialog"));
  ASSERT_EQ(language->toggles.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(language->toggles[i]->isOn(), i == 0) << i;
  EXPECT_EQ(SettingClickCount(), 0u) << "showing the current language is no change";
  EXPECT_THAT(Statistics(), ElementsAre(Pair("bubble_language_click", "")));

  // The toggle objects are named by language number. "Panel/2" stores 2 in the preferences, while
  // the statistic carries the number plus one, "3".
  TapIn(language, "Panel/2", 2);  // German
  EXPECT_EQ(GameData::currentLanguage, Language::German);
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::GAME_LANGUAGE), 2);
  EXPECT_THAT(Statistics(), ElementsAre(Pair("bubble_language_click", ""), Pair("bubble_language_set", "3")));
  EXPECT_EQ(SettingClick(0), (nlohmann::json{{"change_type", "语言类型"}, {"change_result", "德语"},
                                             {"setting_first", false}}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(language->toggles[i]->isOn(), i == 2) << i;

  // A plain toggle would switch off here. The group has to keep it on, and since the language
  // stays the same the number of reports stays at 1.
  TapIn(language, "Panel/2", 2);  // the chosen one again
  EXPECT_TRUE(language->toggles[2]->isOn()) << "a language stays chosen";
  EXPECT_EQ(SettingClickCount(), 1u);

  TapIn(language, "Panel/Exit");
  ASSERT_TRUE(RunUntilIdle());
  // The settings dialog stayed on the stack beneath the language dialog, so the same object comes
  // back and its texts have to be written anew.
  EXPECT_EQ(manager->GetCurrentLayer(), settings);
  EXPECT_EQ(settings->dialogTitle->text(), "Einstellungen") << "refreshed when the language dialog closed";
  EXPECT_EQ(settings->gameObject()->Find("Panel/Evaluate/Label")->GetComponent<engine::Text>()->text(), "Bewerte uns");
}

TEST_F(SettingDialogs, AToggleNotNamedByALanguageChangesAndSendsNothing) {
  auto* language = Open<LanguageDialog>("LanguageDialog");
  engine::Toggle* stray = language->toggles[3].get();
  // Replaces the number in the object's name, so the toggle no longer leads to a language.
  stray->gameObject()->SetName("pt");
  // Opening the dialog may have left entries, so both logs are emptied and whatever follows
  // belongs to the stray toggle.
  JavaBridge::Clear();
  errors.clear();
  // The choice is undone: the toggle goes off again and the one for English, index 0, is on.
  stray->SetIsOn(true);
  EXPECT_EQ(GameData::currentLanguage, Language::English);
  EXPECT_FALSE(stray->isOn());
  EXPECT_TRUE(language->toggles[0]->isOn());
  EXPECT_TRUE(JavaBridge::Calls().empty());
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SettingDialogs, TheLanguageNamesOfTheReport) {
  // SwitchLanguage takes no argument and returns the Chinese report name of
  // GameData::currentLanguage, so the loop sets that first.
  const std::pair<Language, const char*> names[] = {
      {Language::English, "英语"}, {Language::Arabic, "阿拉伯语"}, {Language::German, "德语"},
      {Language::Portuguese, "葡语"}, {Language::Thai, "泰语"}, {Language::ChineseSimplified, "中文"}};
  for (auto [language, name] : names) {
    GameData::currentLanguage = language;
    EXPECT_EQ(LanguageDialog::SwitchLanguage(), name);
  }
}

TEST_F(SettingDialogs, TheProfilePortraitIsCentredAndMarkedAndSaveStoresTheProfile) {
  UserDataController& profile = UserDataController::Instance();
  profile.userName = "Mira";
  profile.userIcon = 4;
  int markerUpdates = 0;
  // Counts the requests to redraw the player's marker on the map; saving has to make exactly one.
  DialogHooks::Shared().setMapUserIcon = [&] { ++markerUpdates; };

  auto* dialog = Open<SettingDialog>("SettingDialog");
  ASSERT_EQ(dialog->headItems.size(), 6u);
  EXPECT_EQ(dialog->field->text(), "Mira");
  StepFrames(30);  // the 0.25 s glide
  // Portrait numbers start at 1 and headItems at 0, so portrait 4 is index 3, and index 1 below
  // gives portrait 2.
  auto* item4 = dialog->headItems[3].get();
  EXPECT_NEAR(item4->gameObject()->localScale().x, 1.f, 1e-3f) << "portrait 4 sits in the middle";
  EXPECT_TRUE(item4->chosenFlag->activeSelf());
  EXPECT_FALSE(dialog->headItems[0]->chosenFlag->activeSelf());
  EXPECT_EQ(dialog->CurrentSelectUserIcon, 4);

  // Scrolling picks the portrait that comes to rest in the middle.
  dialog->OneCenterScrollViewRef->CenterToItem(dialog->headItems[1]->gameObject()->GetComponent<engine::RectTransform>());
  StepFrames(30);
  EXPECT_EQ(dialog->CurrentSelectUserIcon, 2);
  EXPECT_TRUE(dialog->headItems[1]->chosenFlag->activeSelf());
  EXPECT_FALSE(item4->chosenFlag->activeSelf());
  dialog->field->SetText("Rosa");
  // The name comes from the text field and the portrait from the scroller; both reach the
  // preferences with this one tap.
  TapIn(dialog, "Panel/Save");
  EXPECT_EQ(Prefs::Instance().GetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME), "Rosa");
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON), 2);
  EXPECT_EQ(markerUpdates, 1);
  EXPECT_THAT(Statistics(), ElementsAre(Pair("bubble_name_click", "")));
  EXPECT_TRUE(manager->IsCurrentLayer("SettingDialog")) << "the dialog stays open";
}

TEST_F(SettingDialogs, APortraitNumberOutsideTheItemsMarksNoneAndLeavesTheScroller) {
  // With six items the valid numbers are 1 to 6, so these two lie just outside either end.
  for (int icon : {0, 7}) {
    UserDataController::Instance().userIcon = icon;
    auto* dialog = Open<SettingDialog>("SettingDialog");
    // Taken straight after opening and compared 30 frames later, so a glide started for a wrong
    // number would show as a moved content.
    engine::Vec2 before = dialog->OneCenterScrollViewRef->contentTransform->anchoredPosition();
    StepFrames(30);
    EXPECT_EQ(dialog->OneCenterScrollViewRef->contentTransform->anchoredPosition(), before) << icon;
    for (auto& item : dialog->headItems) EXPECT_FALSE(item->chosenFlag->activeSelf()) << icon;
    dialog->Dismiss();
    ASSERT_TRUE(RunUntilIdle());
  }
}

TEST_F(SettingDialogs, FeedbackMailCarriesTheLevelAndPrivacyOpensTheStatementPage) {
  CompanySDKID::StatementHost = "https://content.example";
  // The mail names the level after the highest unlocked one: 11 gives "Level 12".
  PrefsHelper::SetMaxUnlockedLevelId(11);
  auto* dialog = Open<SettingDialog>("SettingDialog");
  // Drops what opening the dialog recorded, so the mail is the only call left to count.
  JavaBridge::Clear();
  TapIn(dialog, "Panel/Email");
  ASSERT_EQ(JavaBridge::Calls().size(), 1u);
  const auto& mail = JavaBridge::Calls().front();
  // Contains looks at every argument, so the checks do not depend on the order in which the bridge
  // receives them.
  EXPECT_THAT(mail.args, ::testing::Contains("feedback@quillomere.example"));
  EXPECT_THAT(mail.args, ::testing::Contains("Glenmarrow Feedback (Android)"));
  EXPECT_THAT(mail.args, ::testing::Contains("Level 12\n"));
  TapIn(dialog, "Panel/Privacy");
  EXPECT_THAT(opened, ElementsAre("https://content.example/bubble/quillomere_statement.html"));
  CompanySDKID::StatementHost.clear();
}

// Adds layers under the names of the two confirmations, so that the in-level dialog can open them
// by name. The destructor resets the shared hooks, or a boss level set in one test would carry
// over into the next.
class InLevelSettings : public SettingDialogs {
 protected:
  InLevelSettings() {
    MakeLayer<RecDialog>("QuitGameDialog");
    MakeLayer<RecDialog>("RestartGameDialog");
  }
  ~InLevelSettings() override { LevelFlowHooks::Reset(); }
};

TEST_F(InLevelSettings, ABossLevelHidesTheRestartButton) {
  // The ordinary level comes first and the boss level second, so the button has to disappear on a
  // showing that follows one where it was visible.
  for (bool boss : {false, true}) {
    LevelFlowHooks::Shared().isBossLevel = [boss] { return boss; };
    auto* dialog = Open<GameSettingDialog>("GameSettingDialog");
    EXPECT_EQ(dialog->restartBtn->activeSelf(), !boss);
    dialog->Dismiss();
    ASSERT_TRUE(RunUntilIdle());
  }
}

TEST_F(InLevelSettings, HomeOpensTheQuitConfirmationOnlyAfterTheSettingsHaveLeft) {
  auto* dialog = Open<GameSettingDialog>("GameSettingDialog");
  TapIn(dialog, "Panel/Home", 30);
  EXPECT_THAT(Names(), ::testing::Not(::testing::Contains("QuitGameDialog")));
  ASSERT_TRUE(RunUntilIdle(240));
  // The stack can be idle for a moment between the settings leaving and the confirmation arriving.
  // Two frames let the second opening begin before the next wait.
  StepFrames(2);
  ASSERT_TRUE(RunUntilIdle(240));
  EXPECT_THAT(Names(), ElementsAre("Map", "QuitGameDialog"));
}

TEST_F(InLevelSettings, AClickWhileTheGuardIsClosedDoesNothing) {
  auto* dialog = Open<GameSettingDialog>("GameSettingDialog");
  // Closes the click guard. The same tap is made with the guard closed and then open, so the guard
  // alone explains the difference.
  dialog->GetControl();
  TapIn(dialog, "Panel/BGM");
  EXPECT_EQ(SettingClickCount(), 0u);
  dialog->ReleaseControl();
  TapIn(dialog, "Panel/BGM");
  EXPECT_EQ(SettingClickCount(), 1u);
  EXPECT_TRUE(dialog->CanClickButton()) << "a click that closes nothing opens the guard again";
}

}  // namespace
}  // namespace bubble::test
