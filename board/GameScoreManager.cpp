/*
 * Drives the top bar: score, stars, boss health and the collected-item count. Awake publishes the
 * instance and fits the bar to the screen. FixStarPos starts a level, and whether it is given
 * thresholds decides between the score bar and the boss bar. ShowCurrentScore then adds points and
 * lights stars against the values FixStarPos stored, so that call has to come first. Widgets are
 * held through handles, and a missing one is skipped.
 */
#include "board/GameScoreManager.h"

#include <algorithm>

#include "board/LevelFlowHooks.h"
#include "core/resources/AudioManager.h"
#include "core/common/PlayAnalytics.h"
#include "core/resources/AudioManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace bubble {
namespace {

// The prop the level's result event reports: scorpions counted, or a hammer won.
constexpr const char* kPropScorpion = "蝎子";
constexpr const char* kPropHammer = "锤子";

// In star order: the entry at index 0 plays when the first star lights.
constexpr std::array<const char*, GameScoreManager::kStars> kStarSounds{"star_mid1", "star_mid2", "star_mid3"};


void SetAnchoredX(engine::RectTransform* rect, float x) {
  if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

// The distance from the screen's top edge down to the bar's lower edge, with localY measured from
// the screen's middle. A bar 200 high centred at 900 on a screen 1920 high gives 100 - (900 - 960)
// = 160.
float GameScoreManager::GetTopBarHeight(float localY, float screenHeight) {
  return topBarHeight * 0.5f - (localY - screenHeight * 0.5f);
}

void GameScoreManager::Awake() {
  sInstance = this;
  for (int i = 0; i < kStars; ++i) starSound[static_cast<std::size_t>(i)] = kStarSounds[static_cast<std::size_t>(i)];
  FixBarPosition();
}

void GameScoreManager::OnDestroy() {
  // An instance that has already been replaced leaves the newer one published.
  if (sInstance.get() == this) sInstance.reset();
}

void GameScoreManager::FixBarPosition() {
  const engine::Camera* camera = engine::Camera::main();
  const float cameraSize = camera ? camera->orthographicSize() : engine::Camera::kDefaultOrthographicSize;
  engine::GameObject* bar = gameObject();
  if (cameraSize > kEnlargedCameraSize) {
    // The camera grew for a screen taller than 9:16 and already shows the whole bar.
    bar->SetLocalPosition({0.f, topBarMiddleCenterY});
    bar->SetZ(kEnlargedBarZ);
  } else {
    // At least 1, so that the division below never meets a zero width.
    const float width = static_cast<float>(std::max(engine::Screen::width(), 1));
    const float height = static_cast<float>(engine::Screen::height());
    const float h = height / width * kReferenceWidth;  // the screen's height in reference units
    const float visible = GetTopBarHeight(topBarMiddleCenterY, kReferenceHeight);
    // The visible part shrinks in proportion to the screen's height. With 160 visible and h at
    // three quarters of the reference, the offset is 160 - 120 = 40 upward; at the reference
    // height it is 0.
    const float offset = visible - visible * h / kReferenceHeight;
    // Added to the current position, so running this twice would move the bar twice; Awake runs it
    // once.
    bar->SetLocalPosition(bar->localPosition() + engine::Vec2{0.f, offset});
    engine::Log::Info("top bar offset: ", offset, " top bar height:", visible);
    // Places the elements at half of what stays visible, plus the margin: (160 - 40) * 0.5 = 60 in
    // the example above, scaled by 0.75.
    SetTopBarElementPos((visible - offset) * 0.5f + kElementMargin, h / kReferenceHeight);
  }
  SetBossBarPos();
}

// Sets the height of each child and keeps its x. A child without a RectTransform is only scaled.
void GameScoreManager::SetTopBarElementPos(float y, float scale) {
  engine::Log::Info("top bar elemnts offset: ", y);
  engine::GameObject* parent = itemParent.get();
  if (!parent) return;
  for (const auto& child : parent->children()) {
    if (auto* rect = child->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    child->SetLocalScale({scale, scale});
  }
}

// Spreads the stage markers along the boss bar, one at each boundary between stages. With 4 stages
// the first three stand at 1/4, 1/2 and 3/4 of the length and the rest are hidden.
void GameScoreManager::SetBossBarPos() {
  engine::Image* boss = bossHPBar.get();
  engine::GameObject* markers = boss ? boss->gameObject()->GetChild(0) : nullptr;
  if (!markers) return;
  const int stages = LevelFlowHooks::Shared().bossStageCount();
  for (int k = 0; k < markers->childCount(); ++k) {
    engine::GameObject* marker = markers->GetChild(k);
    // With 0 or 1 stages no marker is shown, which also keeps the division below from a zero.
    const bool shown = k + 1 < stages;
    marker->SetActive(shown);
    if (shown)
      SetAnchoredX(marker->GetComponent<engine::RectTransform>(),
                   static_cast<float>(k + 1) / static_cast<float>(stages) * Total_Bar_Length);
  }
}

// The lit star is the marker's first child; the marker itself stays as it is.
void GameScoreManager::SetStarLit(int index, bool lit) {
  engine::RectTransform* marker = stars[static_cast<std::size_t>(index)].get();
  if (engine::GameObject* star = marker ? marker->gameObject()->GetChild(0) : nullptr) star->SetActive(lit);
}

// Switches the bars' parents, so each bar's whole group is shown or hidden with it.
void GameScoreManager::ShowScoreProgressBar(bool score) {
  if (engine::Image* bar = scoreBar.get())
    if (engine::GameObject* p = bar->gameObject()->parent()) p->SetActive(score);
  if (engine::Image* bar = bossHPBar.get())
    if (engine::GameObject* p = bar->gameObject()->parent()) p->SetActive(!score);
}

// Starts a level's display from zero. No value means a boss level; an empty list is still a score
// level, with no stars and a full bar.
void GameScoreManager::FixStarPos(std::optional<std::vector<int>> thresholds, int levelOrder) {
  currentStarGrade_ = 0;
  currentScore = 0;
  for (int i = 0; i < kStars; ++i) SetStarLit(i, false);
  hasThresholds_ = thresholds.has_value();
  levelScores = thresholds ? std::move(*thresholds) : std::vector<int>{};
  // Thresholds beyond the number of stars are dropped, so later loops can index stars by
  // threshold.
  if (levelScores.size() > static_cast<std::size_t>(kStars)) levelScores.resize(kStars);

  if (hasThresholds_) {
    ShowScoreProgressBar(true);
    // The third threshold sets the full bar. A level with fewer thresholds, or a third of 0 or
    // less, takes its highest threshold instead; with none above 0 the bar has no length.
    int basis = levelScores.size() == static_cast<std::size_t>(kStars) ? levelScores.back() : 0;
    if (basis <= 0) {
      engine::Log::Warning("Level ", levelOrder, " has ", levelScores.size(), " star thresholds",
                           levelScores.size() == static_cast<std::size_t>(kStars) ? ", the third not above 0" : "");
      for (int t : levelScores) basis = std::max(basis, t);
    }
    // Dividing by starRate puts the basis threshold at that share of the bar. Were the rate 0.8, a
    // basis of 800 would give a total of 1000 and a marker at 0.8 of the length.
    totalScore_ = basis > 0 ? static_cast<int>(static_cast<float>(basis) / starRate) : 0;
    for (int i = 0; i < kStars; ++i) {
      engine::RectTransform* marker = stars[static_cast<std::size_t>(i)].get();
      if (!marker) continue;
      const bool present = i < static_cast<int>(levelScores.size());
      // A star without a threshold is hidden along with its marker.
      marker->gameObject()->SetActive(present);
      if (!present) continue;
      const float share = totalScore_ > 0
                              ? static_cast<float>(levelScores[static_cast<std::size_t>(i)]) / static_cast<float>(totalScore_)
                              : 0.f;
      SetAnchoredX(marker, share * Total_Bar_Length);
    }
  } else {
    totalScore_ = 0;
    ShowScoreProgressBar(false);
    if (engine::Image* boss = bossHPBar.get()) boss->SetFillAmount(1.f);
    // Laid out again here because the stage count may have changed since Awake.
    SetBossBarPos();
  }
  // Adding 0 redraws the text and the bar. It comes after the thresholds and the total are set,
  // because it reads both; a threshold of 0 or less lights its star at once.
  ShowCurrentScore(0);
  SetExtraTip(levelOrder);
  if (engine::Image* icon = hammerImg.get()) icon->gameObject()->SetActive(false);
}

[[gnu::hot]] void GameScoreManager::ShowCurrentScore(int add) {
  currentScore += add;
  if (engine::Text* text = scoreText.get()) text->SetText(std::to_string(currentScore));
  if (!hasThresholds_) return;
  // With no positive total the bar is shown full, which also avoids dividing by zero.
  if (engine::Image* bar = scoreBar.get())
    bar->SetFillAmount(totalScore_ > 0 ? static_cast<float>(currentScore) / static_cast<float>(totalScore_) : 1.f);
  // A loop, since one gain can pass several thresholds: with 100, 200 and 300, going from 50 to
  // 250 lights two stars. currentStarGrade_ is the next star to light, so none lights or sounds
  // twice in a level.
  while (currentStarGrade_ < static_cast<int>(levelScores.size()) &&
         currentScore >= levelScores[static_cast<std::size_t>(currentStarGrade_)]) {
    AudioManager::Play(starSound[static_cast<std::size_t>(currentStarGrade_)]);
    SetStarLit(currentStarGrade_, true);
    ++currentStarGrade_;
  }
}

// Shows the share of stages still to win: 1 won of 4 fills 0.75. More wins than stages clamp to 0,
// and a count below 1 shows a full bar.
void GameScoreManager::UpdateHP(int stagesWon, int stageCount) {
  engine::Image* boss = bossHPBar.get();
  if (!boss) return;
  if (stageCount < 1) {
    boss->SetFillAmount(1.f);
    return;
  }
  const float left = static_cast<float>(stageCount - stagesWon) / static_cast<float>(stageCount);
  boss->SetFillAmount(std::clamp(left, 0.f, 1.f));
}

// Sends analytics the same running total as the text, not the last gain.
void GameScoreManager::ShowScorpionText() {
  if (engine::Text* text = scorpionCountText.get()) text->SetText(std::to_string(currentScorpionCount));
  PlayAnalytics::Shared().SetPropNumber(currentScorpionCount);
}

// Replaces the count, where AddScorpionCount adds to it.
void GameScoreManager::ShowScorpionCount(int count) {
  currentScorpionCount = count;
  ShowScorpionText();
}

void GameScoreManager::AddScorpionCount(int count) {
  currentScorpionCount += count;
  ShowScorpionText();
}

void GameScoreManager::AddHammer() {
  // The icon stays on until FixStarPos hides it for the next level.
  if (engine::Image* icon = hammerImg.get()) icon->gameObject()->SetActive(true);
  PlayAnalytics& analytics = PlayAnalytics::Shared();
  analytics.SetPropType(kPropHammer);
  analytics.SetPropNumber(1);
}

void GameScoreManager::SetExtraTip(int levelOrder) {
  // A negative order is never passed to the hook and counts as a level without collecting.
  const bool collect = levelOrder >= 0 && LevelFlowHooks::Shared().canCollectItems(levelOrder);
  engine::Text* text = scorpionCountText.get();
  if (engine::GameObject* panel = text ? text->gameObject()->parent() : nullptr) panel->SetActive(collect);
  engine::GameObject* items = itemParent.get();
  engine::GameObject* place = (collect ? collectTrans : normalTrans).get();
  if (items && place) {
    // The position is reset after the move, so the items sit at the origin of their new parent.
    items->SetParent(place);
    items->SetLocalPosition({});
    items->SetZ(0.f);
  }
  if (collect) PlayAnalytics::Shared().SetPropType(kPropScorpion);
}

}  // namespace bubble
