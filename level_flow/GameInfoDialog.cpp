#include "level_flow/GameInfoDialog.h"

#include "board/LevelFlowHooks.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "level_flow/HardLevelTag.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/layers/UiSound.h"

namespace bubble {

void GameInfoDialog::OnShow() {
  LayerMain::OnShow();
  UiSound::Play("difficulty");
  InitContent();
  if (engine::GameObject* panel = body.get()) panel->SetActive(true);
  infoShowFinished = false;
  mShowing = true;
  if (mCloser.IsRunning()) StopRoutine(mCloser);
  mCloser = StartRoutine(CloseLater());
}

void GameInfoDialog::InitContent() {
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  bool santa = false;
  if (LevelFlowHooks::Shared().isChristmasLevel(order)) {
    const bool* special = ChristmasLevelData::Instance().specialLevel.find(order);
    santa = special && *special;
  }
  const bool animals = !santa && PrefsHelper::Instance().IsAnimalLevel(order);
  if (engine::Image* picture = image.get()) {
    picture->SetSprite(sprites[animals ? kAnimalsGoal : kBubblesGoal]);
    picture->SetNativeSize();
  }
  TextLocalizer::Apply(target.get(), santa      ? LanguageKey::CHRISTMAS_LEVEL_SANTATARGET
                                     : animals ? LanguageKey::GAME_ANIMAL_TARGET
                                               : LanguageKey::GAMEINFO_TARGET);
  HardLevelTag::Show(order, hardTag.get(), passRateText.get(), hardText.get());
}

void GameInfoDialog::OnHide() {
  Dialog::OnHide();
  if (engine::GameObject* panel = body.get()) {
    panel->SetActive(false);
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.f, 0.f});
  }
  // The close routine ends by itself once the banner is hidden.
  infoShowFinished = true;
  mShowing = false;
}

// Gone with its scene while showing: nothing is showing any more.
void GameInfoDialog::OnDestroy() {
  if (mShowing) infoShowFinished = true;
  mShowing = false;
}

GameInfoDialog::~GameInfoDialog() {
  if (mShowing) infoShowFinished = true;
}

engine::Routine GameInfoDialog::CloseLater() {
  co_await engine::WaitForSeconds(kShowSeconds);
  // Closes this layer wherever it stands on the stack, never the top one in its place; the
  // stack takes no close while a layer animates, so the close is asked again the next frame.
  while (IsVisible()) {
    LayerManager* stack = m_GameMain.get();
    if (!stack) break;
    if (stack->CloseLayer(*this, true)) co_return;
    if (!stack->IsBusy()) {
      // Shown but not on the stack: nothing will ever hide it, so it stops counting as shown.
      infoShowFinished = true;
      mShowing = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace bubble
