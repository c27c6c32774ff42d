// Headless autoplay: plays campaign levels on the real board with a simple bot at the fixed
// 1/60 s step and prints each result. A test tool, not a game feature.
//
//   autoplay [--levels N] [--first ORDER] [--seed S] [--max-seconds T] [--assets DIR]
//   autoplay --challenge [--seed S] [--max-seconds T] [--assets DIR]
//
// With --challenge it plays the challenge-levels event's levels instead: edition after edition
// as the event takes them from "Data_Challenge", each on the orders 10000 to 10014, until every
// level of the table has been played once.
//
//   autoplay --christmas [--seed S] [--max-seconds T] [--assets DIR]
//
// With --christmas it plays the Christmas event's levels (orders 20000 to 20029) in Christmas
// mode, the reindeer levels among them.
//
//   autoplay --boss-run [--seed S] [--max-seconds T] [--assets DIR]
//
// --boss-run plays one run of the boss event's stages instead, taking the continue offer once;
// the bot aims at the boss where its patrol will be when the shot arrives.
//
//   autoplay --collect [--levels N] [--first ORDER] [--seed S] [--max-seconds T] [--assets DIR]
//
// --collect plays the levels while the item-collect event runs: each level carries its ladybugs,
// which the board's shots catch, and a won level with a catch ends on the event wheel
// ("TurnTableDialog", counted as won). Each line adds the ladybugs caught.
//
//   autoplay --event-pieces [--levels N] [--first ORDER] [--seed S] [--max-seconds T] [--assets DIR]
//
// --event-pieces plays the levels while the golden egg runs and the free-coin offer may be made:
// every level carries the coin bubble and the levels marked "Hammer" in "Data_Order" the hammer.
// A freed coin's offer is declined half a second after it opens (the round waits for it). Each
// line adds the pieces placed, the offers opened and the hammers counted.
//
// The start scene's data hub loads the tables (on an in-memory settings store, so nothing the
// player stored is touched); then each level is played on a fresh board, as the game layer
// makes one per level, until it asks for its result layer. A level that reaches no result within
// T simulated seconds is reported as a hang, with the round flags it was waiting on. Exit code:
// 0 when every level ended (won or lost), 1 when one hung, 2 when the game could not start.

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameDataManager.h"
#include "app/GameScenes.h"
#include "board/BoardComponents.h"
#include "board/BoardMovement.h"
#include "board/BoardPreview.h"
#include "board/Bubble.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/LevelOrderData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "events/ActivityManager.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "launcher/Emitter.h"
#include "services/JavaBridge.h"
#include "tools/AutoplayBot.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kHubLoadLimitSeconds = 10.0;  // the hub loads its tables 4 s after its start
constexpr int kChristmasLevels = 30;           // the Christmas event's level orders

struct Options {
  int levels = 20;
  int first = 0;
  unsigned seed = 1;
  double maxSeconds = 600.0;
  std::string assets;
  bool challenge = false;
  bool christmas = false;
  bool bossRun = false;
  bool collect = false;
  bool eventPieces = false;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string{}; };
    if (a == "--levels") o.levels = std::atoi(next().c_str());
    else if (a == "--first") o.first = std::atoi(next().c_str());
    else if (a == "--seed") o.seed = static_cast<unsigned>(std::strtoul(next().c_str(), nullptr, 10));
    else if (a == "--max-seconds") o.maxSeconds = std::atof(next().c_str());
    else if (a == "--assets") o.assets = next();
    else if (a == "--challenge") o.challenge = true;
    else if (a == "--christmas") o.christmas = true;
    else if (a == "--boss-run") o.bossRun = true;
    else if (a == "--collect") o.collect = true;
    else if (a == "--event-pieces") o.eventPieces = true;
    else std::fprintf(stderr, "autoplay: unknown option %s\n", a.c_str());
  }
  return o;
}

// The event pieces of --event-pieces: what was placed, opened and counted in the current level.
struct EventPieces {
  int coinsPlaced = 0;
  int hammersPlaced = 0;
  int offers = 0;
  int hammers = 0;
  engine::Handle<bubble::GameView> offerBoard;  // the board whose coin offer is open
  int offerFrames = 0;                          // frames the open offer has been shown
};
EventPieces pieces;
constexpr int kOfferDeclineFrames = 30;

struct Result {
  bool ended = false;
  std::string layer;
  int shots = 0;
  int moves = 0;
  int score = 0;
  double seconds = 0.0;
};

std::string Flags(const bubble::GameView& view) {
  const bubble::Emitter* e = view.emitter();
  const bubble::BoardMovement* b = view.board();
  char text[256];
  std::snprintf(text, sizeof text,
                "stopFlag=%d iceSpreadEndFlag=%d flyEndFlag=%d coinBubbleFlag=%d animalMoveCount=%d "
                "boardMoving=%d control=%d head=%d moves=%d reindeerMove=%d christmasBoardMove=%d christmasClear=%d "
                "christmasView=%d blastAll=%d",
                view.round.stopFlag, view.round.iceSpreadEndFlag, view.round.flyEndFlag, view.round.coinBubbleFlag,
                view.round.animalMoveCount, b && b->isMoving(), e && e->HasControl(), e && e->firstBubble(),
                e ? e->bubbleCount() : -1, view.christmas.reindeerMoveFlag, view.christmas.christmasBoardMoveFlag,
                view.christmas.christmasClearFlag, view.christmas.christmasViewFlag, view.round.blastAllBubbleFlag);
  return text;
}

Result PlayOne(engine::World& world, int order, const Options& options) {
  using namespace bubble;
  engine::GameObject* root = engine::TemplateLoader::Instantiate(world, BoardPreview::kBoardTemplate);
  GameView* view = root->GetComponent<GameView>();
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  hooks.pushedLayers.clear();
  JavaBridge::Clear();  // the bridge records every call; a long run need not keep them

  PrefsHelper::Instance().SetCurrentLevelId(order);
  view->PlayLevel(order, false);
  pieces.coinsPlaced = pieces.hammersPlaced = pieces.offers = pieces.hammers = 0;
  for (int row = 0; row < view->rowCount(); ++row)
    for (int col = 0; col < view->colCount(); ++col)
      if (const Bubble* b = view->GetBubbleAtCell(row, col)) {
        pieces.coinsPlaced += b->coinFlag();
        pieces.hammersPlaced += b->hammerFlag();
      }
  Result result;
  result.moves = view->emitter()->bubbleCount();
  const int frames = static_cast<int>(options.maxSeconds / kFrame);
  int frame = 0;
  for (; frame < frames && hooks.pushedLayers.empty(); ++frame) {
    if (GameView* board = pieces.offerBoard.get(); board && ++pieces.offerFrames >= kOfferDeclineFrames) {
      pieces.offerBoard = {};
      board->CoinBubbleEnd();  // declined
    }
    Emitter* launcher = view->emitter();
    if (launcher->IsReady()) {
      // The bot picks a direction; the launcher predicts the path and shoots along it.
      if (auto aim = AutoplayBot::ChooseAim(*view); aim && launcher->Aim(launcher->BowPosition() + *aim, true))
        ++result.shots;
    }
    world.Step(kFrame);
  }
  result.seconds = frame * kFrame;
  result.ended = !hooks.pushedLayers.empty();
  if (result.ended) result.layer = hooks.pushedLayers.front().first;
  else std::printf("  waiting on: %s\n", Flags(*view).c_str());
  if (const GameScoreManager* score = GameScoreManager::Instance()) result.score = score->CurrentScore();
  view->ClearBubbles();
  world.Destroy(root);
  world.Step(kFrame);
  return result;
}

// One boss run on a fresh board, until its result window (or a second continue offer, which
// the bot leaves); the continue offer is taken once.
int PlayBossRun(engine::World& world, const Options& options) {
  using namespace bubble;
  engine::GameObject* root = engine::TemplateLoader::Instantiate(world, BoardPreview::kBoardTemplate);
  GameView* view = root->GetComponent<GameView>();
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  hooks.pushedLayers.clear();
  hooks.isBossLevel = [] { return true; };
  hooks.setBossLevelIndex(1);
  view->PlayBossLevel(true);
  const int stages = hooks.bossStageCount();
  int continues = 1;
  int shots = 0;
  const int frames = static_cast<int>(options.maxSeconds / kFrame);
  int frame = 0;
  std::string outcome = "HANG";
  for (; frame < frames; ++frame) {
    if (!hooks.pushedLayers.empty()) {
      const std::string layer = hooks.pushedLayers.back().first;
      if (layer == "BubbleBuyDialog" && continues > 0) {
        --continues;
        hooks.pushedLayers.clear();
        view->emitter()->Continue(Emitter::kContinueMoves);
      } else {
        outcome = layer == "BossEndWindow" && hooks.bossLevelIndex() > stages ? "won" : "lost";
        break;
      }
    }
    Emitter* launcher = view->emitter();
    if (launcher->IsReady()) {
      // The boss's lead may lie beyond the launcher's aim limit; then the board's best aim.
      const std::optional<engine::Vec2> lead = AutoplayBot::ChooseBossAim(*view);
      bool shot = lead && launcher->Aim(launcher->BowPosition() + *lead, true);
      if (!shot)
        if (const std::optional<engine::Vec2> aim = AutoplayBot::ChooseAim(*view))
          shot = launcher->Aim(launcher->BowPosition() + *aim, true);
      if (shot) ++shots;
    }
    world.Step(kFrame);
  }
  if (outcome == "HANG") std::printf("  waiting on: %s bossHitFlag=%d setBubblePosEnd=%d\n", Flags(*view).c_str(),
                                     view->boss.bossHitFlag, view->boss.setBubblePosEnd);
  const GameScoreManager* score = GameScoreManager::Instance();
  std::printf("boss run: %-4s stages won %d of %d, shots %d, score %d, %.1f s simulated\n", outcome.c_str(),
              std::min(hooks.bossLevelIndex() - 1, stages), stages, shots, score ? score->CurrentScore() : 0,
              frame * kFrame);
  view->ClearBubbles();
  world.Destroy(root);
  world.Step(kFrame);
  return outcome == "HANG" ? 1 : 0;
}

// The item-collect event's turn opened now, and the board's questions about it answered by the
// event, as the game's wiring answers them.
void OpenItemCollect() {
  using namespace bubble;
  Prefs& prefs = Prefs::Instance();
  prefs.SetBool(PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, true);
  prefs.SetBool(PrefsKeyDef::ITEM_COLLECT_UNLOCK, true);
  prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, 0);
  ActivityManager::SetStartTime();
  ActivityManager::InitActivity();
  ItemCollectActivity& collect = ItemCollectActivity::Instance();
  collect.InitActivity();
  collect.RegisterForLevels();
  ItemCollectActivity::ConnectLevelFlow(LevelFlowHooks::Shared());
}

// The golden egg runs (its marked levels hide a hammer) and the free-coin offer may be made on
// every level, as the game's wiring would answer with both open.
void OpenEventPieces() {
  using namespace bubble;
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  hooks.canShowCoinBubble = [] { return true; };
  hooks.showCoinBubbleOffer = [](int /*coins*/, GameView* view) {
    ++pieces.offers;
    pieces.offerBoard = engine::Handle<GameView>(view);
    pieces.offerFrames = 0;
  };
  hooks.canShowHammer = [](int order) {
    const LevelOrderData* row = LevelOrderData::Instance().dataMap.find(order + 1);
    return row && row->Hammer > 0;
  };
  hooks.hammerPopped = [] { ++pieces.hammers; };
}

}  // namespace

int main(int argc, char** argv) {
  using namespace bubble;
  const Options options = Parse(argc, argv);
  if (std::error_code error; !options.assets.empty() && !std::filesystem::is_directory(options.assets, error)) {
    std::fprintf(stderr, "autoplay: the content folder '%s' does not exist\n", options.assets.c_str());
    return 2;
  }
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot(options.assets, argc > 0 ? argv[0] : nullptr));
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  engine::Random::Shared().Seed(options.seed);
  // The game's own information lines would drown the results; warnings and errors still show.
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Info) return;
    std::fprintf(stderr, "%s\n", std::string(text).c_str());
  });

  int hangs = 0;
  try {
    engine::World world;
    GameScenes::Register(world);
    world.LoadSceneNow(std::string(GameScenes::kStartScene));
    while ((!GameDataManager::instance || !GameDataManager::instance->isLoaded) &&
           world.time().time < kHubLoadLimitSeconds)
      world.Step(kFrame);
    if (!GameDataManager::instance || !GameDataManager::instance->isLoaded) {
      std::fprintf(stderr, "autoplay: the game data did not load\n");
      return 2;
    }
    BoardComponents::Register();
    engine::TemplateLoader::Instantiate(world, BoardPreview::kServicesTemplate);
    world.CreateObject("TopBar")->AddComponent<GameScoreManager>();

    if (options.bossRun) return PlayBossRun(world, options);
    if (options.collect) OpenItemCollect();
    if (options.eventPieces) OpenEventPieces();
    int won = 0;
    int played = 0;
    // Each line numbers the level (its map position, or its place in the challenge run) and
    // names the asset it played.
    auto playOrder = [&](int order, int number) {
      const Result r = PlayOne(world, order, options);
      const int id = GameData::Instance().OrderToLevel(order + 1);
      const bool levelWon = r.layer == "CompleteWindow" || r.layer == "TurnTableDialog";
      const char* outcome = !r.ended ? "HANG" : levelWon ? "won" : "lost";
      const int stars = MathHelper::GetLevelStarsNum(order, r.score);
      std::printf("level %3d (id %3d): %-4s shots %3d of %3d, score %6d, stars %d, %6.1f s simulated", number, id,
                  outcome, r.shots, r.moves, r.score, stars, r.seconds);
      if (options.collect) std::printf(", ladybugs caught %d", ItemCollectActivity::Instance().levelCollectCount);
      if (options.eventPieces)
        std::printf(", coin %d (offers %d), hammer %d (counted %d)", pieces.coinsPlaced, pieces.offers,
                    pieces.hammersPlaced, pieces.hammers);
      std::printf("\n");
      std::fflush(stdout);
      ++played;
      won += r.ended && levelWon;
      hangs += !r.ended;
    };
    if (options.challenge) {
      ChallengeLevelActivity& challenge = ChallengeLevelActivity::Instance();
      const std::size_t all = challenge.GetDifficultLevel().size();
      std::vector<int> used;
      while (used.size() < all) {
        const std::size_t before = used.size();
        challenge.ChooseChallengeLevel(used);
        if (used.size() <= before) break;  // the table wrapped: every level was played
        challenge.UpdateChallengeLevelData();  // a new edition: the orders' stored moves go
        for (const auto& [order1, id] : ChallengeLevelActivity::challengeLevelOrder()) playOrder(order1 - 1, played + 1);
      }
    } else if (options.christmas) {
      GameData::Instance().christmasLevel = true;
      // The event's orders lie past the advert level: a win's interstitial would wait for a close
      // that no one gives here.
      LevelFlowHooks::Shared().offerAdvertAfterWin = [](std::function<void()> show) { show(); };
      for (int i = 0; i < kChristmasLevels; ++i) playOrder(GameData::kChristmasOrderStart + i, i + 1);
    } else {
      for (int order = options.first; order < options.first + options.levels; ++order) playOrder(order, order + 1);
    }
    std::printf("%d of %d levels won, %d hung\n", won, played, hangs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "autoplay: %s\n", e.what());
    return 2;
  }
  return hangs > 0 ? 1 : 0;
}
