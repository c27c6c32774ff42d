/*
 * Builds a scene with one level laid out on the board and starts its opening scroll. Register
 * stores a builder under the scene's name, and Build does the work: component registration,
 * camera, services, board, bubbles, then the move.
 */
#include "board/BoardPreview.h"

#include <string>

#include "board/BoardComponents.h"
#include "board/BoardMovement.h"
#include "board/CameraAdjust.h"
#include "board/GameView.h"
#include "core/levels/LevelUtils.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace bubble {
namespace {
constexpr engine::Color kClearColor{0.05f, 0.08f, 0.10f, 1.f};
}  // namespace

void BoardPreview::Register(engine::World& world, int levelId) {
  world.RegisterScene(std::string(kName), [levelId](engine::World& w) { Build(w, levelId); });
}

GameView* BoardPreview::Build(engine::World& world, int levelId) {
  // Must precede the templates below, which name their components by the names registered here.
  BoardComponents::Register();

  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->SetBackgroundColor(kClearColor);
  cam->AddComponent<CameraAdjust>();

  engine::TemplateLoader::Instantiate(world, kServicesTemplate);
  engine::GameObject* root = engine::TemplateLoader::Instantiate(world, kBoardTemplate);
  auto* view = root->GetComponent<GameView>();
  if (!view) {
    engine::Log::Error("Board template ", kBoardTemplate, " carries no GameView");
    return nullptr;
  }

  const LevelModel playable = LevelUtils::LoadLevelOrRandom(levelId)->Instantiate();
  view->LayOutBubbles(playable);
  if (BoardMovement* board = view->board()) {
    // The board jumps to its start height first, because the scroll is measured from where it
    // stands. The bubbles are laid out before both, as the target depends on the lowest busy row.
    board->SetInitPosition(false, false);
    view->FixStagingColors(true);
    board->AdjustBoardPosition(kSetUpSpeed, true, false);
  }
  // lastBusyRow is an index, so an empty board's -1 reads as 0 rows.
  engine::Log::Info("Board preview of level ", levelId, ": ", view->lastBusyRow() + 1, " rows");
  return view;
}

}  // namespace bubble
