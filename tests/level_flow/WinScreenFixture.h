#pragma once
// The game scene at the win screen: one level played to its win first, so the scene has its
// board and top bar, then back on the map; later wins are shown by setting the current level and
// the top bar's score and pushing the window, as the board does.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/levels/LevelUtils.h"
#include "core/tables/BankData.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/texts/LanguageHelper.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PayCountHelper.h"
#include "economy/PiggyBankDialog.h"
#include "economy/PiggyBankHelper.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/star_rank/StarRankActivity.h"
#include "launcher/Emitter.h"
#include "level_flow/CompleteWindow.h"
#include "level_flow/CompleteWindowAnimationEvent.h"
#include "services/JavaBridge.h"
#include "services/analytics/GameSensorsModel.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {

class WinScreenFixture : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    CompleteWindow::showBankInterval = 0;
    CompleteWindow::nextDialog = nullptr;
    PiggyBankDialog::typeOfEnter = PiggyBankDialog::kEnterUnset;
    root = EnterGameScene();
    ASSERT_NE(root, nullptr);
    Idle(root);
    PrefsHelper::hooks.showRewardDialog = [this](int coins, int, bool video) { rewardDialogs.push_back({coins, video}); };
    // A first level played to its win gives the scene its board and top bar.
    ASSERT_TRUE(StartLevel("Level_0"));
    ASSERT_TRUE(FramesUntil([this] { return Board() && Board()->emitter()->HasControl() && !root->IsBusy(); }, 60 * 15));
    GameConfig::debug_version = true;
    Board()->TestWin(false);
    GameConfig::debug_version = false;
    ASSERT_TRUE(FramesUntil([this] { return Current(root) == "CompleteWindow" && !root->IsBusy(); }, 60 * 10));
    Frames(60 * 3);
    ASSERT_TRUE(Press("Home"));
    Idle(root);
    ASSERT_EQ(Current(root), "Map");
    rewardDialogs.clear();
    JavaBridge::Clear();
  }
  void TearDown() override {
    CompleteWindow::showBankInterval = 0;
    CompleteWindow::nextDialog = nullptr;
    GameData::Instance().challengeLevel = GameData::Instance().christmasLevel = false;
    GameSceneFixture::TearDown();
  }

  /// The score that wins `stars` stars on a level (1 for none).
  static int ScoreFor(int order, int stars) {
    const auto level = LevelUtils::LoadLevel(GameData::Instance().OrderToLevel(order + 1));
    if (!level || stars <= 0) return 1;
    return level->stars.at(static_cast<std::size_t>(stars - 1));
  }
  /// The win screen of a win of `order` with `stars` stars (score given or from the stars),
  /// shown as the board shows it, at rest after its enter animation.
  CompleteWindow* ShowWin(int order, int stars, int score = -1) {
    PrefsHelper::Instance().SetCurrentLevelId(order);
    GameScoreManager::Instance()->SetCurrentScore(score >= 0 ? score : ScoreFor(order, stars));
    root->PushLayer("CompleteWindow");
    EXPECT_TRUE(FramesUntil([this] { return Current(root) == "CompleteWindow" && !root->IsBusy(); }, 120))
        << "on top: " << Current(root);
    return Window();
  }
  CompleteWindow* Window() const { return dynamic_cast<CompleteWindow*>(root->GetLayer("CompleteWindow")); }
  /// Until the layer is on top and the stack at rest; false when it does not come in `seconds`.
  bool UntilOnTop(const std::string& layer, double seconds = 6) {
    const bool shown = FramesUntil([&] { return Current(root) == layer && !root->IsBusy(); },
                                   static_cast<int>(seconds * 60));
    Frames(1);
    return shown;
  }
  /// The body animation to its end: the stars, the count-up, the first follow-up, the buttons.
  void Animate() { Frames(60 * 2); }
  bool Press(const std::string& button) { return Tap(("/Canvas/" + Current(root) + "/Panel/" + button).c_str()); }
  bool PressWindow(const std::string& path) { return Tap(("/Canvas/CompleteWindow/" + path).c_str()); }
  engine::GameObject* Part(const std::string& path) const { return world.Find("/Canvas/CompleteWindow/Panel/" + path); }
  static void SetBank(int level, int gems, bool unlocked) {
    Prefs& prefs = Prefs::Instance();
    prefs.SetBool(PrefsKeyDef::PIGGY_BANK_SWITCH, true);
    prefs.SetInt(PrefsKeyDef::CURRENT_BANK_LEVEL, level);
    prefs.SetInt(PrefsKeyDef::CURRENT_BANK_GEMS, gems);
    prefs.SetBool(PrefsKeyDef::PIGGY_BANK_UNLOCK, unlocked);
  }
  /// Closes the piggy bank when it was offered (else waits for the coins), then leaves for the map.
  void CloseOfferAndLeave(bool offered) {
    if (offered) {
      ASSERT_TRUE(UntilOnTop("PiggyBankDialog", 4));
      ASSERT_TRUE(Press("Exit"));
    } else {
      Seconds(1.5);
    }
    ASSERT_TRUE(UntilOnTop("CompleteWindow"));
    ASSERT_TRUE(Press("Home"));
    ASSERT_TRUE(UntilOnTop("Map"));
  }
  /// Back on the map, past what it shows by itself on its return (a skill's announcement).
  bool BackToMap() {
    for (int i = 0; i < 3 && !UntilOnTop("Map", 2); ++i)
      if (auto* dialog = dynamic_cast<Dialog*>(root->GetCurrentLayer())) dialog->Dismiss();
    return Current(root) == "Map";
  }
  /// The event-analytics events of a name, as their properties.
  static std::vector<nlohmann::json> Events(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "track" && call.args.at(0) == name) out.push_back(nlohmann::json::parse(call.args.at(1)));
    return out;
  }
  static std::vector<std::string> Codes(const std::string& code) {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "upload103Statistics" && call.args.at(1) == code)
        out.push_back(call.args.at(2) + "|" + call.args.at(4) + "|" + call.args.at(3));
    return out;
  }

  struct RewardDialogCall {
    int coins;
    bool video;
  };
  GameMain* root = nullptr;
  std::vector<RewardDialogCall> rewardDialogs;
};

}  // namespace bubble::test
