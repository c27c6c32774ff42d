// The win screen's five-level progress strip: the group of five map orders that holds the level
// just won, each point marking a hard level, a coin treasure or a cash reward, with the avatar on
// the newest unlocked order; the avatar walks on when the win unlocked the next order, and the
// next group's strip slides in after the last level of a group.

#include <algorithm>
#include <array>
#include <string>

#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "level_flow/CompleteWindow.h"
#include "services/sdk/WagmoorHelper.h"

namespace bubble {
namespace {

constexpr int kGroupSize = 5;
/// The fill that reaches the avatar at point p (1..5) is (p - 1) * kFillStep + kFillStart.
constexpr float kFillStep = 0.23f;
constexpr float kFillStart = 0.08f;
constexpr double kSlideSeconds = 1.0;
constexpr double kFillSeconds = 0.5;
constexpr double kWalkSeconds = 1.0;
// Children of a point's "Point" object.
constexpr int kHardMark = 0;
constexpr int kTreasureMark = 1;
constexpr int kTreasureGold = 2;
/// The avatar stands among a point's marks at this sibling index.
constexpr int kCharacterSibling = 1;
constexpr const char* kGoldMark = "Gold";
constexpr const char* kCashMark = "WagmoorMoney";

float FillFor(int order) { return static_cast<float>(order % kGroupSize) * kFillStep + kFillStart; }

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The "Point" object of point 1..5 of a strip (the strip's child 0 is its fill).
engine::GameObject* PointMarks(engine::GameObject* strip, int point) {
  engine::GameObject* holder = strip ? strip->GetChild(point) : nullptr;
  return holder ? holder->GetChild(0) : nullptr;
}

void Fill(engine::Image* bar, float amount) {
  if (!bar) return;
  bar->SetType(engine::Image::Type::Filled);
  bar->SetFillAmount(amount);
}

}  // namespace

bool CompleteWindow::CheckTreasure(int level) {
  const GameData& data = GameData::Instance();
  if (data.challengeLevel) return (level + 1) % kGroupSize == 0;
  const auto gold = data.levelGold.find(level + 1);
  return gold != data.levelGold.end() && gold->second > 0;
}

void CompleteWindow::SetProgress() {
  engine::GameObject* first = progress1.get();
  engine::GameObject* second = progress2.get();
  if (first) first->SetLocalPosition(oriPos[0]);
  if (second) second->SetLocalPosition(oriPos[1]);
  characterIndex = levelOrder % kGroupSize;
  const int firstOrder = levelOrder - characterIndex;
  needShowCharacter = firstOrder + kGroupSize - 1 >= maxUnlockLevel;
  if (engine::GameObject* avatar = character.get()) avatar->SetParent(characterContainer.get());
  for (int i = 0; i < kGroupSize; ++i) SetPointImg(first, i + 1, firstOrder + i);

  // At the last level of a map there is no next group: the first strip stays where it is.
  needChangeProgress = characterIndex == kGroupSize - 1 && !endOfLevel;
  if (needChangeProgress) {
    for (int i = 0; i < kGroupSize; ++i) SetPointImg(second, i + 1, firstOrder + kGroupSize + i);
    endProgress = progress2;
    endProgressBar = progressBar2;
  } else {
    endProgress = progress1;
    endProgressBar = progressBar1;
  }
  Show(second, needChangeProgress);
  Show(first, true);
  SetCharacterPos(needShowCharacter);
  Show(treasureEffect.get(), false);
}

void CompleteWindow::SetCharacterPos(bool show) {
  engine::GameObject* avatar = character.get();
  Show(avatar, show);
  if (show && avatar) {
    if (engine::GameObject* marks = PointMarks(progress1.get(), maxUnlockLevel % kGroupSize + 1)) {
      avatar->SetParent(marks, kCharacterSibling);
      avatar->SetLocalPosition({0.f, 0.f});
    }
  }
  Fill(progressBar1.get(), show ? FillFor(maxUnlockLevel) : 1.f);
  Fill(progressBar2.get(), 0.f);
}

void CompleteWindow::SetPointImg(engine::GameObject* strip, int point, int level) {
  engine::GameObject* holder = strip ? strip->GetChild(point) : nullptr;
  engine::GameObject* marks = PointMarks(strip, point);
  if (!marks) return;
  if (engine::GameObject* number = holder->Find("Number"))
    if (auto* label = number->GetComponent<engine::Text>()) label->SetText(std::to_string(level + 1));
  engine::GameObject* cash = marks->Find(kCashMark);
  Show(cash, false);
  bool cashLevel = false, cashTaken = false;
  if (level == levelOrder) {
    cashLevel = IsThisLevelTamblinRewardLevel;
    cashTaken = DidThisLevelGetTamblinReward;
  } else {
    cashLevel = WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(level);
    cashTaken =
        Prefs::Instance().GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, level + 1));
  }
  if (cashLevel) {
    Show(marks->GetChild(kHardMark), false);
    Show(marks->GetChild(kTreasureMark), false);
    Show(marks->Find(kGoldMark), false);
    Show(cash, !cashTaken && level != 0);
    return;
  }
  if (CheckTreasure(level)) {
    Show(marks->GetChild(kHardMark), false);
    Show(marks->GetChild(kTreasureMark), true);
    Show(marks->GetChild(kTreasureGold), true);
    return;
  }
  const GameData& data = GameData::Instance();
  Show(marks->GetChild(kHardMark), data.IsLevelHard(data.OrderToLevel(level + 1)));
  Show(marks->GetChild(kTreasureMark), false);
  Show(marks->GetChild(kTreasureGold), false);
}

void CompleteWindow::MoveCharacter() {
  if (!needShowCharacter) return;
  Show(treasureEffect.get(), false);
  // At the end of a map the avatar stays on its last order, whatever lies unlocked beyond it.
  const int newest = std::min(PrefsHelper::Instance().GetMaxUnlockedLevelId(), GetLevelsCount() - 1);
  engine::GameObject* first = progress1.get();
  engine::GameObject* second = progress2.get();
  if (needChangeProgress && first && second) {
    // Both targets are read before either strip moves: the next group takes the first strip's
    // place, and the first strip leaves by as far to the other side.
    const engine::Vec2 home = first->position();
    const engine::Vec2 next = second->position();
    engine::Tween::MoveTo(second, home, kSlideSeconds);
    engine::Tween::MoveTo(first, home - (next - home), kSlideSeconds);
  }
  if (engine::Image* bar = endProgressBar.get()) {
    engine::Handle<CompleteWindow> self(this);
    engine::Tween::Value(bar->gameObject(), bar->fillAmount(), FillFor(newest), kFillSeconds, [self](float value) {
      if (CompleteWindow* window = self.get()) window->OnCharacterMove(value);
    });
  }
  engine::GameObject* avatar = character.get();
  engine::GameObject* marks = PointMarks(endProgress.get(), newest % kGroupSize + 1);
  if (avatar && marks) {
    const engine::Vec2 from = avatar->position();
    avatar->SetParent(marks, kCharacterSibling);
    avatar->SetPosition(from);
    engine::Tween::MoveTo(avatar, {0.f, 0.f}, kWalkSeconds, engine::Space::Local);
  }
}

void CompleteWindow::OnCharacterMove(float value) {
  if (engine::Image* bar = endProgressBar.get()) bar->SetFillAmount(value);
}

void CompleteWindow::OnNewRecordEffectEnd() { Show(treasureEffect.get(), false); }

}  // namespace bubble
