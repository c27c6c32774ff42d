// The launcher's queue, moves and swap: its look and slots, the per-level reset, the refill with
// its supply animation, the spending of moves, the swap and the win pose.

#include "launcher/Emitter.h"

#include <algorithm>
#include <string>

#include "board/Bubble.h"
#include "board/Factory.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/common/PlayAnalytics.h"
#include "core/resources/AudioManager.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "launcher/BuyNormalBubbleTip.h"
#include "launcher/EmitterAnimationEvent.h"
#include "launcher/EmitterType.h"
#include "launcher/TipLinePoint.h"

namespace bubble {
namespace {

// These names key the two timeouts: FinishAfter sets them, the end handlers and ResetParam cancel
// them, and they appear in the log when a timeout fires.
constexpr const char* kSupplyFinishCall = "Emitter.FinishSupply";
constexpr const char* kSwapFinishCall = "Emitter.FinishSwap";

const char* RoleName(EmitterRole role) {
  switch (role) {
    case EmitterRole::Hedgehog: return "Hedgehog";
    case EmitterRole::Dog: return "Dog";
    default: return "Fox";
  }
}

// The role the homeland puts on the launcher; a value outside the three roles is the Fox.
EmitterRole CheckedRole(EmitterRole role) {
  const int value = static_cast<int>(role);
  if (value < static_cast<int>(EmitterRole::Fox) || value > static_cast<int>(EmitterRole::Dog)) {
    engine::Log::Warning("Emitter: role ", value, " is no launcher character; the Fox sits on the launcher");
    return EmitterRole::Fox;
  }
  return role;
}

// A negative child searches the parent itself, otherwise the search starts at that child. A
// missing parent, child or object is logged and gives null, which the slot arrays may hold.
engine::GameObject* FindUnder(engine::GameObject* parent, int child, const char* name) {
  engine::GameObject* holder = parent ? (child < 0 ? parent : parent->GetChild(child)) : nullptr;
  engine::GameObject* found = holder ? holder->Find(name) : nullptr;
  if (!found) engine::Log::Error("Emitter: the look has no \"", name, "\"");
  return found;
}

engine::Animator* AnimatorOf(engine::GameObject* part) { return part ? part->GetComponent<engine::Animator>() : nullptr; }

void SetShown(Bubble* bubble, bool shown) {
  if (bubble) bubble->gameObject()->SetActive(shown);
}

void SetSortingOrder(Bubble* bubble, int order) {
  engine::GameObject* o = bubble->gameObject();
  auto* group = o->GetComponent<engine::SortingGroup>();
  if (!group) group = o->AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(order);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and the look

void Emitter::Awake() {
  newLook_ = GameData::Instance().newEmitter;
  LoadLook();

  for (const auto& [line, dots] : {std::pair{tipLine.get(), &tipLinePoints}, std::pair{guideLine.get(), &guideLinePoints}}) {
    if (!line) continue;
    for (TipLinePoint* dot : line->GetComponentsInChildren<TipLinePoint>(true)) dots->emplace_back(dot);
    line->SetActive(false);
  }
  HidePointInTipLine();
  if (engine::SpriteRenderer* range = bombRange.get()) range->gameObject()->SetActive(false);
  if (engine::Image* bar = roleSkillProgress.get()) {
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillAmount(0.f);
  }
  MakeBarSlides();
  if (engine::Animator* big = bigAnim.get())
    for (engine::AnimatorStateRef* state : {&bigHappy_, &bigTired_}) big->Find(*state);
  if (engine::Animator* bar = roleSkillAnim.get())
    for (engine::AnimatorStateRef* state : {&roleBarCharging_, &roleBarFull_}) bar->Find(*state);

  // The listeners hold a handle, so a click that arrives after the launcher is gone does nothing.
  engine::Handle<Emitter> self(this);
  for (std::size_t i = 0; i < swapBtns.size(); ++i) {
    engine::Button* button = swapBtns[i].get();
    if (!button) continue;
    button->gameObject()->SetActive(i == (newLook_ ? 1u : 0u));
    button->onClick().AddListener([self] {
      if (Emitter* e = self.get()) e->SwapBubble();
    });
  }
  FollowStockKeys();
}

void Emitter::OnDestroy() {
  CancelInvoke();
  ReturnUnfiredBooster();
}

void Emitter::LoadLook() {
  currentRole = CheckedRole(LevelFlowHooks::Shared().currentRole());
  chargeGuide = false;
  uniqueGuide = false;
  if (currentRole != EmitterRole::Fox) ArmRoleSkillHints();

  const std::string path = std::string(kLookDir) + RoleName(currentRole);
  engine::GameObject* instance = nullptr;
  try {
    // After a failure here the method returns without setting slots or animators. The launcher
    // copes with missing ones: BowPosition falls back to its own position, PlayPart ignores a null
    // animator and PushUpBubble parents new bubbles to the launcher.
    instance = engine::TemplateLoader::Instantiate(world(), path, gameObject());
  } catch (const std::exception& e) {
    engine::Log::Error("Emitter: the look ", path, " could not be made: ", e.what());
    return;
  }
  instance->SetSiblingIndex(1);
  EmitterType* type = instance->GetComponent<EmitterType>();
  if (!type) {
    engine::Log::Error("Emitter: the look ", path, " carries no EmitterType");
    return;
  }
  look = type;
  for (engine::GameObject* part : {type->small.get(), type->mini.get(), type->basket.get()})
    if (part) part->SetActive(false);
  if (engine::Image* icon = skillIcon.get(); icon && type->icon) {
    icon->SetSprite(type->icon);
    icon->SetNativeSize();
  }

  engine::Handle<Emitter> self(this);
  // Wraps a member function as a listener that first checks the launcher still lives, so an end
  // event from the look cannot reach a destroyed launcher.
  auto relay = [self](void (Emitter::*method)()) {
    return [self, method] {
      if (Emitter* e = self.get()) (e->*method)();
    };
  };
  engine::GameObject* second = nullptr;
  engine::GameObject* third = nullptr;
  engine::GameObject* fourth = nullptr;
  engine::GameObject* secondHandOver = nullptr;
  engine::GameObject* thirdHandOver = nullptr;
  if (newLook_) {
    engine::GameObject* mini = type->mini.get();
    engine::GameObject* basket = type->basket.get();
    if (mini) mini->SetActive(true);
    if (basket) basket->SetActive(true);
    miniAnim = AnimatorOf(mini);
    basketAnim = AnimatorOf(basket);
    basketAnimEvent = basket ? basket->GetComponent<EmitterAnimationEvent>() : nullptr;
    if (EmitterAnimationEvent* relayOn = basketAnimEvent.get())
      relayOn->OnBasketSupplyEnd().AddListener(relay(&Emitter::OnPushUpBubbleAnimEnd));
    second = FindUnder(mini, 1, "Mini_Ball");
    secondHandOver = FindUnder(mini, 1, "Mini_SwapParent");
    third = FindUnder(basket, 0, "Lanzi_Ball1");
    fourth = FindUnder(basket, 0, "Lanzi_Ball2");
    thirdHandOver = FindUnder(basket, 0, "Basket_SwapParent");
  } else {
    engine::GameObject* smallPart = type->small.get();
    if (smallPart) smallPart->SetActive(true);
    smallAnim = AnimatorOf(smallPart);
    smallAnimEvent = smallPart ? smallPart->GetComponent<EmitterAnimationEvent>() : nullptr;
    if (EmitterAnimationEvent* relayOn = smallAnimEvent.get())
      relayOn->OnSmallSupplyEnd().AddListener(relay(&Emitter::OnPushUpBubbleAnimEnd));
    second = FindUnder(smallPart, 0, "Small_Ball");
    third = FindUnder(smallPart, 0, "Small_Ball1");
    secondHandOver = FindUnder(smallPart, 0, "Small_SwapParent");
  }

  engine::GameObject* bigPart = type->big.get();
  bigAnim = AnimatorOf(bigPart);
  bigAnimEvent = bigPart ? bigPart->GetComponent<EmitterAnimationEvent>() : nullptr;
  if (EmitterAnimationEvent* relayOn = bigAnimEvent.get()) {
    relayOn->OnBigSwapBubbleEnd().AddListener(relay(&Emitter::OnSwapBubbleAnimEnd));
    relayOn->OnBigCancelAim().AddListener(relay(&Emitter::OnBigCancelAim));
  }
  // Slot n sits at index n - 1: the bow, then the second, third and fourth place. The classic look
  // leaves the fourth slot and the third hand-over null, so users of Slot and HandOver have to
  // accept null.
  bubbleParents = {FindUnder(bigPart, -1, "Big_Ball"), second, third, fourth};
  bubbleTempParents = {FindUnder(bigPart, -1, "Big_SwapParent"), secondHandOver, thirdHandOver};
}

engine::GameObject* Emitter::Slot(int number) const {
  if (number < 1 || number > static_cast<int>(bubbleParents.size())) return nullptr;
  return bubbleParents[static_cast<std::size_t>(number - 1)].get();
}

engine::GameObject* Emitter::HandOver(int number) const {
  if (number < 1 || number > static_cast<int>(bubbleTempParents.size())) return nullptr;
  return bubbleTempParents[static_cast<std::size_t>(number - 1)].get();
}

engine::Vec2 Emitter::BowPosition() const {
  const engine::GameObject* bow = Slot(kBowSlot);
  return bow ? bow->position() : gameObject()->position();
}

void Emitter::PlayPart(engine::Animator* part, std::string_view state) {
  if (part) part->PlayIfPresent(state);
}

[[gnu::hot]] void Emitter::PlayPart(engine::Animator* part, engine::AnimatorStateRef& state) {
  if (part) part->PlayIfPresent(state);
}

// A clip of 0.6 s at speed 1.5 lasts 0.4 s. A speed of 0 or less counts as 1, which avoids a
// division by zero or a negative time, and a missing state gives 0, so FinishAfter then waits for
// its grace time alone.
double Emitter::StateLength(engine::Animator* part, std::string_view state) const {
  const engine::AnimatorState* found = part && part->controller() ? part->controller()->FindState(state) : nullptr;
  if (!found) return 0.0;
  const float speed = found->speed > 0.f ? found->speed : 1.f;
  return found->clip->length / speed;
}

// An end event that never comes must not hold the round: the launcher ends the animation itself
// once its clip had time to play.
void Emitter::FinishAfter(const char* name, double seconds, void (Emitter::*finish)()) {
  // A timeout still pending under this name is dropped, so one set for an earlier animation cannot
  // end the new one too soon.
  CancelInvoke(name);
  engine::Handle<Emitter> self(this);
  Invoke(name, seconds + kAnimationEndGrace, [self, finish, name] {
    Emitter* e = self.get();
    if (!e) return;
    engine::Log::Warning("Emitter: the end event of ", name, " did not come; the launcher ends it");
    (e->*finish)();
  });
}

// ---------------------------------------------------------------------------------------------
// Per level

void Emitter::InitParam(int moves) {
  LoadBoosterStock();
  bombUseCount = beamUseCount = pinwheelUseCount = pierceUseCount = kiteUseCount = brushUseCount = 0;
  dropBubbleCount = 0;
  // Rounds up to one per ten moves: 25 moves give 34 / 10 = 3, 20 give 29 / 10 = 2, and no moves
  // give 0.
  skillBubbleCount = moves > 0 ? (moves + 9) / 10 : 0;
  UpdateBombEnergy(0, true);
  UpdateBeamEnergy(0, true);
  UpdateRoleSkillEnergy(0, true, false);
  StartGuide();
  currentLevelShootCount = 0;
  canSwitchSpecial = true;
  PlayPart(bigAnim.get(), bigHappy_);
  if (newLook_) PlayPart(miniAnim.get(), "Mini_idle");
  else PlayPart(smallAnim.get(), "Small_idle");
  // PlayWin switches the second slot off, so a new level has to turn it on again.
  if (engine::GameObject* second = Slot(kSecondSlot)) second->SetActive(true);
}

void Emitter::ResetParam() {
  _loadedBubbleCount = 0;
  for (const auto& entry : _bubbleList)
    if (Bubble* b = entry.get()) world().Destroy(b->gameObject());
  _bubbleList.clear();
  _isControlGained = false;
  // A shot still flying would land on the next level's board.
  if (Bubble* shot = shootingBubble.get(); shot && shot->gameObject()->parent() == gameObject())
    world().Destroy(shot->gameObject());
  // A shot whose parent is no longer the launcher is left alone; just the handle to it is dropped.
  shootingBubble.reset();
  // The old level's timeouts are cancelled and both flags cleared, so a late end event from that
  // level returns at once in its handler.
  CancelInvoke(kSupplyFinishCall);
  CancelInvoke(kSwapFinishCall);
  isPlayLauncherAnim = false;
  isSwapping = false;
  HideAimLine();
}

void Emitter::SetBubbleCount(int count) {
  // Clamped at 0, and the clamped value goes to the text and to the analytics, so a change of the
  // count that bypasses this method would leave both out of date.
  _bubbleCount = std::max(count, 0);
  if (engine::Text* text = _bubbleCountText.get()) text->SetText(std::to_string(_bubbleCount));
  PlayAnalytics::Shared().SetMovesLeft(_bubbleCount);
}

void Emitter::SetBubbleCountText(engine::Text* text) {
  _bubbleCountText = text;
  if (text) text->SetText(std::to_string(_bubbleCount));
}

// ---------------------------------------------------------------------------------------------
// The queue

Bubble* Emitter::firstBubble() const { return _bubbleList.empty() ? nullptr : _bubbleList[0].get(); }
Bubble* Emitter::secondBubble() const { return _bubbleList.size() < 2 ? nullptr : _bubbleList[1].get(); }
Bubble* Emitter::thirdBubble() const { return _bubbleList.size() < 3 ? nullptr : _bubbleList[2].get(); }

int Emitter::QueueCapacity() const { return newLook_ ? kNewQueueSize : kClassicQueueSize; }

// Returns null when no bubble could be made, after destroying a half-made object, so the caller
// must not count it as loaded. The wanted skillPower goes into CreateRandomBubbleModel; the power
// used for building and sorting is read back from the finished model.
Bubble* Emitter::MakeQueueBubble(const std::vector<BubbleModel::Color>& range, SuperPower skillPower) {
  Factory* factory = Factory::Instance();
  engine::GameObject* object = factory ? factory->CreateBubble() : nullptr;
  Bubble* bubble = object ? object->GetComponent<Bubble>() : nullptr;
  if (!bubble) {
    engine::Log::Error("Emitter: no bubble factory or template; the launcher stays empty");
    if (object) world().Destroy(object);
    return nullptr;
  }
  object->SetName("Bubble");
  GameView* view = gameView.get();
  const GameData& hub = GameData::Instance();
  const auto chance = [&hub](int type) { return MathHelper::CheckSkillLevel(type, hub.GetSkillBubbleGrade(type)); };
  // Zero counts for the case without a board view. The array is a named local because the span
  // refers to it without owning it.
  std::array<int, BubbleModel::kColorSlots> noCounts{};
  bubble->SetBubbleModel(BubbleModel::CreateRandomBubbleModel(
      skillBubbleCount, range, skillPower, view ? std::span<const int>(view->stagingColorCounts) : noCounts, chance));
  bubble->SetGameView(view);
  const SuperPower power = bubble->bubbleModel().superPower;
  bubble->Build(power);
  SetSortingOrder(bubble, power == SuperPower::BlackHole ? kBlackHoleSortingOrder : kQueueSortingOrder);
  return bubble;
}

// One call adds at most one bubble and then starts the supply animation for whatever is queued, so
// filling an empty queue takes several calls. The order matters: dead entries and the spent head
// must be gone before the free places are counted.
void Emitter::PushUpBubble(const std::vector<BubbleModel::Color>& currentColorRange, bool removeFirst,
                           bool decreaseColorRange, SuperPower skillPower, int parent) {
  // A bubble destroyed elsewhere (never shot) leaves the queue and no longer counts as loaded.
  const auto destroyed = std::remove_if(_bubbleList.begin(), _bubbleList.end(),
                                        [](const engine::Handle<Bubble>& entry) { return entry.expired(); });
  // Counted before the erase, which shortens the list: with 3 loaded and 2 entries dead, 1 stays
  // loaded. A head emptied by ClearFirstBubble was already taken off the count there.
  _loadedBubbleCount = std::max(_loadedBubbleCount - static_cast<int>(_bubbleList.end() - destroyed), 0);
  _bubbleList.erase(destroyed, _bubbleList.end());
  if (removeFirst && !_bubbleList.empty() && !_bubbleList.front()) _bubbleList.erase(_bubbleList.begin());
  // Only the head's entry may stand empty (a shot waiting for this refill).
  if (_bubbleList.size() > 1)
    _bubbleList.erase(std::remove_if(_bubbleList.begin() + 1, _bubbleList.end(),
                                     [](const engine::Handle<Bubble>& entry) { return !entry; }),
                      _bubbleList.end());

  const std::size_t roomBefore = static_cast<std::size_t>(QueueCapacity() - 1);
  // A bubble is made only for a move that has none yet, and only while a place is free. With 5
  // moves left and 2 loaded there are 3 still to cover; with 2 left and 2 loaded nothing is added,
  // and the queue shrinks along with the moves.
  if (_bubbleCount - _loadedBubbleCount >= 1 && _bubbleList.size() <= roomBefore) {
    if (Bubble* made = MakeQueueBubble(currentColorRange, skillPower)) {
      // Raised only once the bubble exists, so a failed attempt does not use up a move.
      ++_loadedBubbleCount;
      const auto& colors = made->bubbleModel().colors;
      if (decreaseColorRange && !colors.empty()) SetSecondBubbleColorRange(colors.front());
      // Without a slot from the caller the bubble enters at the back, the fourth slot in the new
      // look and the third in the classic one. A requested slot that the look does not have falls
      // back to the same place.
      engine::GameObject* slot = Slot(parent != kNoSlot ? parent : (newLook_ ? kFourthSlot : kThirdSlot));
      if (!slot) slot = Slot(newLook_ ? kFourthSlot : kThirdSlot);
      if (slot) {
        NormalizedBubble(made, slot);
      } else {
        made->gameObject()->SetParent(gameObject());
        made->gameObject()->SetLocalPosition({});
      }
      if (engine::CircleCollider2D* c = made->collider()) c->SetEnabled(false);
      _bubbleList.emplace_back(made);
      // Stays hidden until it is the head or the refill ends; the new look also shows the second
      // bubble early, below.
      SetShown(made, false);
    }
  }

  // The supply animation runs even when nothing was added, because the remaining bubbles still
  // move up a place. An empty queue starts no animation and leaves isPlayLauncherAnim alone.
  if (Bubble* head = firstBubble()) {
    SetLineColor(head->superPower());
    SetShown(head, true);
    double length = 0.0;
    if (newLook_) {
      PlayPart(miniAnim.get(), "Mini_pass");
      PlayPart(basketAnim.get(), "Basket_supply");
      length = StateLength(basketAnim.get(), "Basket_supply");
    } else {
      PlayPart(smallAnim.get(), "Small_supply");
      length = StateLength(smallAnim.get(), "Small_supply");
    }
    isPlayLauncherAnim = true;
    FinishAfter(kSupplyFinishCall, length, &Emitter::OnPushUpBubbleAnimEnd);
  }
  if (newLook_) SetShown(secondBubble(), true);
}

void Emitter::OnPushUpBubbleAnimEnd() {
  // The timeout may have ended the refill already; a late event then has nothing to do.
  if (!isPlayLauncherAnim) return;
  CancelInvoke(kSupplyFinishCall);
  // The head goes straight to the bow. The others wait under the hand-over objects while the parts
  // return to idle, and OnPushUpBubbleEnd puts them into their slots a frame later.
  if (Bubble* head = firstBubble()) NormalizedBubble(head, Slot(kBowSlot));
  if (Bubble* second = secondBubble()) NormalizedBubble(second, HandOver(2));
  if (Bubble* third = thirdBubble()) NormalizedBubble(third, HandOver(3));
  StartRoutine(OnPushUpBubbleEnd());
}

engine::Routine Emitter::OnPushUpBubbleEnd() {
  if (newLook_) {
    PlayPart(miniAnim.get(), "Mini_idle");
    PlayPart(basketAnim.get(), "Basket_idle");
  } else {
    PlayPart(smallAnim.get(), "Small_idle");
  }
  co_await engine::NextFrame();
  if (Bubble* second = secondBubble()) {
    NormalizedBubble(second, Slot(kSecondSlot));
    SetShown(second, true);
  }
  if (Bubble* third = thirdBubble()) {
    NormalizedBubble(third, Slot(kThirdSlot));
    SetShown(third, true);
  }
  // Cleared last, so that SwapBubble refuses until the bubbles are in their slots.
  isPlayLauncherAnim = false;
}

// A null parent keeps the current one and still resets position and scale, as happens where the
// look has no third hand-over object. The reset follows SetParent because both values are relative
// to the parent.
void Emitter::NormalizedBubble(Bubble* bubble, engine::GameObject* parent) {
  if (!bubble) return;
  engine::GameObject* o = bubble->gameObject();
  if (parent) o->SetParent(parent);
  o->SetLocalPosition({});
  o->SetLocalScale({1.f, 1.f});
}

// With colours A, B and C in range, passing B leaves A and C; with B alone in range the result is
// B again.
void Emitter::SetSecondBubbleColorRange(BubbleModel::Color color) {
  secondBubbleColorRange.clear();
  for (BubbleModel::Color c : colorRange)
    if (c != color) secondBubbleColorRange.push_back(c);
  // Without another colour the second bubble is drawn from the board's colours, never from any.
  if (secondBubbleColorRange.empty()) secondBubbleColorRange = colorRange;
}

// Lets go of the head without destroying it. Its empty entry stays in front, so the others keep
// their places until PushUpBubble removes it. With state set a move is spent: 10 left and 3 loaded
// become 9 and 2, so 7 stay uncovered. Without it they become 10 and 2, and the extra uncovered
// move lets a refill replace the bubble.
void Emitter::ClearFirstBubble(bool state) {
  if (!_bubbleList.empty()) _bubbleList.front().reset();
  if (state) {
    SetBubbleCount(_bubbleCount - 1);
    // Equality catches the one spend that reaches the limit, so the tip does not repeat while the
    // count keeps falling; the button has its own guard in ShowBuyButton.
    if (_bubbleCount == kMovesLeftOffer) {
      LevelFlowHooks::Shared().showDropTip(kMovesLeftTipType, 0);
      if (BuyNormalBubbleTip* tip = BuyNormalBubbleTip::Instance()) tip->ShowBuyButton();
    }
  }
  _loadedBubbleCount = std::max(_loadedBubbleCount - 1, 0);
}

bool Emitter::BubbleHasPropsSuperPower(const Bubble* bubble) {
  if (superPowers.empty())
    superPowers = {SuperPower::Bomb, SuperPower::Beam, SuperPower::Pinwheel, SuperPower::Pierce, SuperPower::Kite};
  return bubble && std::find(superPowers.begin(), superPowers.end(), bubble->superPower()) != superPowers.end();
}

// ---------------------------------------------------------------------------------------------
// Swap

void Emitter::SwapBubble() {
  Bubble* head = firstBubble();
  Bubble* second = secondBubble();
  if (!_isControlGained || !head || !second || BubbleHasPropsSuperPower(head)) return;
  // The swap waits for running animations, because their end handlers place bubbles by queue order
  // and would otherwise work on a reordered queue.
  if (engine::Tween::Count(second->gameObject()) > 0 || isSwapping || isPlayAnim || isPlayLauncherAnim) return;

  // Three bubbles turn in a ring, so A, B, C becomes B, C, A; two simply trade places. The list
  // changes at once, while the objects keep their parents until the end handler runs.
  const bool rotate = newLook_ && thirdBubble();
  if (rotate) std::rotate(_bubbleList.begin(), _bubbleList.begin() + 1, _bubbleList.begin() + 3);
  else std::swap(_bubbleList[0], _bubbleList[1]);

  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("change");
  // Read after the reorder, so the aim line takes the new head's power.
  SetLineColor(firstBubble()->superPower());
  std::string_view bigState = "Big_exchange_2";
  if (newLook_) {
    PlayPart(miniAnim.get(), "Mini_pass");
    bigState = rotate ? "Big_exchange_3_3" : "Big_exchange_3_2";
    if (rotate) PlayPart(basketAnim.get(), "Basket_exchange");
  } else {
    PlayPart(smallAnim.get(), "Small_exchange");
  }
  PlayPart(bigAnim.get(), bigState);
  isSwapping = true;
  FinishAfter(kSwapFinishCall, StateLength(bigAnim.get(), bigState), &Emitter::OnSwapBubbleAnimEnd);
}

void Emitter::OnSwapBubbleAnimEnd() {
  // Either the animation event or the timeout gets here first; once the swap is over, the other
  // finds the flag cleared.
  if (!isSwapping) return;
  CancelInvoke(kSwapFinishCall);
  NormalizedBubble(firstBubble(), HandOver(1));
  NormalizedBubble(secondBubble(), HandOver(2));
  NormalizedBubble(thirdBubble(), HandOver(3));
  StartRoutine(OnSwapBubbleEnd());
}

engine::Routine Emitter::OnSwapBubbleEnd() {
  PlayPart(bigAnim.get(), "Big_idle");
  if (newLook_) {
    PlayPart(miniAnim.get(), "Mini_idle");
    if (thirdBubble()) PlayPart(basketAnim.get(), "Basket_idle");
  } else {
    PlayPart(smallAnim.get(), "Small_idle");
  }
  // The bubbles stay under the hand-over objects for this frame. The isSwapping flag stays set
  // across it, which keeps SwapBubble from reordering the queue before the slots are filled.
  co_await engine::NextFrame();
  NormalizedBubble(firstBubble(), Slot(kBowSlot));
  NormalizedBubble(secondBubble(), Slot(kSecondSlot));
  NormalizedBubble(thirdBubble(), Slot(kThirdSlot));
  isSwapping = false;
}

// ---------------------------------------------------------------------------------------------
// Scale, fire bubble, win

void Emitter::SetBubbleScale() {
  // Size follows the place in the queue, not the bubble, so this has to run again after the order
  // changes for the sizes to match.
  for (std::size_t i = 0; i < _bubbleList.size(); ++i)
    if (Bubble* b = _bubbleList[i].get()) b->SetRenderScale(i == 0 ? big : small);
}

void Emitter::SetFireBubbleStartPos(Bubble* bubble, engine::GameObject* parent) {
  if (!bubble) return;
  engine::GameObject* o = bubble->gameObject();
  // The bow's world position is applied after the change of parent, so the new parent's own
  // position does not shift the shot.
  const engine::Vec2 bow = BowPosition();
  o->SetParent(parent);
  o->SetPosition(bow);
  SetSortingOrder(bubble, kFireBubbleSortingOrder);
}

void Emitter::PlayWin() {
  // The slot object is switched off rather than the bubble, so the queue itself is unchanged.
  if (engine::GameObject* second = Slot(kSecondSlot)) second->SetActive(false);
  PlayPart(bigAnim.get(), "Big_cheer");
  if (newLook_) PlayPart(miniAnim.get(), "Mini_cheer");
  else PlayPart(smallAnim.get(), "Small_cheer");
}

}  // namespace bubble
