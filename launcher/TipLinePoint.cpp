/*
 * Draws one dot of a dotted line. ChangeLineColor writes the static look, and Show reads it for
 * aim-line dots only, so a changed look reaches a dot at its next Show.
 */
#include "launcher/TipLinePoint.h"

#include "board/GameView.h"
#include "core/common/ColorHelper.h"
#include "core/levels/BubbleModel.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "launcher/Emitter.h"
#include "launcher/TipLineColor.h"

namespace bubble {

void TipLinePoint::Show(int index, engine::Vec2 position, bool isBeam, bool isTrueLine) {
  engine::GameObject* self = gameObject();
  if (!sortGroup) {
    engine::SortingGroup* group = self->GetComponent<engine::SortingGroup>();
    sortGroup = group ? group : self->AddComponent<engine::SortingGroup>();
  }
  if (engine::SpriteRenderer* ring = circle.get()) {
    if (isTrueLine) {
      ring->gameObject()->SetActive(dotVisible);
      ring->SetColor(lineColor);
    } else {
      ring->gameObject()->SetActive(true);
      ring->SetColor(kGuideRingColor);
    }
  }
  // Guide dots bypass the shared look, so a plain head bubble's colour does not alter them.
  if (engine::SpriteRenderer* picture = point.get())
    picture->SetSprite(isTrueLine ? lineSprite : TipLineColor::Instance().GetSkillBubbleImage());
  self->SetPosition(position);
  int order = GameView::TIPPOINT_SORTING_ORDER + (isBeam ? Emitter::kBeamDotRaise : 0);
  // Index 0 replaces the whole sum, so the first dot of a beam is not raised either.
  if (index == 0) order = Emitter::kFirstDotSortingOrder;
  sortGroup->SetSortingOrder(order);
  self->SetActive(true);
}

void TipLinePoint::Hide() { gameObject()->SetActive(false); }

bool TipLinePoint::shown() const { return gameObject()->activeInHierarchy(); }

void TipLinePoint::ChangeLineColor(SuperPower power, const BubbleModel& model) {
  if (power != SuperPower::None) {
    dotVisible = true;
    lineColor = ColorHelper::GetSuperPowerColor(power);
    lineSprite = TipLineColor::Instance().GetSkillBubbleImage();
    return;
  }
  // lineColor keeps the last power's colour here, which does not show because Show hides the aim
  // line's rings while dotVisible is false.
  dotVisible = false;
  // A model without colours passes Random, which has no case in GetNormalBubbleImage and so gets
  // picture 0.
  lineSprite = TipLineColor::Instance().GetNormalBubbleImage(model.colors.empty() ? BubbleModel::Color::Random
                                                                                  : model.colors.front());
}

}  // namespace bubble
