#pragma once
// A board with its top border at y = 8, the launcher at (0, -7), a top bar, an in-memory
// settings store and the sound manager on the null audio backend: shots can be made, fired or
// landed by hand, and the sounds they play are read back by clip name.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/BubbleMovement.h"
#include "board/Factory.h"
#include "board/GameScoreManager.h"
#include "board/GameViewHelper.h"
#include "core/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/CircleCollider2D.h"
#include "engine/Image.h"
#include "engine/NullAudioBackend.h"
#include "engine/RectTransform.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "tests/board/BoardFixture.h"

namespace bubble::test {

class FlightFixture : public BoardFixture {
 protected:
  static constexpr float kTop = 8.f;                    // world y of the top border
  static constexpr engine::Vec2 kLauncher{0.f, -7.f};   // where shots start
  static constexpr float kWallX = 5.3935f;              // the side walls' |x|

  FlightFixture() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    audio = &engine::AudioBackend::UseNull();
    engine::GameObject* sound = world.CreateObject("AudioManager");
    sound->AddComponent<engine::AudioSource>();
    sound->AddComponent<engine::AudioSource>();
    sound->AddComponent<AudioManager>();
    view->boardObject()->SetPosition({-kWallX, kTop});
    score = MakeTopBar();
    score->FixStarPos(std::vector<int>{100, 200, 500}, 0);
    BubbleMovement::bossLevel = false;
  }
  ~FlightFixture() override {
    engine::AudioBackend::Shutdown();
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  /// A top bar with a score bar, three star markers (each with its lit star), a score text and
  /// a boss bar, woken with its fields in place.
  GameScoreManager* MakeTopBar() {
    engine::GameObject* bar = world.CreateObject("TopBar");
    bar->SetActive(false);
    auto* manager = bar->AddComponent<GameScoreManager>();
    auto child = [this](engine::GameObject* parent, const char* name) {
      engine::GameObject* o = world.CreateObject(name);
      o->SetParent(parent);
      o->AddComponent<engine::RectTransform>();
      return o;
    };
    engine::GameObject* scoreParent = child(bar, "ScoreParent");
    manager->scoreBar = child(scoreParent, "ScoreBar")->AddComponent<engine::Image>();
    for (int i = 0; i < GameScoreManager::kStars; ++i) {
      engine::GameObject* marker = child(scoreParent, "Star");
      child(marker, "Lit")->SetActive(false);
      manager->stars[static_cast<std::size_t>(i)] = marker->GetComponent<engine::RectTransform>();
    }
    engine::GameObject* bossParent = child(bar, "BossParent");
    engine::GameObject* bossBar = child(bossParent, "BossBar");
    manager->bossHPBar = bossBar->AddComponent<engine::Image>();
    engine::GameObject* bossMarkers = child(bossBar, "Markers");
    for (int k = 0; k < 3; ++k) child(bossMarkers, "Marker");
    manager->scoreText = child(bar, "ScoreText")->AddComponent<engine::Text>();
    engine::GameObject* panel = child(bar, "ScorpionPanel");
    manager->scorpionCountText = child(panel, "Count")->AddComponent<engine::Text>();
    engine::GameObject* items = child(bar, "Items");
    child(items, "Score");
    child(items, "Moves");
    manager->itemParent = items;
    manager->normalTrans = child(bar, "Normal");
    manager->collectTrans = child(bar, "Collect");
    manager->hammerImg = child(bar, "Hammer")->AddComponent<engine::Image>();
    bar->SetActive(true);
    return manager;
  }

  /// A bubble ready to shoot at `at`: built, on the board, its collider off as in the launcher.
  Bubble* MakeShot(std::vector<Color> colors, engine::Vec2 at = kLauncher, SuperPower power = SuperPower::None) {
    engine::GameObject* o = Factory::Instance()->CreateBubble();
    auto* b = o->GetComponent<Bubble>();
    b->SetBubbleModel(Model(std::move(colors)));
    b->SetGameView(view);
    b->Build(power);
    o->SetPosition(at);
    b->collider()->SetEnabled(false);
    // Recorded, then scored as the launcher scores every shot.
    b->onBubbleHit = [this](int count, SuperPower power) {
      hitReports.push_back(count);
      view->emitter()->AddBeamBubbleCount(count, power);
    };
    return b;
  }
  static BubbleMovement* Movement(Bubble* b) { return b->gameObject()->GetComponent<BubbleMovement>(); }

  /// Lands a shot in a cell as the flight would hand it over at that place.
  Bubble* LandAt(int row, int col, std::vector<Color> colors) {
    Bubble* shot = MakeShot(std::move(colors), view->GetCellCenterWorldPosition(row, col));
    shot->BubbleStopped(MoveParam{{0.f, 1.f}, true});
    return shot;
  }

  /// Steps until the board's stop flag rises; the frames stepped, or -1 after `limit`.
  int FramesUntilStop(int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      world.Step(kFrame);
      if (view->stopFlag) return i;
    }
    return -1;
  }

  int Plays(const std::string& clip) const {
    const auto played = audio->PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), "Audios/" + clip));
  }

  static bool Gone(const engine::Handle<Bubble>& b) { return !b || b->gameObject()->IsDestroying(); }

  engine::NullAudioBackend* audio = nullptr;
  GameScoreManager* score = nullptr;
  std::vector<int> hitReports;
};

}  // namespace bubble::test
