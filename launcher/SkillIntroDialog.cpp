/*
 * Shows the picture of the skill in currentUnlockType after a short delay, with its texts and
 * particle order set beforehand. The children of bubbleImage are the pictures, indexed by skill
 * type. ShowBubbleImageDelay chooses currentImage first, since the particles and the timer both
 * work on it.
 */
#include "launcher/SkillIntroDialog.h"

#include "core/common/GameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

bool SkillIntroDialog::IsSkillType(int type) { return type >= 0 && type < GameData::kSkillBubbleCount; }

void SkillIntroDialog::OnShow() {
  Dialog::OnShow();
  engine::Log::Info("OnShow");
  ShowBubbleImageDelay(GameData::Instance().currentUnlockType, kPictureDelay);
}

void SkillIntroDialog::OnClick(engine::GameObject* go) {
  // A press outside the clickable time is dropped before the base handler sees it.
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "btn_close" || name == "btn_ok") Dismiss();
}

void SkillIntroDialog::ShowBubbleImageDelay(int type, float delay) {
  currentImage = nullptr;
  if (engine::GameObject* pictures = bubbleImage.get()) {
    for (int i = 0; i < pictures->childCount(); ++i) {
      engine::GameObject* child = pictures->GetChild(i);
      // For type 1, child 1 is kept and the others are hidden. A type without a child hides them
      // all and leaves currentImage null.
      if (i == type) currentImage = child;
      else child->SetActive(false);
    }
  }
  if (!currentImage) engine::Log::Warning("SkillIntroDialog: no picture for skill ", type);
  // Collected before ChangeParticlesOrder, which works on this collection.
  particles_.Collect(currentImage.get());
  engine::Log::Info("sortingOrder ", sortingOrder);
  ChangeParticlesOrder(sortingOrder);
  ShowTexts(type);
  if (engine::GameObject* picture = currentImage.get()) picture->SetActive(false);
  Invoke("ShowBubbleImage", delay, [this] { ShowBubbleImage(); });
}

void SkillIntroDialog::ChangeParticlesOrder(int order) {
  engine::Log::Info("particles ", particles_.count());
  particles_.ApplyOrder(order);
}

void SkillIntroDialog::ShowBubbleImage() {
  if (engine::GameObject* picture = currentImage.get()) picture->SetActive(true);
}

}  // namespace bubble
