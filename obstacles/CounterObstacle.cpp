/*
 * Counts rounds down on a bubble and turns it into a diamond at zero. InitParam sets the number,
 * InitState opens the count once a board scroll ends with the bubble in view, and CounterMinus
 * lowers it at later round ends. With an animated part the new digit and the diamond wait for the
 * relay's callbacks; otherwise CounterMinus calls both steps itself. Both read totalNum, so it is
 * lowered before either runs.
 */
#include "obstacles/CounterObstacle.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

void CounterObstacle::Start() {
  EventDispatcher::AddEventListener(EventDef::EVENT_SET_BOARD_END, this, &CounterObstacle::InitState);
  EventDispatcher::AddEventListener(EventDef::EVENT_ROUND_END, this, &CounterObstacle::CounterMinus);
  if (AnimationEvent* relay = animationEvent.get()) {
    relay->OnEventTriggerHandler.Join([this] { SetNumText(); });
    relay->OnEventTriggerHandler1.Join([this] { OnNumZero(); });
  }
}

bool CounterObstacle::Shielding(Bubble* /*source*/) { return false; }

bool CounterObstacle::EarlyTakeHit(Bubble* /*source*/) {
  SelfDestroy();
  return true;
}

void CounterObstacle::InitParam(int counterNum) {
  counterStart = false;
  const int last = static_cast<int>(nums.size()) - 1;
  // With ten digits last is 9, so 12 counts down from 9 and -1 becomes 0. An empty nums gives last
  // = -1 and leaves the number unclamped.
  if (last >= 0 && (counterNum < 0 || counterNum > last)) {
    engine::Log::Error("CounterObstacle: counter number ", counterNum, " has no digit (0..", last, "); ",
                       std::clamp(counterNum, 0, last), " is shown");
    counterNum = std::clamp(counterNum, 0, last);
  }
  totalNum = counterNum;
  SetNumText();
}

void CounterObstacle::InitState() {
  if (counterStart) return;
  const Bubble* b = bubble.get();
  const GameView* view = gameView();
  counterStart = b && view && view->IsBubbleInViewportNew(b);
}

void CounterObstacle::CounterMinus() {
  if (!counterStart || diamondMade_ || IsDestroying()) return;
  --totalNum;
  const bool zero = totalNum <= 0;
  engine::Animator* anim = animator.get();
  if (anim && animationEvent) {
    // From 2, the first counted round end plays the step animation and the second the zero
    // animation.
    anim->Play(zero ? kZeroAnim : kStepAnim);
    return;
  }
  // No animated part to call back: the number and the diamond come at once.
  SetNumText();
  if (zero) OnNumZero();
}

void CounterObstacle::SetNumText() {
  for (std::size_t i = 0; i < nums.size(); ++i) SetShown(nums[i], static_cast<int>(i) == totalNum);
}

void CounterObstacle::OnNumZero() {
  // The trigger counts only at zero, and diamondMade_ keeps a second one from changing the bubble
  // again.
  if (diamondMade_ || totalNum > 0) return;
  Bubble* b = bubble.get();
  if (!b || b->gameObject()->IsDestroying()) return;
  diamondMade_ = true;
  b->ChangeToDiamond();  // destroys this obstacle's object at the end of the frame
}

void CounterObstacle::Read(CounterObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  // The list order sets the digits: the first path is shown for 0, the second for 1.
  if (auto it = f.find("nums"); it != f.end() && it->is_array())
    for (const auto& path : *it)
      if (path.is_string()) o.nums.emplace_back(ctx.Find(path.get<std::string>()));
  if (engine::GameObject* anim = TemplateObject(f, "animator", ctx)) {
    o.animator = anim->GetComponent<engine::Animator>();
    o.animationEvent = anim->GetComponent<AnimationEvent>();
  }
}

void CounterObstacle::InitFromBubble(Bubble& owner) { InitParam(owner.bubbleModel().counterNum); }

}  // namespace bubble
