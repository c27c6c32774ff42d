// The win screen's creation, its show sequence with the result, the once-only rewards and the
// feeds to the live events.

#include "level_flow/CompleteWindow.h"

#include <algorithm>
#include <string>

#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/texts/LanguageKey.h"
#include "economy/ADCoinHelper.h"
#include "economy/PackGetDialog.h"
#include "economy/PayCountHelper.h"
#include "economy/PiggyBankHelper.h"
#include "economy/RecommendItem.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/StarRankListController.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/power_ball/PowerBallController.h"
#include "events/star_rank/StarRankActivity.h"
#include "level_flow/CompleteWindowAnimationEvent.h"
#include "level_flow/ParticleHandler.h"
#include "level_flow/ParticleTriggerHandler.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKHelper.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/ScrollNumber.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/layers/UiSound.h"

namespace bubble {
namespace {

// Sent as the get_tpye value of the bubble_coin_get event in ShowGetReward. They are reported
// data, not display text, so rewording them changes what is reported.
constexpr const char* kCoinGetLevel = "通关获得";
constexpr const char* kCoinGetChallenge = "挑战活动奖励";
/// The levels' rows in the order of the three challenge rewards, and what each pays.
struct ChallengeReward {
  // Compared with levelOrder, which is 0-based: 10014 is the last challenge order, as
  // GetLevelsCount gives 10015 there.
  int order;
  std::array<int, 3> reward;  // coins, bombs, beams
};
constexpr std::array<ChallengeReward, 3> kChallengeRewards{{{10004, {10, 0, 0}}, {10009, {20, 1, 1}},
                                                            {10014, {40, 2, 2}}}};

void Statistic(const std::string& code, const std::string& object, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(0, code, object, entrance, tab);
}

// An order without a row gives all zeros, which InitReward takes as nothing to queue. Order 10009
// gives 20 coins, one bomb and one beam.
std::array<int, 3> GetChallengeRewards(int order) {
  for (const ChallengeReward& r : kChallengeRewards)
    if (r.order == order) return r.reward;
  return {0, 0, 0};
}

// Takes both the vectors and the fixed arrays of handles; empty handles are skipped.
template <class T>
void HideAll(const T& systems) {
  for (const auto& handle : systems)
    if (engine::ParticleSystem* system = handle.get()) system->gameObject()->SetActive(false);
}

// Raises the drawing order of every particle system under `root`, itself included.
void RaiseHierarchy(engine::GameObject* root, int by) {
  if (!root) return;
  if (auto* system = root->GetComponent<engine::ParticleSystem>()) system->SetSortingOrder(system->sortingOrder() + by);
  for (const auto& child : root->children()) RaiseHierarchy(child.get(), by);
}

}  // namespace

// The result is an exclusive upper bound for levelOrder, so InitParam finds the end with
// levelOrder + 1 >= count: order 10014 on challenge play gives 10015 >= 10015.
int CompleteWindow::GetLevelsCount() {
  const GameData& data = GameData::Instance();
  if (data.challengeLevel) return LevelOrders::kChallengeStart + LevelOrders::kChallengeLevels;
  if (data.christmasLevel) return LevelOrders::kChristmasStart + LevelOrders::kChristmasLevels;
  return data.total_levels_count;
}

// ---- Creation ---------------------------------------------------------------------------------

void CompleteWindow::Awake() {
  Dialog::Awake();
  // Both steps belong to creation and not to OnShow: Join appends, so a second run would call
  // every subscriber twice, and the sorting orders are raised relative to their current value.
  InitAnimEvent();
  InitParticleSortingOrder();
}

void CompleteWindow::InitAnimEvent() {
  engine::Animator* body = bodyAnimator.get();
  auto* relay = body ? body->gameObject()->GetComponent<CompleteWindowAnimationEvent>() : nullptr;
  if (relay) {
    // The callbacks hold a handle instead of `this`, so a key frame that arrives after the window
    // is gone finds null and does nothing.
    engine::Handle<CompleteWindow> self(this);
    // Wraps a member without arguments as a relay callback. &Dialog::ReleaseControl fits too,
    // because a pointer to a base member converts to one of the derived class. OnStarMoveEnd
    // carries an index and so needs its own lambda.
    const auto call = [self](void (CompleteWindow::*member)()) {
      return [self, member] {
        if (CompleteWindow* window = self.get()) (window->*member)();
      };
    };
    relay->OnStarMoveEnd.Join([self](int star) {
      if (CompleteWindow* window = self.get()) window->OnStarMoveEnd(star);
    });
    relay->OnReleaseControl.Join(call(&Dialog::ReleaseControl));
    relay->OnPlayStampSound.Join(call(&CompleteWindow::OnPlayStampSound));
    relay->OnPlayCoinParticle.Join(call(&CompleteWindow::OnPlayCoinParticle));
    relay->OnScoreRoll.Join(call(&CompleteWindow::OnScoreRoll));
    relay->OnSetProgress.Join(call(&CompleteWindow::SetProgress));
    relay->OnMoveCharacter.Join(call(&CompleteWindow::MoveCharacter));
    relay->OnNewRecordEffectEnd.Join(call(&CompleteWindow::OnNewRecordEffectEnd));
  } else {
    // Without the relay none of the key-frame steps below are subscribed, among them the coin
    // moment that starts the follow-up queue. The result is still recorded, since OnShow does that
    // itself.
    engine::Log::Error("CompleteWindow: the body animation has no CompleteWindowAnimationEvent");
  }
  InitParticleEvent();
}

void CompleteWindow::InitParticleEvent() {
  engine::Handle<CompleteWindow> self(this);
  // The two arrays have the same fixed size, so one index serves both. The first set reports
  // through ParticleTriggerHandler, the second through ParticleHandler. The callbacks are
  // assigned, not joined, so each replaces what the handler held before.
  for (std::size_t i = 0; i < coinParticles1.size(); ++i) {
    if (engine::ParticleSystem* into = coinParticles1[i].get())
      if (auto* handler = into->gameObject()->GetComponent<ParticleTriggerHandler>())
        handler->onTriggerEvent = [self] {
          if (CompleteWindow* window = self.get()) window->OnParticleTriggerHandler();
        };
    if (engine::ParticleSystem* off = coinParticles2[i].get())
      if (auto* handler = off->gameObject()->GetComponent<ParticleHandler>())
        handler->onTriggerEvent = [self] {
          if (CompleteWindow* window = self.get()) window->OnParticleCollisionHandler();
        };
  }
}

void CompleteWindow::InitParticleSortingOrder() {
  for (const auto* set : {&coinParticles1, &coinParticles2})
    for (const auto& handle : *set)
      if (engine::ParticleSystem* system = handle.get()) {
        // RaiseHierarchy includes the root, so a coin system itself goes up by 200 in all and the
        // systems below it by 100.
        system->SetSortingOrder(system->sortingOrder() + 100);
        RaiseHierarchy(system->gameObject(), 100);
      }
  for (const auto& handle : starParticles)
    if (engine::ParticleSystem* system = handle.get()) RaiseHierarchy(system->gameObject(), 100);
  // Only the system itself is raised here; its children keep their order, unlike those of the star
  // effects.
  for (const auto& handle : pointsParticles)
    if (engine::ParticleSystem* system = handle.get()) system->SetSortingOrder(system->sortingOrder() + 100);
}

// ---- The show sequence ------------------------------------------------------------------------

void CompleteWindow::OnShow() {
  // The order matters: InitParam reads the level and clears the last showing, SetStars reads the
  // score that SetScore then compares and stores, and the animation starts last so that its key
  // frames find the stars, newRecord and currentScore ready.
  Dialog::OnShow();
  InitParam();
  SetStars();
  SetScore();
  if (engine::Animator* body = bodyAnimator.get()) {
    if (body->controller() && body->controller()->FindState("Show")) body->Play("Show");
  }
}

void CompleteWindow::InitParam() {
  gameView = world().FindObjectOfType<GameView>();
  PrefsHelper& progress = PrefsHelper::Instance();
  levelOrder = progress.GetCurrentLevelId();
  // levelOrder is 0-based while OrderToLevel is asked with a 1-based order, hence the + 1.
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  // Read before SetScore stores this win, so CheckVideoState judges by the progress from before
  // it.
  maxUnlockLevel = progress.GetMaxUnlockedLevelId();
  // Must come before InitRatingDialog and InitReward: it empties the queue and hides the mask,
  // which would drop the follow-ups those two add. Their order here also puts the rating request
  // ahead of the coins.
  RefreshParam();
  InitText();
  InitRatingDialog();
  InitReward();
  InitWinningBuff();
  if (RecommendItem* offer = recommendItem.get()) offer->Show();
  endOfLevel = levelOrder + 1 >= GetLevelsCount();
  Analytics::Instance().LogLevelEnd(levelOrder, 1);
}

// Clears what the previous showing left behind, since OnShow can run again on the same window.
void CompleteWindow::RefreshParam() {
  HideAll(starParticles);
  HideAll(pointsParticles);
  HideAll(coinParticles1);
  HideAll(coinParticles2);
  needShowPiggyBankDialog = false;
  newRecord = false;
  PiggyBankHelper::levelUpFlag = false;
  showDialogs.clear();
  if (engine::GameObject* mask = dialogMask.get()) mask->SetActive(false);
}

void CompleteWindow::InitText() {
  TextLocalizer::Apply(score.get(), LanguageKey::COMPLETEWINDOW_SCORE);
  TextLocalizer::Apply(signet.get(), LanguageKey::COMPLETEWINDOW_SIGNET);
}

void CompleteWindow::InitRatingDialog() {
  Prefs& prefs = Prefs::Instance();
  if (levelOrder != kRatingOrder || !prefs.GetBool(PrefsKeyDef::SHOWRATING, true)) return;
  // Cleared when the request is queued, not when it opens, so it is queued only once even if the
  // player leaves before its turn. The coin reward does the opposite and is marked in
  // ShowGetReward.
  prefs.SetBool(PrefsKeyDef::SHOWRATING, false);
  engine::Handle<CompleteWindow> self(this);
  QueueFollowUp([self] {
    if (CompleteWindow* window = self.get()) window->PushLayer(LayerDef::LAYER_RATINGDIALOG);
  });
}

void CompleteWindow::QueueFollowUp(std::function<void()> show) {
  if (engine::GameObject* mask = dialogMask.get()) mask->SetActive(true);
  showDialogs.push_back(std::move(show));
}

// Works out what this level pays once and queues the coin payment; no coins are added here. The
// taken mark is kept per levelOrder.
void CompleteWindow::InitReward() {
  const GameData& data = GameData::Instance();
  Prefs& prefs = Prefs::Instance();
  const std::string rewardKey = PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_REWARDGET_PREFIX, levelOrder);
  engine::Handle<CompleteWindow> self(this);
  const auto queueCoins = [this, self] {
    QueueFollowUp([self] {
      if (CompleteWindow* window = self.get()) window->ShowGetReward();
    });
  };
  // Reset first, because each branch below sets only its own kind of reward.
  coinNum = 0;
  rewards = {0, 0, 0};
  christmasReward = 0;
  if (data.challengeLevel) {
    IsThisLevelTamblinRewardLevel = DidThisLevelGetTamblinReward = false;
    rewards = GetChallengeRewards(levelOrder);
    if (rewards[0] > 0 && !prefs.GetBool(rewardKey, false)) queueCoins();
  } else if (data.christmasLevel) {
    IsThisLevelTamblinRewardLevel = DidThisLevelGetTamblinReward = false;
    const ChristmasLevelData& table = ChristmasLevelData::Instance();
    if (const int* first = table.levelFirstReward.find(levelOrder)) christmasReward = *first;
    // The first-win snow itself is paid by the snow step; the key only marks it taken.
    if (christmasReward > 0 && !prefs.GetBool(rewardKey, false)) prefs.SetBool(rewardKey, true);
  } else {
    // Has to run before the next line, which relies on the cash-reward flag being settled for this
    // level.
    InitWagmoorReward();
    if (IsThisLevelTamblinRewardLevel) return;  // a cash-reward level pays its cash, never coins
    // levelGold is keyed by the 1-based order, while rewardKey uses the 0-based one: order 4 looks
    // up the gold under 5 but is marked under 4.
    if (auto it = data.levelGold.find(levelOrder + 1); it != data.levelGold.end()) coinNum = it->second;
    if (coinNum > 0 && !prefs.GetBool(rewardKey, false)) queueCoins();
  }
}

// Whether the coins are paid with the video offer. The limit is exclusive, so the highest unlocked
// order must be at least 51, and the null test on `ads` must stay ahead of the call on it.
bool CompleteWindow::CheckVideoState() const {
  const GameData& data = GameData::Instance();
  const GameAdsController* ads = GameAdsController::Instance();
  return !ADCoinHelper::HasPay() && ADCoinHelper::RewardCoinVideoCount() > 0 && !data.challengeLevel &&
         !data.christmasLevel && maxUnlockLevel > kVideoAboveMaxOrder && ads && ads->IsRewardedVideoValid();
}

void CompleteWindow::ShowGetReward() {
  Prefs& prefs = Prefs::Instance();
  const std::string rewardKey = PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_REWARDGET_PREFIX, levelOrder);
  // Marked taken only as it is paid: a game left before the queue came here pays it next win.
  if (prefs.GetBool(rewardKey, false)) return;
  // Set before the coins are added, so a second run for the same order stops at the check above.
  prefs.SetBool(rewardKey, true);
  const bool needVideo = CheckVideoState();
  PrefsHelper& balances = PrefsHelper::Instance();
  const bool challenge = GameData::Instance().challengeLevel;
  const int coins = challenge ? rewards[0] : coinNum;
  if (!challenge) Statistic("bubble_coin_get", std::to_string(coins), "1", "");
  // coin_remain is read before AddCoins and so is the balance without this reward;
  // bubble_coin_total at the end is read after it.
  GameSensorsDataHelper::Track("bubble_coin_get",
                               {KV::New("coin_remain", balances.GetCoins()),
                                KV::New("get_tpye", challenge ? kCoinGetChallenge : kCoinGetLevel),
                                KV::New("get_number", coins), KV::New("get_cash", 0),
                                KV::New("get_id", std::string(PayCountHelper::kEmptyGetId))});
  if (challenge) {
    // Coins alone (order 10004) go through the same call as a normal level. With boosters, coins,
    // bombs and beams are added separately and PackGetDialog shows all three amounts. needVideo is
    // false on challenge play either way, as CheckVideoState refuses it.
    if (rewards[1] == 0) {
      balances.AddCoins(coins, true, needVideo);
    } else {
      balances.AddCoins(coins);
      SpecialBubbleHelper::AddBombCount(rewards[1]);
      SpecialBubbleHelper::AddBeamCount(rewards[2]);
      PackGetDialog::Show({rewards[0], rewards[1], rewards[2]});
    }
    Statistic("bubble_coin_get", std::to_string(coins), "5", "");
  } else {
    balances.AddCoins(coins, true, needVideo);
  }
  Statistic("bubble_coin_total", std::to_string(balances.GetCoins()), "",
            std::to_string(challenge ? levelOrder + 1 : currentLevel + 1));
}

void CompleteWindow::InitWinningBuff() {
  // -1 means that no buff applies, and the picture is then hidden.
  const bool buffed = WinningStreakActivity::Instance().InitWinningBuff({}) != -1;
  if (engine::GameObject* buff = buffImage.get()) buff->SetActive(buffed);
}

void CompleteWindow::SetStars() {
  const GameScoreManager* bar = GameScoreManager::Instance();
  if (!bar) engine::Log::Warning("CompleteWindow: no top bar; the win counts with score 0");
  // With score 0 SetScore can't find a new record, so nothing is stored as the best score.
  currentScore = bar ? bar->CurrentScore() : 0;
  // Clamped to the three star objects that the loop below switches.
  starCount = std::clamp(MathHelper::GetLevelStarsNum(levelOrder, currentScore), 0, 3);
  // Negative when this win is worse than the stored one: 2 stars against a stored 3 gives -1.
  // gameStars receives that value as it is, while the star ranking is fed only gains.
  addStar = starCount - PrefsHelper::Instance().GetLevelStarsNum(levelOrder);
  GameSensorsModel::Instance().gameStars = addStar;
  if (addStar > 0 && !StarRankActivity::Instance().ActivityLocked()) StarRankListController::Instance().UserAddStar(addStar);
  CheckShowPiggyBank(addStar, starCount);
  CheckShowSnowflakes(starCount);
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (engine::GameObject* star = stars[i].get()) star->SetActive(static_cast<int>(i) < starCount);
}

// Stores the score only when it is strictly higher than the old one; an equal score shows no
// stamp.
void CompleteWindow::SetScore() {
  PrefsHelper& progress = PrefsHelper::Instance();
  const int old = progress.GetLevelScore(levelOrder);
  // Starts the counter at zero; OnScoreRoll later runs it up to currentScore.
  if (ScrollNumber* number = scrollNumber.get()) number->Init(0.f);
  const bool beaten = old < currentScore;
  if (beaten) {
    const GameData& data = GameData::Instance();
    // An old score of 0 marks the first win of a normal level. `old` is read before SetLevelScore
    // overwrites it, so later wins don't count again.
    if (!data.challengeLevel && !data.christmasLevel && old == 0 && !PowerBallActivity::Instance().ActivityLocked())
      PowerBallController::Instance().UpdateChooseCount();
    newRecord = true;
    progress.SetLevelScore(levelOrder, currentScore);
  }
  if (engine::GameObject* stamp = newRecoreObject.get()) stamp->SetActive(beaten);
  CheckShowDonuts();
}

void CompleteWindow::CheckShowSnowflakes(int stars) {
  engine::Text* count = snowflakeCount.get();
  // The text's parent is the whole counter, so hiding it takes everything under it along.
  engine::GameObject* counter = count && count->gameObject()->parent() ? count->gameObject()->parent() : nullptr;
  if (!LevelOrders::IsChristmasOrder(levelOrder)) {
    if (counter) counter->SetActive(false);
    return;
  }
  if (counter) counter->SetActive(true);
  // Called even when the text is missing, so the snow doesn't depend on the display.
  const int snow = ChristmasActivity::Instance().AddLevelSnow(levelOrder, stars);
  if (count) count->SetText(std::to_string(snow));
}

// ---- The body animation's key frames ----------------------------------------------------------

void CompleteWindow::OnStarMoveEnd(int star) {
  // The index comes from the animation's argument, so it is checked before it is used on the two
  // arrays.
  if (star < 0 || star >= static_cast<int>(stars.size())) return;
  engine::GameObject* object = stars[static_cast<std::size_t>(star)].get();
  // The key frame comes for stars not won too; SetStars left those inactive and they stay silent.
  // With two stars, index 2 plays nothing.
  if (object && object->activeSelf()) UiSound::Play(starSound[static_cast<std::size_t>(star)]);
}

void CompleteWindow::OnPlayStampSound() {
  if (newRecord) UiSound::Play("stamp");
}

void CompleteWindow::OnPlayCoinParticle() {
  // The queue starts only while this window is the current layer, so no follow-up opens over
  // another dialog.
  if (m_GameMain && m_GameMain->IsCurrentLayer(name())) ShowDialog();
}

void CompleteWindow::OnScoreRoll() {
  if (ScrollNumber* number = scrollNumber.get()) number->SetNumber(static_cast<float>(currentScore));
}

}  // namespace bubble
