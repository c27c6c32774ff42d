// The world map in the game scene: its pooled sections while the view scrolls, the grade limit,
// the view's placement, the level nodes' states, the avatar, and the map's content (the section
// template, the ground's path and the walk clips agree on where the nodes stand).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "map/MapLayer.h"
#include "map/MapPart.h"
#include "map/MapPartGarnituresManifest.h"
#include "map/MapPartLevel.h"
#include "map/MapPartLevelHelper.h"
#include "map/MapScrollRectController.h"
#include "map/MaxLevelEffect.h"
#include "tests/core/GameSceneFixture.h"
#include "tests/engine/WindowRun.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ShippedAssets.h"

namespace bubble {
namespace {

constexpr int kManyLevels = 310;  // ten whole sections

class WorldMapTest : public test::GameSceneFixture {
 protected:
  void TearDown() override {
    GameData::Instance().total_levels_count = mSavedCount;
    GameData::Instance().needMoveUser = false;
    test::GameSceneFixture::TearDown();
  }

  /// The game scene with `levels` levels and the newest level `newest`.
  GameMain* MapWith(int levels, int newest) {
    GameMain* root = EnterGameScene();
    mSavedCount = GameData::Instance().total_levels_count;
    GameData::Instance().total_levels_count = levels;
    for (int order = 1; order <= newest; ++order) PrefsHelper::Instance().UnlockLevel(order);
    world.LoadSceneNow(std::string(GameScenes::kGameScene));
    root = GameMain::Instance();
    Idle(root);
    Seconds(0.3);  // the sections are placed and the avatar has taken its place
    return root;
  }
  MapLayer* Map() const { return dynamic_cast<MapLayer*>(GameMain::Instance()->GetLayer("Map")); }
  MapScrollRectController* View() const { return Map()->m_MapScrollRectController.get(); }
  engine::ScrollRect* Scroll() const { return View()->mMapScrollRect.get(); }
  std::set<int> LiveIds() const {
    std::set<int> ids;
    for (MapPart* part : View()->LiveParts()) ids.insert(part->m_PartId());
    return ids;
  }
  /// The view placed so that the content height `middle` sits in its middle.
  void MiddleAt(float middle) {
    const float v = View()->mViewPortHeight;
    Scroll()->SetVerticalNormalizedPosition((middle - v * 0.5f) / (View()->ContentHeight() - v));
    Frames(2);
  }
  MapPartLevel* Node(int order) const {
    engine::GameObject* o = world.Find(MapLayer::kLevelNodePrefix + std::to_string(order));
    return o ? o->GetComponent<MapPartLevel>() : nullptr;
  }

  int mSavedCount = 0;
};

TEST_F(WorldMapTest, ThreeSectionsFollowTheViewAndRebindTheirNodes) {
  test::LogCapture quiet;  // levels past the campaign's level table have no level id
  MapWith(kManyLevels, 300);
  MapScrollRectController* view = View();
  const float b = view->bottomOffset, s = view->Stride();
  EXPECT_FLOAT_EQ(view->ContentHeight(), b + 9 * s + MapPart::MAP_PART_LEVEL_POSITION[30] + 600.f)
      << "310 levels end 600 above node 30 of section 9";
  EXPECT_EQ(view->m_PartCount, 9);

  // From the bottom upward: 0, 1, 2 stay while the view's middle is below B + 2S, then section 0
  // moves to section 3's place. (The check runs once the view has moved half a section.)
  MiddleAt(0.f);
  EXPECT_EQ(LiveIds(), (std::set<int>{0, 1, 2}));
  MapPart* first = nullptr;
  for (MapPart* part : view->LiveParts())
    if (part->m_PartId() == 0) first = part;
  MiddleAt(b + 2 * s - 50.f);
  EXPECT_EQ(LiveIds(), (std::set<int>{0, 1, 2}));
  MiddleAt(b + 2 * s + s * 0.6f);
  EXPECT_EQ(LiveIds(), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(first->m_PartId(), 3) << "the same object, moved";
  EXPECT_NE(Node(93), nullptr);
  EXPECT_EQ(Node(0), nullptr) << "its nodes now show section 3's levels";

  // Down from the top, section by section: never more than three, the middle one always live
  // at its place, every node bound to its section's levels and none above the last level.
  for (float middle = view->ContentHeight(); middle > 0.f; middle -= s * 0.37f) {
    MiddleAt(middle);
    const std::vector<MapPart*> parts = view->LiveParts();
    ASSERT_LE(parts.size(), 3u);
    const int current = middle <= b + s ? 0 : std::min(static_cast<int>((middle - b) / s), 9);
    const float top = view->ContentHeight();
    if (middle < top - view->mViewPortHeight * 0.5f) {
      EXPECT_TRUE(LiveIds().contains(current)) << middle;
    }
    for (MapPart* part : parts) {
      ASSERT_LE(part->m_PartId(), 9);
      EXPECT_FLOAT_EQ(part->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                      b + s * static_cast<float>(part->m_PartId()));
      ASSERT_EQ(part->m_Levels.size(), 31u);
      for (int i = 0; i < 31; ++i) EXPECT_EQ(part->m_Levels[i]->m_LevelId(), part->m_PartId() * 31 + i);
    }
  }
}

TEST_F(WorldMapTest, TheViewStopsALittlePastTheGradeOfTheNewestLevel) {
  test::LogCapture quiet;
  struct Case {
    int levels, newest, lastReachable;  // the node whose top meets the view's top at the limit
  };
  const Case cases[] = {
      {kManyLevels, 45, 48},   // grade 0: 46 levels, three nodes past them
      {kManyLevels, 46, 94},   // grade 1
      {kManyLevels, 230, 278},  // the grade ends at 276: node 278, the last of section 8
      {60, 50, 62},            // past the last level: T + 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newest);
    MapWith(c.levels, c.newest);
    MapScrollRectController* view = View();
    Scroll()->SetVerticalNormalizedPosition(1.f);
    Frames(2);
    EXPECT_NEAR(Scroll()->verticalNormalizedPosition(), view->limitValue, 1e-4f) << "held at the limit";
    const float viewTop = view->ContentHeight() * Scroll()->verticalNormalizedPosition() +
                          (1.f - Scroll()->verticalNormalizedPosition()) * view->mViewPortHeight;
    const float nodeTop = view->LevelHeight(c.lastReachable) + 75.f;
    EXPECT_NEAR(viewTop, nodeTop, 1.f);
    const int lastShown = std::min(c.lastReachable - 2, c.levels) - 1;
    EXPECT_FLOAT_EQ(Map()->endImage->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                    view->LevelHeight(lastShown) + 200.f)
        << "the end picture 200 above the grade's (or the map's) last level";
  }
}

TEST_F(WorldMapTest, TheViewCentresALevelWithinTheContentsBottomAndTheLimit) {
  test::LogCapture quiet;
  MapWith(kManyLevels, 100);
  EXPECT_NEAR(Scroll()->verticalNormalizedPosition(), (View()->LevelHeight(100) - 960.f) /
                                                          (View()->ContentHeight() - 1920.f),
              1e-4f)
      << "the first show above order 4 goes to the newest level";
  View()->GoToLevel(0, false);
  Frames(1);
  EXPECT_GE(Scroll()->verticalNormalizedPosition(), 0.f) << "level 0 would ask for a place below the content";
  EXPECT_LT(Scroll()->verticalNormalizedPosition(), 0.001f);
  View()->GoToLevel(300, false);
  Frames(1);
  EXPECT_NEAR(Scroll()->verticalNormalizedPosition(), View()->limitValue, 1e-4f) << "a level past the limit";
  View()->GoToLevel(50, true);
  Seconds(0.2);
  EXPECT_LT(Scroll()->verticalNormalizedPosition(), View()->limitValue) << "animated: on its way";
  Seconds(1.5);
  EXPECT_NEAR(Scroll()->verticalNormalizedPosition(),
              (View()->LevelHeight(50) - 960.f) / (View()->ContentHeight() - 1920.f), 1e-3f);
}

TEST_F(WorldMapTest, ANodeShowsItsNumberStarsPictureAndRewardIcon) {
  MapWith(60, 4);
  PrefsHelper& progress = PrefsHelper::Instance();
  const MapPartLevelHelper* pictures = MapPartLevelHelper::Instance();
  ASSERT_NE(pictures, nullptr);
  MapPartLevel* node = Node(2);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->m_LevelIdText->text(), "3");

  struct Stars {
    int stars;
    bool pair, single, sides;
  };
  for (const Stars& c : {Stars{0, false, false, false}, Stars{1, false, true, false}, Stars{2, true, false, false},
                         Stars{3, false, true, true}}) {
    SCOPED_TRACE(c.stars);
    progress.SetLevelStarsNum(2, c.stars, true);
    EXPECT_EQ(node->m_StarsNum(), c.stars) << "follows the stored stars";
    EXPECT_EQ(node->m_Stars[0]->activeSelf(), c.pair);
    EXPECT_EQ(node->m_Stars[1]->activeSelf(), c.single);
    if (c.single) {
      EXPECT_EQ(node->m_Stars[1]->GetChild(1)->activeSelf(), c.sides);
    }
  }

  EXPECT_EQ(Node(4)->m_Bg->sprite(), pictures->forest.unlocked);
  EXPECT_EQ(Node(5)->m_Bg->sprite(), pictures->forest.locked) << "a locked level looks locked";
  // The 5th, 10th and 15th challenge levels have their own pictures.
  for (int order : {10000, 10004, 10009, 10014}) {
    node->SetLevelId(order);
    const MapPartLevelSprite& pair = (order + 1) % 5 == 0 ? pictures->challengeSpecial : pictures->challenge;
    EXPECT_EQ(node->m_Bg->sprite(), progress.isLevelUnlocked(order) ? pair.unlocked : pair.locked) << order;
    EXPECT_EQ(node->m_LevelIdText->text(), std::to_string(order - 10000 + 1));
  }

  // Coins of a level's treasure come from "Data_Order"; the icon shows until it has flown once
  // or the reward was taken, and a level without coins shows none.
  const auto& gold = GameData::Instance().levelGold;
  int withCoins = -1, without = -1;
  for (int order = 5; order < 60 && (withCoins < 0 || without < 0); ++order) {
    const auto it = gold.find(order + 1);
    (it != gold.end() && it->second > 0 ? withCoins : without) = order;
  }
  ASSERT_GE(withCoins, 0);
  ASSERT_GE(without, 0);
  node->SetLevelId(withCoins);
  EXPECT_TRUE(node->treasure->activeSelf());
  EXPECT_FALSE(node->moneyIcon->activeSelf());
  EXPECT_FALSE(node->goldenEggIcon->activeSelf()) << "the golden-egg hint needs the cash feature";
  prefs.SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_REWARDGET_PREFIX, withCoins), true);
  node->refreshLevel(withCoins);
  EXPECT_FALSE(node->treasure->activeSelf()) << "the reward was taken";
  node->SetLevelId(without);
  EXPECT_FALSE(node->treasure->activeSelf());
}

TEST_F(WorldMapTest, TheAvatarStandsOnTheNewestLevelAndOnTheLastWhenAllAreDone) {
  GameMain* root = MapWith(60, 3);
  MaxLevelEffect* avatar = MaxLevelEffect::Instance();
  ASSERT_NE(avatar, nullptr);
  ASSERT_TRUE(avatar->currentLevel);
  EXPECT_EQ(avatar->currentLevel->m_LevelId(), 3);
  EXPECT_TRUE(avatar->currentLevel->locationEffect->activeSelf());
  EXPECT_EQ(avatar->gameObject()->parent(), View()->m_Content->gameObject()) << "it scrolls with the map";
  const engine::Vec2 gap = avatar->gameObject()->position() - Node(3)->gameObject()->position();
  EXPECT_LT(std::abs(gap.x) + std::abs(gap.y), 0.01f);

  // Every level done (the newest order is the level count): on the last one, without the
  // highlight, and no walk even when a win asked for one.
  GameData::Instance().needMoveUser = true;
  PrefsHelper::SetMaxUnlockedLevelId(60);
  world.LoadSceneNow(std::string(GameScenes::kGameScene));
  root = GameMain::Instance();
  Idle(root);
  Frames(20);
  avatar = MaxLevelEffect::Instance();
  ASSERT_TRUE(avatar && avatar->currentLevel);
  EXPECT_EQ(avatar->currentLevel->m_LevelId(), 59);
  EXPECT_FALSE(avatar->currentLevel->locationEffect->activeSelf());
  EXPECT_FALSE(GameData::Instance().needMoveUser);
  EXPECT_EQ(avatar->userAnimator->currentStateName(), MaxLevelEffect::kIdleState);
}

TEST_F(WorldMapTest, TheWalkFlysTheNewLevelsTreasureOnceThenOpensIt) {
  // The walk of a won level waits for event_on_map_show; the new level's icon flies up, and the
  // pre-level dialog opens when it lands, never before.
  GameMain* root = MapWith(60, 4);
  const auto& gold = GameData::Instance().levelGold;
  int target = -1;
  for (int order = 1; order < 30 && target < 0; ++order)
    if (const auto it = gold.find(order + 1); it != gold.end() && it->second > 0) target = order;
  ASSERT_GT(target, 0);
  PrefsHelper::SetMaxUnlockedLevelId(target);
  GameData::Instance().needMoveUser = true;
  world.LoadSceneNow(std::string(GameScenes::kGameScene));
  root = GameMain::Instance();
  Idle(root);
  MaxLevelEffect* avatar = MaxLevelEffect::Instance();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->userAnimator->currentStateName(), "Avatar_Guidelines_" + std::to_string(target % 31));
  Seconds(MaxLevelEffect::kWalkSeconds + 0.1);
  MapPartLevel* node = Node(target);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->treasureAnimator->currentStateName(), MapPartLevel::kTreasureUpAnimation);
  EXPECT_FALSE(MapPartLevel::CanShowIcon(target)) << "an icon flies once";
  EXPECT_EQ(Current(root), "Map") << "the dialog waits for the icon";
  ASSERT_TRUE(FramesUntil([this, root] { return Current(root) == "GetInGameDialog"; }, 120));
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), target);

  // The next show: no icon on that node any more.
  world.LoadSceneNow(std::string(GameScenes::kGameScene));
  Idle(GameMain::Instance());
  ASSERT_NE(Node(target), nullptr);
  EXPECT_FALSE(Node(target)->treasure->activeSelf());
}

TEST_F(WorldMapTest, TheWheelAndADragScrollTheMapAndTheSideButtonsSlideAway) {
  GameMain* root = MapWith(60, 40);
  (void)root;
  Seconds(0.5);  // the side buttons have taken their places
  const float start = Scroll()->verticalNormalizedPosition();
  engine::Input::InjectScroll({540.f, 900.f}, {0.f, -4.f});
  Frames(2);
  EXPECT_LT(Scroll()->verticalNormalizedPosition(), start) << "toward the user: down to the earlier levels";

  const float wheeled = Scroll()->verticalNormalizedPosition();
  engine::GameObject* top = world.Find("/Canvas/Map/Top");
  const engine::Vec2 rest = top->position();
  const engine::Vec2 from{540.f, 500.f};
  engine::Input::InjectPointerDown(from);
  Frames(1);
  for (int i = 1; i <= 8; ++i) {
    engine::Input::InjectPointerMove(from + engine::Vec2{0.f, 60.f * static_cast<float>(i)});
    Frames(1);
  }
  engine::Input::InjectPointerUp(from + engine::Vec2{0.f, 480.f});
  Frames(1);
  EXPECT_LT(Scroll()->verticalNormalizedPosition(), wheeled) << "the map follows the finger up: earlier levels";
  EXPECT_TRUE(View()->isScrolling);
  Frames(20);
  EXPECT_GT(top->position().x, rest.x) << "the right side button slides off while the map glides";
  Seconds(4.0);
  EXPECT_FALSE(View()->isScrolling);
  EXPECT_NEAR(top->position().x, rest.x, 0.01f) << "and comes back when it stops";
}

TEST(WorldMapContentTest, TheGroundsPathTheNodesAndTheWalksAgree) {
  const std::filesystem::path assets = testing::ShippedAssets();
  const std::filesystem::path saved = engine::Resources::Shared().root();
  engine::Resources::Shared().SetRoot(assets);
  const nlohmann::json& part = engine::Resources::Shared().LoadJson("Layers/Prefab/Map/MapPart");
  std::vector<engine::Vec2> nodes;
  for (const auto& group : part.at("children"))
    if (group.at("name") == "Levels")
      for (const auto& node : group.at("children")) {
        const auto& at = node.at("components").at(0).at("fields").at("anchoredPosition");
        nodes.push_back({at.at(0).get<float>(), at.at(1).get<float>()});
      }
  ASSERT_EQ(nodes.size(), 31u);
  for (int i = 0; i < 31; ++i) EXPECT_FLOAT_EQ(nodes[i].y, MapPart::MAP_PART_LEVEL_POSITION[i]) << i;

  // The ground is drawn at half size; its path (sand, not grass) runs under every node.
  engine::testing::Screenshot ground(assets / "UIRes/Map/Ground.png");
  ASSERT_NE(ground.surface, nullptr);
  const float k = static_cast<float>(ground.surface->h) / MapPart::MAP_PART_HEIGHT;
  for (int i = 0; i < 31; ++i) {
    const std::array<int, 3> px = ground.At(ground.surface->w * 0.5f + nodes[i].x * k,
                                            ground.surface->h - nodes[i].y * k);
    EXPECT_GT(px[0], px[1] - 40) << "node " << i << " stands on the path, not on grass";
  }

  // Walk i moves the avatar from the node at place i to the next one (31: the next section's
  // first node).
  auto avatar = engine::AnimatorController::Load("Layers/Animation/Map/Avatar");
  ASSERT_NE(avatar, nullptr);
  const float stride = MapPart::MAP_PART_HEIGHT - 255.f;
  for (int i = 1; i <= 31; ++i) {
    const engine::AnimatorState* walk = avatar->FindState("Avatar_Guidelines_" + std::to_string(i));
    ASSERT_NE(walk, nullptr) << i;
    const engine::AnimationClip* clip = walk->clip.get();
    const engine::Vec2 to = i < 31 ? nodes[i] : engine::Vec2{nodes[0].x, nodes[0].y + stride};
    const engine::Vec2 end = clip->curves.at(0).Evaluate(clip->length);
    EXPECT_NEAR(end.x, to.x - nodes[i - 1].x, 0.1f) << i;
    EXPECT_NEAR(end.y, to.y - nodes[i - 1].y, 0.1f) << i;
    EXPECT_LE(clip->length, MaxLevelEffect::kWalkSeconds) << "the walk ends before the new level takes over";
  }
  engine::Resources::Shared().SetRoot(saved);
}

TEST(WorldMapContentTest, TheDecorationManifestFallsBackToBareSlots) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
    int count;
    std::string at00, at17;
  };
  const Case cases[] = {
      {"Missing", nullptr, 15, "", ""},
      {"NotJson", "{ nope", 15, "", ""},
      {"BadCount", R"({"perMapPartGarnituresCount": -3, "garnituresList": ["A"]})", 15, "", ""},
      {"Short", R"({"perMapPartGarnituresCount": 2, "garnituresList": ["A", "B", "", null]})", 2, "A", ""},
  };
  const auto dir = std::filesystem::temp_directory_path() / ("bubble_manifest_" + std::to_string(::getpid()));
  const std::filesystem::path saved = engine::Resources::Shared().root();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Configs/map");
    if (c.text) std::ofstream(dir / "Configs/map/garniture_manifest.json") << c.text;
    engine::Resources::Shared().SetRoot(dir);
    test::LogCapture log;
    const MapPartGarnituresManifest manifest = MapPartGarnituresManifest::Load("Configs/map/garniture_manifest");
    EXPECT_EQ(manifest.perMapPartGarnituresCount, c.count);
    EXPECT_EQ(manifest.TemplateAt(0, 0), c.at00);
    EXPECT_EQ(manifest.TemplateAt(1, 7), c.at17) << "an index past the list";
    EXPECT_EQ(manifest.TemplateAt(1, 1), "") << "an empty entry, or a null one";
  }
  engine::Resources::Shared().SetRoot(saved);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bubble
