#include "core/resources/LoadScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/common/Globe.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace bubble {
namespace {
constexpr float kReadyProgress = 0.9f;  // a background load that is ready to take over
constexpr int kFull = 100;
}  // namespace

void LoadScene::Start() { StartRoutine(Loading()); }

void LoadScene::SetProgress(int value) {
  value = std::clamp(value, 0, kFull);
  if (engine::Image* bar = progress.get()) bar->SetFillAmount(static_cast<float>(value) / kFull);
  if (engine::Text* text = loadingText.get()) text->SetText(std::to_string(value) + "%");
}

engine::Routine LoadScene::Loading() {
  std::shared_ptr<engine::SceneLoad> load = world().LoadSceneAsync(Globe::nextSceneName);
  if (!load) co_return;  // an unknown scene: logged by the world; the view stays
  load->allowSceneActivation = false;
  mShown = 0;
  SetProgress(mShown);
  while (load->progress() < kReadyProgress) {
    const int target = static_cast<int>(load->progress() * kFull);
    // Caught up with a load that has not moved: look again next frame rather than at once.
    if (mShown >= target) co_await engine::NextFrame();
    while (mShown < target) {
      ++mShown;
      engine::Log::Info("load progress ", mShown);
      SetProgress(mShown);
      co_await engine::WaitForEndOfFrame();
    }
  }
  while (mShown < kFull) {
    ++mShown;
    SetProgress(mShown);
    co_await engine::WaitForEndOfFrame();
  }
  load->allowSceneActivation = true;
}

}  // namespace bubble
