// The skill bubbles as a player meets them: the upgrade screen opened from the map, its rows,
// prices and refusals, the timed discount with its countdown, the grade reaching the powers,
// and the announcement of a skill unlocked on the map.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "board/Bubble.h"
#include "core/common/ColorHelper.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ActivityData.h"
#include "economy/PayCountHelper.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "launcher/SkillBubbleDialog.h"
#include "launcher/SkillIntroduction.h"
#include "launcher/SkillPrice.h"
#include "launcher/SkillShopHooks.h"
#include "launcher/SkillShowDialog.h"
#include "launcher/SkillUnlockDialog.h"
#include "level_flow/GetInGameDialog.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {
namespace {

// The name serves both as the layer's name and as the object's name under /Canvas in the paths
// below.
constexpr const char* kShop = "SkillBubbleDialog";

// Drives the real scene: EnterMap stores the grades and loads it, OpenShop taps the map's button,
// and the row helpers read the screen by object path. Skill types count from 0 (two-colour,
// lightning, black hole) while the rows and their Buy buttons count from 1, so type 1 is Row2 with
// Buy2.
class SkillBubbles : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    SkillShopHooks::Reset();
  }
  void TearDown() override {
    // The hooks and GameData are shared by all tests, so a discount or an unlocked skill left here
    // would carry over into the next one.
    SkillShopHooks::Reset();
    GameData::Instance().currentActivityID = -1;
    GameData::Instance().currentUnlockType = -1;
    GameSceneFixture::TearDown();
  }

  /// The game scene's map with these stored grades and coins.
  void EnterMap(std::array<int, 3> grades, int coins) {
    // The grades have to be in the prefs before the scene loads, since entering it copies them
    // into GameData, which the assertion below confirms.
    for (int type = 0; type < 3; ++type)
      prefs.SetInt(std::string(PrefsKeyDef::SKILL_BUBBLE_GRADE_PREFIX) + std::to_string(type), grades[type]);
    root = EnterGameScene();
    ASSERT_NE(root, nullptr);
    Idle(root);
    ASSERT_EQ(GameData::Instance().skillBubbleGrade, grades);
    // Set last, so the balance is exact whatever entering the scene did to it.
    prefs.SetInt(PrefsKeyDef::COINS_NUM, coins);
  }
  /// The timed discount runs with `percent` off and `seconds` left.
  static void RunDiscount(int percent, std::int64_t seconds) {
    // A running discount takes three things: the percentage in the activity table, the activity's
    // id as the current one, and the time left.
    ActivityData::Instance().dataMap.at(SkillPrice::kDiscountActivity).Value = percent;
    GameData::Instance().currentActivityID = SkillPrice::kDiscountActivity;
    // The hook gives the same number at each call, so a countdown that moves on screen is counted
    // by the dialog itself.
    SkillShopHooks::Shared().remainTime = [seconds](int) { return seconds; };
  }
  /// The map's skill button; true when the upgrade screen is then on top.
  bool OpenShop() {
    // Idle lets the opening finish before the top layer is read.
    if (!Tap("SkillButton")) return false;
    Idle(root);
    return Current(root) == kShop;
  }
  std::string RowText(int type, const std::string& path) const {
    engine::GameObject* o = world.Find("/Canvas/SkillBubbleDialog/Panel/Content/Row" + std::to_string(type + 1) + "/" + path);
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  bool RowShows(int type, const std::string& path) const {
    const std::string full = "/Canvas/SkillBubbleDialog/Panel/Content/Row" + std::to_string(type + 1) + "/" + path;
    return Active(full.c_str());
  }
  // True means only that the button was pressed. A refused purchase returns true as well, so
  // callers check the coins and the grade themselves.
  bool Buy(int type) {
    const std::string button = "Panel/Content/Row" + std::to_string(type + 1) + "/Buy" + std::to_string(type + 1);
    return TapIn(kShop, button.c_str());
  }
  // Reads the prefs, not GameData, to prove that the grade was saved. The default of -1 keeps a
  // missing key apart from grade 0, which means locked.
  static int StoredGrade(int type) {
    return Prefs::Instance().GetInt(std::string(PrefsKeyDef::SKILL_BUBBLE_GRADE_PREFIX) + std::to_string(type), -1);
  }
  static int Coins() { return PrefsHelper::Instance().GetCoins(); }
  static int Count(const std::string& method, const std::string& needle) {
    int n = 0;
    for (const JavaBridge::Call& call : JavaBridge::Calls()) {
      if (call.method != method) continue;
      std::string all;
      // Each argument ends with a bar, so the needle "bubble_skill_upgrade|2|" needs 2 as a whole
      // argument and does not match 20. A call counts once however often the needle occurs in it.
      for (const std::string& a : call.args) all += a + "|";
      if (all.find(needle) != std::string::npos) ++n;
    }
    return n;
  }

  // Null until EnterMap has loaded the scene.
  GameMain* root = nullptr;
};

TEST_F(SkillBubbles, AnUpgradeSpendsTheCoinsAndRaisesTheGradeTheLightningUses) {
  // 130 coins pay for the first upgrade at 120 and leave 10, too few for the next one at 200.
  EnterMap({1, 1, 0}, 130);
  ASSERT_TRUE(OpenShop());
  EXPECT_EQ(RowText(1, "LevelGroup/Level1"), "Lv. 1");
  EXPECT_EQ(RowText(1, "LevelGroup/Level2"), "2");
  EXPECT_EQ(RowText(1, "Buy2/Price/Price"), "120");
  EXPECT_FALSE(RowShows(1, "Buy2/OffPrice")) << "no discount runs";

  ASSERT_TRUE(Buy(1));
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(GameData::Instance().skillBubbleGrade[1], 2);
  EXPECT_EQ(StoredGrade(1), 2);
  EXPECT_EQ(RowText(1, "LevelGroup/Level1"), "Lv. 2");
  EXPECT_EQ(RowText(1, "LevelGroup/Level2"), "3");
  EXPECT_EQ(RowText(1, "Buy2/Price/Price"), "200");
  // The power reads the new grade at once, without the scene being loaded again.
  EXPECT_EQ(Bubble::PowerGrade(SuperPower::Lightning), 2) << "the lightning strikes at the bought grade";
  EXPECT_EQ(Count("upload103Statistics", "bubble_skill_upgrade|2|"), 1);
  EXPECT_EQ(Count("track", "\"skill_cost\":120"), 1);
  EXPECT_EQ(Count("track", "\"skill_level_upgrade\":\"2级\""), 1);

  // Short of 200 coins now: the store opens above the screen and nothing else changes.
  ASSERT_TRUE(Buy(1));
  // The store needs time to open before it counts as the current layer.
  Idle(root);
  EXPECT_EQ(Current(root), "StoreDialog");
  EXPECT_EQ(PayCountHelper::GetShopEntrance(), SkillBubbleDialog::kShortOfCoinsEntrance);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(StoredGrade(1), 2);
  EXPECT_EQ(Count("upload103Statistics", "bubble_shop_enter"), 1);
}

// What each row offers and what a press on its button costs.
TEST_F(SkillBubbles, PricesFollowTheGradeAndTheDiscount) {
  struct Case {
    const char* what;
    int type;
    int grade;
    int discount;  // percent off; -1: no discount runs
    int coins;
    const char* shownPrice;
    const char* fullPrice;  // beside the price while the discount runs; "" none
    int coinsAfter;
    int gradeAfter;
  };
  // The black hole's 250 less 20% is 200, leaving 100 of 300 coins. The two-colour's 100 less 33%
  // is 67, leaving 33. A discount of 150% stops at a price of 0, so an empty purse is enough, and
  // one of -20% leaves the 200 unchanged instead of raising it.
  const Case cases[] = {
      {"black hole 20% off", 2, 2, 20, 300, "200", "250", 100, 3},
      {"two-colour 33% off rounds down", 0, 1, 33, 100, "67", "100", 33, 2},
      {"a discount above 100% is free", 1, 1, 150, 0, "0", "120", 0, 2},
      {"a negative discount takes nothing off", 1, 2, -20, 200, "200", "200", 0, 3},
  };
  EnterMap({1, 1, 2}, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The map is already loaded and will not read the prefs again, so the grade goes straight into
    // GameData.
    GameData::Instance().skillBubbleGrade[static_cast<std::size_t>(c.type)] = c.grade;
    prefs.SetInt(PrefsKeyDef::COINS_NUM, c.coins);
    // Set before the screen opens, and the screen is closed after each case, so that every case
    // opens with its own prices.
    RunDiscount(c.discount, 3600);
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(RowText(c.type, "Buy" + std::to_string(c.type + 1) + "/Price/Price"), c.shownPrice);
    EXPECT_EQ(RowText(c.type, "Buy" + std::to_string(c.type + 1) + "/OffPrice/Price"), c.fullPrice);
    ASSERT_TRUE(Buy(c.type));
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(StoredGrade(c.type), c.gradeAfter);
    ASSERT_TRUE(TapIn(kShop, "Panel/Exit"));
    Idle(root);
  }
  // All four purchases count, even the free one and the one at full price, because the activity
  // was running each time.
  EXPECT_EQ(Count("upload103Statistics", "bubble_discount_buy"), 4);
}

TEST_F(SkillBubbles, LockedAndTopRowsOfferNothingToBuy) {
  // Grade 0 is locked and 3 is the top. With 1000 coins, a refusal cannot come from a lack of
  // money.
  EnterMap({0, 3, 0}, 1000);
  ASSERT_TRUE(OpenShop());
  // Locked: level 1, the locked caption and where it unlocks.
  EXPECT_EQ(RowText(0, "LevelGroup/Level1"), "Lv. 1");
  EXPECT_FALSE(RowShows(0, "LevelGroup/Level2"));
  EXPECT_EQ(RowText(0, "Buy1/Unlock"), "Locked");
  EXPECT_FALSE(RowShows(0, "Buy1/Price"));
  EXPECT_TRUE(RowShows(0, "UnlockDescription"));
  EXPECT_FALSE(RowShows(0, "Description"));
  // The top grade: the maximum in its colour, the max caption, no price.
  EXPECT_EQ(RowText(1, "LevelGroup/Level1"), "Lv. MAX");
  engine::GameObject* top = world.Find("/Canvas/SkillBubbleDialog/Panel/Content/Row2/LevelGroup/Level1");
  EXPECT_EQ(top->GetComponent<engine::Text>()->color(), ColorHelper::levelMaxColor);
  EXPECT_EQ(RowText(1, "Buy2/Unlock"), "Maxed");
  EXPECT_FALSE(RowShows(1, "Buy2/Price"));
  EXPECT_TRUE(RowShows(1, "Description"));

  // Both presses reach their buttons but change nothing, and the upgrade screen stays on top. The
  // store opens only when coins are what is missing.
  ASSERT_TRUE(Buy(0));
  ASSERT_TRUE(Buy(1));
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(StoredGrade(0), 0);
  EXPECT_EQ(StoredGrade(1), 3);
  EXPECT_EQ(Current(root), kShop);
}

// Arabic reads right to left: an upgradable row puts the next level first.
TEST_F(SkillBubbles, TheLevelsRunRightToLeftInArabic) {
  EnterMap({1, 3, 0}, 0);
  GameData::Instance().SetCurrentLanguage(Language::Arabic);
  ASSERT_TRUE(OpenShop());
  // The sibling index is the place within LevelGroup. An upgradable row has one more object
  // between its two levels, so they stand at 0 and 2.
  auto index = [this](int type, const char* name) {
    const std::string path = "/Canvas/SkillBubbleDialog/Panel/Content/Row" + std::to_string(type + 1) + "/LevelGroup/" + name;
    return world.Find(path)->siblingIndex();
  };
  EXPECT_EQ(index(0, "Level2"), 0);
  EXPECT_EQ(index(0, "Level1"), 2);
  EXPECT_EQ(index(1, "Level1"), 0) << "a row at the top shows its one level first";
  // Opening the screen again in English must set the order anew; a plain swap at each opening
  // would not keep it tied to the language.
  ASSERT_TRUE(TapIn(kShop, "Panel/Exit"));
  Idle(root);
  GameData::Instance().SetCurrentLanguage(Language::English);
  ASSERT_TRUE(OpenShop());
  EXPECT_EQ(index(0, "Level1"), 0);
  EXPECT_EQ(index(0, "Level2"), 2);
}

TEST_F(SkillBubbles, TwoPressesInOneFrameBuyOneGrade) {
  EnterMap({1, 1, 1}, 1000);
  ASSERT_TRUE(OpenShop());
  const std::string button = "/Canvas/SkillBubbleDialog/Panel/Content/Row1/Buy1";
  Frames(1);
  // The taps go straight to the event system with no frame between them, so the second arrives
  // before the first has been followed by any update.
  stage.events().Tap(button.c_str());
  stage.events().Tap(button.c_str());
  Frames(kClickFrames);
  EXPECT_EQ(StoredGrade(0), 2);
  // One upgrade from grade 1 costs 100; a second would have taken more.
  EXPECT_EQ(Coins(), 900);
}

TEST_F(SkillBubbles, TheDiscountCountdownEndsTheDiscountForTheWholeGame) {
  EnterMap({1, 1, 1}, 0);
  // 3661 seconds are 3600 + 60 + 1, shown as one hour, one minute and one second.
  RunDiscount(20, 3661);
  ASSERT_TRUE(OpenShop());
  engine::Text* line = world.Find("/Canvas/SkillBubbleDialog/Panel/CountDown")->GetComponent<engine::Text>();
  EXPECT_NE(line->text().find("<color=#fe7918>01H 01M 01S</color>"), std::string::npos) << line->text();
  Seconds(1.0);
  EXPECT_NE(line->text().find("01H 01M 00S"), std::string::npos) << line->text();
  // The full 150 less 20%.
  EXPECT_EQ(RowText(2, "Buy3/Price/Price"), "120");

  ASSERT_TRUE(TapIn(kShop, "Panel/Exit"));
  Idle(root);
  // Two seconds left and three seconds played, so the countdown runs out while the screen is open.
  RunDiscount(20, 2);
  ASSERT_TRUE(OpenShop());
  Seconds(3.0);
  // Ending the discount writes 0 to the shared game data, so it is over outside this screen too.
  // The rows then go back to full prices without being reopened.
  EXPECT_EQ(GameData::Instance().currentActivityID, 0);
  EXPECT_FALSE(Active("/Canvas/SkillBubbleDialog/Panel/CountDown"));
  EXPECT_EQ(RowText(2, "Buy3/Price/Price"), "150") << "the full price once the discount ended";
  EXPECT_FALSE(RowShows(2, "Buy3/OffPrice"));
}

TEST_F(SkillBubbles, TheRowsEffectsStayAboveTheScreenWhereverItOpens) {
  EnterMap({1, 1, 1}, 0);
  ASSERT_TRUE(OpenShop());
  auto effectOrder = [this] {
    engine::GameObject* o = world.Find("/Canvas/SkillBubbleDialog/Panel/Content/Row2/Lightning/Sparkle");
    return o->GetComponent<engine::ParticleSystem>()->sortingOrder();
  };
  const int depth = GameMain::Instance()->GetLayer(kShop)->sortingOrder;
  // The effect's order is its own 110 moved by the layer's depth relative to the base order.
  // Adding the offset to the current order instead would raise it further at each opening.
  EXPECT_EQ(effectOrder(), 110 + depth - SkillBubbleParam::kParticleBaseOrder);
  // Reopened: the same offset, not added up.
  ASSERT_TRUE(TapIn(kShop, "Panel/Exit"));
  Idle(root);
  ASSERT_TRUE(OpenShop());
  // The depth is read again because the reopened layer may have been given another one.
  EXPECT_EQ(effectOrder(), 110 + GameMain::Instance()->GetLayer(kShop)->sortingOrder - SkillBubbleParam::kParticleBaseOrder);
}

TEST_F(SkillBubbles, UnlockingASkillOnTheMapAnnouncesItOnce) {
  EnterMap({1, 0, 0}, 0);
  // Unlocking level 30 raises the lightning from locked to grade 1 and saves it before the dialog
  // appears.
  PrefsHelper::Instance().UnlockLevel(30);
  EXPECT_EQ(StoredGrade(1), 1);
  Frames(1);
  auto* dialog = dynamic_cast<SkillUnlockDialog*>(root->GetCurrentLayer());
  ASSERT_NE(dialog, nullptr);
  engine::GameObject* pictures = dialog->bubbleImage.get();
  EXPECT_FALSE(pictures->GetChild(1)->activeSelf()) << "the picture waits";
  // The small margin puts the check just past the delay.
  Seconds(SkillIntroDialog::kPictureDelay + 0.05);
  // The pictures are children in the order of the skill types, so only child 1, the lightning, may
  // be active.
  for (int i = 0; i < pictures->childCount(); ++i) EXPECT_EQ(pictures->GetChild(i)->activeSelf(), i == 1) << i;
  EXPECT_EQ(dialog->unlockText->text(), "Lightning Bubble unlocked!");
  EXPECT_EQ(dialog->okText->text(), "OK");
  const int depth = dialog->sortingOrder;
  // Here the depth is added to the effect's own 10, with no base order taken off as on the upgrade
  // screen.
  EXPECT_EQ(pictures->GetChild(1)->Find("Sparkle")->GetComponent<engine::ParticleSystem>()->sortingOrder(), 10 + depth);

  Idle(root);
  dialog->OnClick(pictures);  // not a button
  Frames(1);
  EXPECT_EQ(root->GetCurrentLayer(), dialog) << "only the two buttons close it";
  ASSERT_TRUE(TapIn("SkillUnlockDialog", "Panel/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");

  // The grade is already above 0, so the same unlock finds nothing new to announce.
  PrefsHelper::Instance().UnlockLevel(30);
  Frames(1);
  EXPECT_EQ(Current(root), "Map") << "an unlocked skill is not announced again";
}

// Level order 30 introduces the lightning bubble: it comes first in the launcher, at full
// strength, and its introduction opens after the level's banner.
TEST_F(SkillBubbles, TheLevelThatIntroducesTheLightningOpensItsIntroduction) {
  PrefsHelper::SetMaxUnlockedLevelId(SkillIntroduction::kLightningOrder);
  EnterMap({1, 1, 0}, 0);
  // Selecting the level and showing its start dialog directly saves finding its button on the map.
  PrefsHelper::Instance().SetCurrentLevelId(SkillIntroduction::kLightningOrder);
  GetInGameDialog::Show();
  Idle(root);
  ASSERT_TRUE(Tap("Start"));
  // Waiting for the root to be idle as well lets the level's opening finish before the dialog is
  // used.
  ASSERT_TRUE(FramesUntil([this] { return !root->IsBusy() && Current(root) == "SkillShowDialog"; }, 60 * 20));
  auto* dialog = dynamic_cast<SkillShowDialog*>(root->GetCurrentLayer());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->descriptionText->text(), "Shoot the lightning bubble to strike a whole row!");
  ASSERT_TRUE(Board()->emitter()->firstBubble());
  EXPECT_EQ(Board()->emitter()->firstBubble()->superPower(), SuperPower::Lightning);
  // The stored grade is only 1, so the 3 shows that the introduction overrides it.
  EXPECT_EQ(Bubble::PowerGrade(SuperPower::Lightning), 3);
  // The default is true, so the check passes only if false was really stored.
  EXPECT_FALSE(prefs.GetBool("NeedTeachLightningGuide", true)) << "introduced once per installation";
  ASSERT_TRUE(TapIn("SkillShowDialog", "Panel/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "Game");
}

TEST_F(SkillBubbles, NoSkillNoDialog) {
  EnterMap({1, 0, 0}, 0);
  // -1 stands for no skill, and both dialogs then return null instead of opening a layer.
  GameData::Instance().currentUnlockType = -1;
  EXPECT_EQ(SkillUnlockDialog::Show(), nullptr);
  EXPECT_EQ(SkillShowDialog::Show(), nullptr);
  GameData::Instance().currentUnlockType = 0;  // the two-colour bubble is announced, never taught
  EXPECT_EQ(SkillShowDialog::Show(), nullptr);
  // A frame is played so that a layer opening late would still be noticed.
  Frames(1);
  EXPECT_EQ(Current(root), "Map");
}

}  // namespace
}  // namespace bubble::test
