#pragma once
// The win screen "CompleteWindow", pushed after a won level. Every showing records the result
// (the stars, and the best score with the next level's unlock when this win beats it), pays the
// rewards a level pays once (a normal level's coins, a challenge level's coins and boosters, a
// Christmas level's first-win snow, the first win's 50 donuts), fills the piggy bank by the stars
// newly won and feeds the live events. The dialogs due after the win (the rating request, the
// coin reward, the piggy-bank offer, the homeland's announcement) wait in a follow-up queue and
// open one at a time: the first when the body animation reaches its coin moment, each next one
// when the dialog before it has closed. A five-level strip shows the group of the level won with
// the avatar walking on; a cash-reward level's first win asks the cash SDK instead of paying coins. "Home" and "Next" lead back to "Map", "Restart" replays
// the level, "PiggyBtn" opens the piggy bank and "Buy" takes the paid offer shown.
//
// The body animation calls the relay CompleteWindowAnimationEvent at its key frames (the stars,
// the stamp, the coin moment, the score count-up, the end that opens the buttons, and the strip's
// SetProgress, MoveCharacter and OnNewRecordEffectEnd); the coin
// effects into the piggy bank report through ParticleTriggerHandler and ParticleHandler.
//
// Its members live by concern: CompleteWindow.cpp (creation, the show sequence, the result, the
// rewards and the event feeds), CompleteWindowFollowUps.cpp (the follow-up queue, the piggy
// bank, the donuts, the buttons and the hide), CompleteWindowProgress.cpp (the five-level
// progress strip) and CompleteWindowCashReward.cpp (the cash-reward level reward).
//
// A scene dialog made from "Layers/Prefab/Dialogs/CompleteWindow". The statics `nextDialog` and
// `showBankInterval` live in memory for the run. Main thread only.

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "services/sdk/WagmoorSDK.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace bubble {

class GameView;
class RecommendItem;
class ScrollNumber;

class CompleteWindow : public Dialog {
 public:
  static constexpr std::string_view PATH = "CompleteWindow";
  /// Donuts for the first win of a normal level.
  static constexpr int kLevelDonuts = 50;
  /// Orders from which the bank switches on, the donut mark shows and the video offer applies.
  static constexpr int kBankFromOrder = 5;
  static constexpr int kDonutMarkAboveOrder = 10;
  static constexpr int kVideoAboveMaxOrder = 50;
  static constexpr int kRatingOrder = 10;
  /// Highest unlocked order below which the piggy plays its plain animation.
  static constexpr int kPlainPiggyBelowOrder = 12;
  /// At most this many flying coins per star.
  static constexpr int kMaxCoinsPerStar = 8;
  /// Every this many qualifying wins a full bank is offered again.
  static constexpr int kBankRepeatWins = 3;

  // --- set in the template ---
  std::array<engine::Handle<engine::GameObject>, 3> stars;
  engine::Handle<engine::GameObject> progress1, progress2;
  engine::Handle<engine::Image> progressBar1, progressBar2;
  engine::Handle<engine::GameObject> character;
  std::vector<engine::Handle<engine::ParticleSystem>> starParticles, pointsParticles;
  engine::Handle<engine::Animator> bodyAnimator;
  engine::Handle<RecommendItem> recommendItem;
  engine::Handle<engine::GameObject> buffImage;
  engine::Handle<engine::Text> score, signet;
  engine::Handle<engine::GameObject> dialogMask;
  engine::Handle<engine::GameObject> characterContainer, treasureEffect;
  /// Home positions of progress1 and progress2.
  std::array<engine::Vec2, 2> oriPos{engine::Vec2{0.f, 0.f}, engine::Vec2{600.f, 0.f}};
  engine::Handle<engine::GameObject> newRecoreObject;
  engine::Handle<ScrollNumber> scrollNumber;
  engine::Handle<engine::GameObject> victory;
  engine::Handle<engine::Animator> piggyAnimator;
  engine::Handle<engine::Text> snowflakeCount;
  engine::Handle<engine::GameObject> donutsCount;
  std::array<engine::Handle<engine::ParticleSystem>, 3> coinParticles1, coinParticles2;
  engine::Handle<engine::Text> bankJewelText;
  std::array<std::string, 3> starSound{"star1", "star2", "star3"};

  // --- state of one showing ---
  int levelOrder = 0;
  int currentLevel = 0;
  engine::Handle<GameView> gameView;
  int maxUnlockLevel = 0;
  bool needChangeProgress = false, needShowCharacter = false;
  int characterIndex = 0;
  bool endOfLevel = false;
  /// The strip and fill on which the avatar ends.
  engine::Handle<engine::GameObject> endProgress;
  engine::Handle<engine::Image> endProgressBar;
  std::deque<std::function<void()>> showDialogs;
  bool IsThisLevelTamblinRewardLevel = false;
  bool DidThisLevelGetTamblinReward = false;
  int ThisLevelWagmoorID = 0;
  std::string ThisLevelWagmoorContent;
  int WagmoorRewardRewardType = 0;
  int coinNum = 0;
  std::array<int, 3> rewards{0, 0, 0};
  int christmasReward = 0;
  bool newRecord = false;
  bool needShowPiggyBankDialog = false;
  float lastBankRate = 0.f;
  std::array<engine::Handle<engine::ParticleSystem>, 3> currentCoinParticles;
  float particleDelay = 0.f;
  /// The win's score and stars as this showing read them.
  int currentScore = 0;
  int starCount = 0;
  int addStar = 0;

  // --- in memory for the run ---
  /// The one follow-up handed in from outside (the piggy bank's coins); it runs first.
  static inline std::function<void()> nextDialog;
  /// Qualifying wins counted since a full bank was offered (0: none is being counted).
  static inline int showBankInterval = 0;

  /// The number of levels of the map being played: 10015 on a challenge level, 20030 on a
  /// Christmas level, else the normal level count.
  static int GetLevelsCount();
  /// Hands one follow-up to the window, replacing any earlier one; it runs when the window next
  /// runs its queue.
  static void AddNextDialog(std::function<void()> action);

  void Awake() override;
  void OnShow() override;
  void OnTranslucentShow() override;
  void OnHide() override;
  void OnClick(engine::GameObject* go) override;

  /// Runs the next follow-up: the handed-in one, else the queue's first; hides the mask once
  /// nothing more is due.
  void ShowDialog();
  /// Queues a follow-up, showing the mask that blocks the buttons meanwhile.
  void QueueFollowUp(std::function<void()> show);

  // The body animation's key frames (the relay's subscribers).
  void OnStarMoveEnd(int star);
  void OnPlayStampSound();
  void OnPlayCoinParticle();
  void OnScoreRoll();
  // The coin effects' arrivals.
  void OnParticleTriggerHandler();
  void OnParticleCollisionHandler();

  // The progress strip's steps, called by the body animation by name (SetProgress first).
  void SetProgress();
  void MoveCharacter();
  void OnNewRecordEffectEnd();
  /// A step of the fill tween of MoveCharacter: the fill of endProgressBar.
  void OnCharacterMove(float value);
  /// The order has a coin treasure: on challenge play every fifth order, else a level coin reward.
  static bool CheckTreasure(int level);

  /// The recorded win's values, for the count-up and the tests.
  int levelScore() const { return currentScore; }

 private:
  // Creation.
  void InitAnimEvent();
  void InitParticleEvent();
  void InitParticleSortingOrder();
  // The show sequence.
  void InitParam();
  void RefreshParam();
  void InitText();
  void InitRatingDialog();
  void InitReward();
  void InitWinningBuff();
  void SetStars();
  void SetScore();
  void CheckShowSnowflakes(int stars);
  void ShowGetReward();
  bool CheckVideoState() const;
  // The piggy bank and the donuts.
  void CheckShowPiggyBank(int newStars, int currentStar);
  bool OpenBankSwitch(int newStars);
  void SetVictoryShow(bool show);
  bool GetBankInterval();
  void ShowCoins(const std::array<int, 3>& starCoins);
  void ShowBankText(int gems, int total);
  void ShowGemsTextPlus();
  void PlayPiggy(const char* state);
  engine::Routine OnPiggyLayoutEnd();
  void CheckShowDonuts();
  // The buttons.
  void OnBuyPackFail();
  void LoadLevel();
  void LeaveToMap();
  engine::Routine AdvanceIfNothingOpened();
  void SendResult(const std::string& result) const;
  // The progress strip.
  void SetCharacterPos(bool show);
  void SetPointImg(engine::GameObject* strip, int point, int level);
  // The cash reward. A request remembers the showing and the order it was asked for.
  struct CashRequest {
    engine::Handle<CompleteWindow> self;
    int showing = 0;
    int order = 0;
    /// The window while it still shows the win the request was made for, else null.
    CompleteWindow* Window() const;
  };
  CashRequest CurrentCashRequest();
  void InitWagmoorReward();
  void InitWagmoorLevelRewardContent(int order);
  void GetWagmoorLevelRewardDollar();
  static void OnGetWagmoorLevelRewardDollarFinish(const CashRequest& request, bool success,
                                                  const WagmoorSDK::RewardInCustomEvent& reward);
  static void GetWagmoorLevelRewardCoin(const CashRequest& request);
  static void OnGetWagmoorLevelRewardCoinFinish(const CashRequest& request, bool success,
                                                const WagmoorSDK::RewardInCustomEvent& reward);
  void ShowWagmoorReward();

  /// The follow-up just run has not said that it goes on by itself.
  bool mAwaitingDialog = false;
  /// Counts the showings, so a late cash answer knows whether its win is still on screen.
  int mCashShowing = 0;
};

}  // namespace bubble
