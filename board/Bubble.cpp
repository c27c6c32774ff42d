/*
 * Carries one bubble through its life: it builds its picture and obstacles from its model or super
 * power, recolours it, takes hits and removes it from the board. Changes to the model's colours,
 * the obstacle list or the coin, hammer and scorpion flags end in RefreshCell, which keeps the
 * board table's summary in step. A hit goes through TakeHit to SelfBlastAsVictim, while a shot
 * goes through SelfBlastAsShot and waits for effectEnd. Both ways, and BlastWithoutHit, meet in
 * DestroySelf, which runs its work once per bubble.
 */
#include "board/Bubble.h"

#include <algorithm>
#include <set>

#include "board/BoardCells.h"
#include "board/ColorBubble.h"
#include "board/DestroyDelay.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "board/RippleEffector.h"
#include "core/resources/AudioManager.h"
#include "engine/Animator.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody2D.h"
#include "engine/SortingGroup.h"
#include "engine/TemplateLoader.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/BubbleRender.h"

namespace bubble {
namespace {

constexpr const char* kDuplicateLog = "重复";
constexpr const char* kObstacleSuffix = "Obstacle";

// Effects are made at the bubble's world position as scene roots: they stay where the bubble
// burst while the board scrolls on. A missing template is reported once per path.
engine::GameObject* SpawnEffect(engine::World& world, std::string_view path, engine::Vec2 position,
                                std::optional<int> sortingOrder) {
  static std::set<std::string, std::less<>> reported;
  if (!engine::TemplateLoader::Exists(path)) {
    if (reported.insert(std::string(path)).second) engine::Log::Warning("Missing effect template ", path);
    return nullptr;
  }
  engine::GameObject* effect = engine::TemplateLoader::Instantiate(world, path);
  effect->SetPosition(position);
  // Without an order the effect keeps whatever sorting its template has.
  if (sortingOrder) {
    auto* group = effect->GetComponent<engine::SortingGroup>();
    if (!group) group = effect->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(*sortingOrder);
  }
  if (!effect->GetComponent<DestroyDelay>()) effect->AddComponent<DestroyDelay>();
  return effect;
}


std::string EffectPath(std::string_view name) { return std::string(Bubble::effectDir) + std::string(name); }

}  // namespace

GameView* Bubble::gameView() const { return gameView_.get(); }

void Bubble::SetGameView(GameView* view) { gameView_ = view; }

engine::GameObject* Bubble::renderObject() const { return renderObject_.get(); }

engine::GameObject* Bubble::effect() const { return effect_.get(); }

bool Bubble::HasRenderObject() const { return renderObject_.get() != nullptr; }

// A cell that still holds the bubble reads empty from now on, as its handle would.
Bubble::~Bubble() {
  BoardCells::Forget(*this);
  // The collider was given the address of collider_, a member of this bubble, so it must let go of
  // it before that memory is released.
  if (collider_) collider_->LetGo(&collider_);
}

void Bubble::Awake() {
  if (engine::CircleCollider2D* c = gameObject()->GetComponent<engine::CircleCollider2D>()) c->Hold(&collider_);
}

// Replaces the data and the cell summary only. The picture and the obstacles are made from the
// model by Build and do not follow a later change here.
void Bubble::SetBubbleModel(BubbleModel model) {
  bubbleModel_ = std::move(model);
  RefreshCell();
}

// The model half of ChangeColors(): the picture keeps showing the old colours until ShowColors
// runs.
void Bubble::AdvanceModelColors() {
  bubbleModel_.ChangeColors();
  RefreshCell();
}

void Bubble::SetCoinFlag(bool on) {
  coinFlag_ = on;
  RefreshCell();
}

void Bubble::SetHammerFlag(bool on) {
  hammerFlag_ = on;
  RefreshCell();
}

void Bubble::SetScorpionFlag(bool on) {
  scorpionFlag_ = on;
  RefreshCell();
}

void Bubble::RefreshCell() { BoardCells::Refresh(*this); }

// An empty path means the power has no effect object, and CreateEffect then makes nothing.
std::string_view Bubble::PowerEffectPath(SuperPower power) {
  switch (power) {
    case SuperPower::Bomb: return "Bubbles/Bomb";
    case SuperPower::Beam: return "Bubbles/LaserStand";
    case SuperPower::BlackHole: return "Bubbles/BlackHole";
    case SuperPower::Lightning: return "Bubbles/Lightning";
    case SuperPower::Pinwheel: return "Bubbles/Pinwheel";
    case SuperPower::Pierce: return "Bubbles/Pierce";
    case SuperPower::Kite: return "Bubbles/Kite";
    case SuperPower::None:
    case SuperPower::Fire: return {};
  }
  return {};
}

engine::GameObject* Bubble::Spawn(std::string_view path, engine::Vec2 localPosition) {
  engine::GameObject* o = engine::TemplateLoader::Instantiate(world(), path, gameObject());
  o->SetLocalPosition(localPosition);
  o->SetZ(0.f);
  return o;
}

// Meant for a fresh bubble, as nothing made earlier is removed. A super power takes over
// completely: the model's colours and special effects are not looked at, so such a bubble gets no
// colour picture and no obstacles here.
void Bubble::Build(SuperPower power) {
  if (power != SuperPower::None) {
    renderObject_ = Spawn(kSpecialRender, {});
    CreateEffect(power);
    superPower_ = power;
    AddSortingGroup();
    return;
  }
  if (!bubbleModel_.colors.empty()) AddColorRender();
  for (BubbleModel::SpecialEffectType kind : bubbleModel_.specialEffectTypes) {
    if (kind == BubbleModel::SpecialEffectType::None) continue;
    // The class name doubles as the template name in AddObstacle: a kind named "Diamond" asks for
    // "DiamondObstacle".
    const std::string className = std::string(BubbleModel::KindName(kind)) + kObstacleSuffix;
    if (!BubbleObstacle::IsClassRegistered(className)) continue;  // a kind without a class adds nothing
    AddObstacle(className);
  }
  AddSortingGroup();
}

void Bubble::AddSortingGroup() {
  auto* group = gameObject()->GetComponent<engine::SortingGroup>();
  if (!group) group = gameObject()->AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(GameView::BUBBLE_SORTING_ORDER);
}

void Bubble::AddColorRender() {
  const bool sole = bubbleModel_.colors.size() == 1;
  engine::GameObject* render = Spawn(sole ? kSoleColorRender : kDualColorRender, {});
  render->SetLocalScale({kColorRenderScale, kColorRenderScale});
  // A colour change can make this picture when obstacles already hang on the bubble, so it is
  // moved ahead of them among the children, where Build would have put it.
  render->SetAsFirstSibling();
  renderObject_ = render;
  ShowColors();
}

// Does nothing when the picture is gone, for instance after an obstacle in Replace mode took its
// place.
void Bubble::ShowColors() {
  engine::GameObject* render = renderObject_.get();
  if (!render) return;
  if (auto* colorBubble = render->GetComponent<ColorBubble>()) colorBubble->SetColors(bubbleModel_.colors);
}

void Bubble::CreateEffect(SuperPower power) {
  const std::string_view path = PowerEffectPath(power);
  if (path.empty()) return;
  engine::GameObject* effect = Spawn(path, {});
  effect_ = effect;
  if (power == SuperPower::BlackHole) {
    // The collapse animation waits until the black hole has swallowed its targets.
    if (auto* animator = effect->GetComponentInChildren<engine::Animator>(true)) {
      blackHoleAnimator = animator;
      animator->SetEnabled(false);
    }
  }
}

// Swaps the power's effect object, not renderObject_. superPower_ stays as it was, so the blast in
// SelfBlastAsShot still follows the old power. With None or Fire the old effect goes and no new
// one comes.
void Bubble::ChangeRenderObject(SuperPower power) {
  if (engine::GameObject* old = effect_.get()) world().Destroy(old);
  effect_.reset();
  blackHoleAnimator.reset();
  CreateEffect(power);
}

// Returns null when the template is missing, carries no obstacle, or has a priority that is
// already taken. An obstacle's priority is its key on the bubble: at most one live obstacle may
// hold each value.
BubbleObstacle* Bubble::AddObstacle(std::string_view obstacleClass) {
  const std::string path = std::string(kTemplateDir) + std::string(obstacleClass);
  if (!engine::TemplateLoader::Exists(path)) {
    engine::Log::Error("Missing obstacle template ", path);
    return nullptr;
  }
  engine::GameObject* object = engine::TemplateLoader::Instantiate(world(), path);
  auto* obstacle = object->GetComponent<BubbleObstacle>();
  if (!obstacle) {
    engine::Log::Error("Obstacle template ", path, " carries no obstacle component");
    world().DestroyImmediate(object);
    return nullptr;
  }
  // The priority is known only once the template is instantiated. Checking it before
  // InitObstacleParam keeps a rejected duplicate from taking anything from the bubble.
  if (FindObstacleWithPriority(obstacle->priority)) {
    engine::Log::Warning(kDuplicateLog);
    world().DestroyImmediate(object);
    return nullptr;
  }
  InitObstacleParam(obstacleClass, obstacle);
  AttachObstacle(obstacle);
  return obstacle;
}

void Bubble::InitObstacleParam(std::string_view /*obstacleClass*/, BubbleObstacle* obstacle) {
  // Each kind takes its own starting values from the bubble (its InitFromBubble slot).
  if (obstacle) obstacle->InitFromBubble(*this);
}

// For obstacles made elsewhere as well as by AddObstacle. When a different obstacle already holds
// the priority, the new one's object is destroyed, so a caller that gets false must not go on
// using it.
bool Bubble::AttachObstacle(BubbleObstacle* obstacle) {
  if (!obstacle) return false;
  if (BubbleObstacle* same = FindObstacleWithPriority(obstacle->priority); same && same != obstacle) {
    engine::Log::Warning(kDuplicateLog);
    world().Destroy(obstacle->gameObject());
    return false;
  }
  if (!obstacles_) obstacles_.emplace();
  const int held = static_cast<int>(obstacles_->size());
  obstacle->bubble = this;
  engine::GameObject* o = obstacle->gameObject();
  o->SetParent(gameObject());
  o->SetLocalPosition({});
  // Each obstacle sits one step further along negative z than the count before it: the first at -1
  // step, the third at -3 steps.
  o->SetZ(-kObstacleDepthStep * static_cast<float>(held + 1));
  obstacles_->push_back(obstacle);
  // Must follow the push, since the summary's obstacle mark mirrors whether the list is empty.
  RefreshCell();
  // Only the picture goes. The model keeps its colours, so the bubble still counts as coloured in
  // the blast.
  if (obstacle->renderMode == BubbleObstacle::RenderMode::Replace) {
    if (engine::GameObject* render = renderObject_.get()) world().Destroy(render);
    renderObject_.reset();
  }
  return true;
}

void Bubble::ForEachObstacle(const std::function<void(BubbleObstacle&)>& slot) const {
  if (!obstacles_) return;
  // A copy of the handles: a slot may remove its obstacle from the list.
  const std::vector<engine::Handle<BubbleObstacle>> current = *obstacles_;
  // Obstacles added by a slot are not visited in this pass, and one destroyed by an earlier slot
  // reads null and is skipped.
  for (const auto& o : current)
    if (BubbleObstacle* obstacle = o.get()) slot(*obstacle);
}

BubbleObstacle* Bubble::FindObstacleWithPriority(int priority) const {
  if (!obstacles_) return nullptr;
  for (const auto& o : *obstacles_)
    if (BubbleObstacle* obstacle = o.get(); obstacle && obstacle->priority == priority) return obstacle;
  return nullptr;
}

// Drops the list entry only; the obstacle's object is not destroyed here.
void Bubble::RemoveObstacleFromList(const BubbleObstacle* obstacle) {
  if (!obstacles_) return;
  std::erase_if(*obstacles_, [obstacle](const auto& o) { return o.get() == obstacle; });
  RefreshCell();
}

void Bubble::ChangeToDiamond() {
  bubbleModel_.ChangeToDiamond();
  if (obstacles_) {
    // The list is emptied before the diamond is added, so no old obstacle's priority can turn it
    // away.
    while (!obstacles_->empty()) {
      if (BubbleObstacle* last = obstacles_->back().get()) world().Destroy(last->gameObject());
      obstacles_->pop_back();
    }
  }
  // Needed even though attaching the diamond refreshes again: if AddObstacle fails, the summary
  // must still show the new colours and the empty list.
  RefreshCell();
  AddObstacle("DiamondObstacle");
}

void Bubble::ChangeColors() {
  bubbleModel_.ChangeColors();
  RefreshCell();
  ShowColors();
}

// Picks the overload by count; an empty list or one of three or more colours changes nothing.
void Bubble::ChangeToColors(const std::vector<BubbleModel::Color>& colors) {
  if (colors.size() == 1) ChangeColors(colors[0]);
  else if (colors.size() == 2) ChangeColors(colors);
}

// A bubble without colours stays without. One colour is replaced in place, while two collapse into
// one, and the picture is made anew because one colour and two use different templates.
void Bubble::ChangeColors(BubbleModel::Color color) {
  auto& colors = bubbleModel_.colors;
  if (colors.size() == 1) {
    colors[0] = color;
    RefreshCell();
    ShowColors();
  } else if (colors.size() == 2) {
    colors = {color};
    RefreshCell();
    // Removed at once rather than later, so the old picture is gone before AddColorRender makes
    // the new one.
    if (engine::GameObject* render = renderObject_.get()) world().DestroyImmediate(render);
    renderObject_.reset();
    AddColorRender();
  }
}

// Uses the first two colours and ignores the rest; a shorter list changes nothing. A one-colour
// bubble given {Blue, Red} becomes two-coloured and gets the dual template, while a two-colour
// bubble keeps its picture and is only recoloured.
void Bubble::ChangeColors(const std::vector<BubbleModel::Color>& newColors) {
  if (newColors.size() < 2) return;
  auto& colors = bubbleModel_.colors;
  if (colors.size() == 1) {
    colors = {newColors[0], newColors[1]};
    RefreshCell();
    if (engine::GameObject* render = renderObject_.get()) world().DestroyImmediate(render);
    renderObject_.reset();
    AddColorRender();
  } else if (colors.size() == 2) {
    colors = {newColors[0], newColors[1]};
    RefreshCell();
    ShowColors();
  }
}

engine::GameObject* Bubble::AddNormalRender(std::string_view path) {
  const std::string full = std::string(kTemplateDir) + std::string(path);
  if (!engine::TemplateLoader::Exists(full)) {
    engine::Log::Error("Missing bubble render template ", full);
    return nullptr;
  }
  return Spawn(full, {});
}

engine::GameObject* Bubble::AddScorpionRender() {
  if (!engine::TemplateLoader::Exists(kScorpionRender)) {
    engine::Log::Error("Missing bubble render template ", kScorpionRender);
    return nullptr;
  }
  engine::GameObject* render = Spawn(kScorpionRender, {});
  // Set only once the picture exists: with the template missing, the bubble carries no scorpion
  // and TakeHit has nothing to collect.
  SetScorpionFlag(true);
  return render;
}

void Bubble::SetRenderScale(engine::Vec2 scale) {
  if (engine::GameObject* render = renderObject_.get()) render->SetLocalScale(scale);
  // The particle systems are gathered on the first call and kept, so those added later are not
  // scaled through this list. An effect swapped in later is still scaled as a whole through
  // effect_.
  if (!effects_) {
    effects_.emplace();
    for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) effects_->push_back(ps);
  }
  for (const auto& ps : *effects_)
    if (engine::ParticleSystem* p = ps.get()) p->gameObject()->SetLocalScale(scale);
  if (engine::GameObject* effect = effect_.get()) effect->SetLocalScale(scale);
}

// Order matters: the scorpion is collected first, then an unshielded bubble gets its early
// reactions and its blast, and the late reactions come last. The late ones run even when a shield
// held or the bubble has just been blasted.
void Bubble::TakeHit(Bubble* source, SuperPower hitByPower) {
  if (scorpionFlag_ && !bubbleModel_.HasObstacle(BubbleModel::SpecialEffectType::Diamond))
    LevelFlowHooks::Shared().collectItem(this);

  // Each obstacle is asked once, in list order, over the list as it stood before the question:
  // a reaction may change the list (a counter turning the bubble into a diamond).
  auto ask = [this](bool (BubbleObstacle::*reaction)(Bubble*), Bubble* src) {
    if (!obstacles_) return;
    const std::vector<engine::Handle<BubbleObstacle>> snapshot = *obstacles_;
    for (const auto& handle : snapshot) {
      BubbleObstacle* o = handle.get();
      // A reaction that returns true gives up its place in the list.
      if (o && (o->*reaction)(src)) RemoveObstacleFromList(o);
    }
  };

  // Asked once, before the early reactions, so a shield that drops during them does not change the
  // outcome of this hit.
  if (!IsShielded(source)) {
    ask(&BubbleObstacle::EarlyTakeHit, source);
    // An early reaction may already have taken the bubble off the board; blasting it again would
    // report a second blast and release its bonus piece twice.
    if (!removed_ && !gameObject()->IsDestroying()) SelfBlast(hitByPower, true);
  }
  ask(&BubbleObstacle::LateTakeHit, source);
}

// One live obstacle that shields against this source is enough. The answer can differ by source,
// so it is not kept.
bool Bubble::IsShielded(Bubble* source) const {
  if (!obstacles_) return false;
  for (const auto& handle : *obstacles_)
    if (BubbleObstacle* o = handle.get(); o && o->Shielding(source)) return true;
  return false;
}

void Bubble::SelfBlast(SuperPower hitByPower, bool isTakeHit) {
  if (isTakeHit) SelfBlastAsVictim(hitByPower);
  else SelfBlastAsShot();
}

void Bubble::SelfBlastAsVictim(SuperPower hitByPower) {
  if (bubbleModel_.colors.empty()) return;  // a colourless bubble is left to its obstacles
  const engine::Vec2 at = gameObject()->position();
  // One effect per colour: a two-colour bubble hit without a power spawns two explosions and plays
  // "pop" twice.
  for (std::size_t i = 0; i < bubbleModel_.colors.size(); ++i) {
    switch (hitByPower) {
      case SuperPower::None:
        SpawnEffect(world(), EffectPath("GeneralExplosion"), at, GameView::EFFECT_SORTING_ORDER);
        AudioManager::Play("pop");
        break;
      case SuperPower::Bomb:
        SpawnEffect(world(), EffectPath("BombExplosion"), at, GameView::EFFECT_SORTING_ORDER);
        break;
      case SuperPower::Beam:
        SpawnEffect(world(), EffectPath("LaserExplosion"), at, GameView::EFFECT_SORTING_ORDER);
        break;
      case SuperPower::Fire:
        SpawnEffect(world(), EffectPath("EnergyBallExplosion"), at, GameView::EFFECT_SORTING_ORDER);
        break;
      // Other powers show the general explosion but, unlike None, play no sound here.
      default:
        SpawnEffect(world(), EffectPath("GeneralExplosion"), at, GameView::EFFECT_SORTING_ORDER);
        break;
    }
  }
  // Set before DestroySelf, so it already holds when the view is told of the blast. The other ways
  // of removal leave it alone.
  destroyFlag = true;
  DestroySelf();
}

// Chosen by the bubble's own power, not by what hit it, and shown once whatever its colours. The
// bubble stays on the board until its effect has ended.
void Bubble::SelfBlastAsShot() {
  const engine::Vec2 at = gameObject()->position();
  switch (superPower_) {
    case SuperPower::Bomb:
      SpawnEffect(world(), EffectPath("BigBombExplosion"), at, GameView::EFFECT_SORTING_ORDER);
      AudioManager::Play("boom");
      break;
    case SuperPower::Beam:
      SpawnEffect(world(), EffectPath("LaserExplosion"), at, std::nullopt);
      AudioManager::Play("shoot_beam");
      break;
    case SuperPower::Lightning:
      // The template holds its variants as children named by grade: grade 2 switches on "Grade2".
      // If the template or that child is missing, the step is skipped.
      if (engine::GameObject* blast = SpawnEffect(world(), EffectPath("LightningExplosion"), at, std::nullopt))
        if (engine::GameObject* grade = blast->Find("Grade" + std::to_string(PowerGrade(SuperPower::Lightning))))
          grade->SetActive(true);
      if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("lightning_blast");
      break;
    case SuperPower::Fire:
      SpawnEffect(world(), EffectPath("EnergyBallExplosion"), at, std::nullopt);
      break;
    // These powers add no burst of their own here and only wait for effectEnd.
    case SuperPower::Pinwheel:
    case SuperPower::Pierce:
    case SuperPower::Kite:
      break;
    case SuperPower::None:
    case SuperPower::BlackHole:
      SpawnEffect(world(), EffectPath("GeneralExplosion"), at, GameView::EFFECT_SORTING_ORDER);
      AudioManager::Play("pop");
      break;
  }
  StartRoutine(DestroyWhenEffectEnds());
}

// Whoever plays the shot's effect must set effectEnd, or the bubble is never removed by this
// routine. If it is already set, there is no wait.
engine::Routine Bubble::DestroyWhenEffectEnds() {
  if (!effectEnd) co_await engine::WaitUntil([this] { return effectEnd; });
  DestroySelf();
}

[[gnu::hot]] void Bubble::DestroySelf() {
  engine::GameObject* object = gameObject();
  if (removed_ || object->IsDestroying()) return;
  // Set before the view is called, so a call that comes back here during the steps below returns
  // at once.
  removed_ = true;
  if (GameView* view = gameView_.get()) {
    // The piece is released and the blast reported while the cell still holds the bubble; only
    // then does it leave the grid. Without a view, just the object is destroyed.
    if (coinFlag_ || hammerFlag_) view->BubbleRenderStart(this);
    view->BubbleBlast(this);
    // A bubble only ever held by one cell (nearly all) leaves it without a call.
    if (cellLink_.heldTwice)
      view->RemoveBubbleFromCell(this);
    else
      view->RemoveBubbleFromLinkedCell(cellLink_, *this);
  }
  // Must not become DestroyImmediate: TakeHit goes on to ask the late reactions of this same
  // bubble after the blast.
  object->world().Destroy(object);
}

// Removes the bubble without asking its obstacles for a reaction or a shield, and without
// collecting a scorpion. The hiding has to come before the blast, because DestroySelf releases the
// coin or hammer.
void Bubble::BlastWithoutHit() {
  if (engine::GameObject* render = renderObject_.get()) render->SetActive(false);
  // A coin or hammer swept away with its bubble is hidden: its release then ends without its
  // offer or its flight (GameView::BubbleRenderStart).
  for (const auto& child : gameObject()->children())
    if (child->GetComponent<BubbleRender>()) child->SetActive(false);
  if (obstacles_)
    for (const auto& o : *obstacles_)
      if (BubbleObstacle* obstacle = o.get()) obstacle->gameObject()->SetActive(false);
  SelfBlastWithoutHit();
}

// A colourless bubble shows no effect but is removed all the same, unlike in SelfBlastAsVictim,
// which leaves it on the board.
void Bubble::SelfBlastWithoutHit() {
  const engine::Vec2 at = gameObject()->position();
  for (std::size_t i = 0; i < bubbleModel_.colors.size(); ++i) {
    SpawnEffect(world(), EffectPath("GeneralExplosion"), at, GameView::EFFECT_SORTING_ORDER);
    AudioManager::Play("pop");
  }
  DestroySelf();
}

void Bubble::RippleNeighbors() {
  GameView* view = gameView_.get();
  if (!view) return;
  const engine::Vec2 from = gameObject()->position();
  // The push points from this bubble to the neighbour and is as long as the distance between them:
  // from (2, 1) to a neighbour at (3, 1) it is (1, 0).
  for (Bubble* neighbor : view->FindNeighbors(this))
    if (auto* ripple = neighbor->gameObject()->GetComponent<RippleEffector>())
      ripple->AddForce(neighbor->gameObject()->position() - from);
}

// Marks the bubbles this one will clear, leaving out those shielded against it; it marks itself
// regardless. Flags are only set here, so marks from an earlier call remain.
void Bubble::InitDestroyList(const std::vector<BubbleList>& rings) {
  for (const auto& ring : rings)
    for (const auto& victim : ring)
      if (Bubble* b = victim.get(); b && !b->IsShielded(this)) b->clearFlag = true;
  clearFlag = true;
}

void Bubble::InitDestroyList(const MatchRings& rings) { InitDestroyList(rings.all()); }

// The same marking for victims given as one flat run instead of rings.
void Bubble::InitDestroyList(std::span<const engine::Handle<Bubble>> victims) {
  for (const auto& victim : victims)
    if (Bubble* b = victim.get(); b && !b->IsShielded(this)) b->clearFlag = true;
  clearFlag = true;
}

// Makes the collider solid and enabled again and removes the rigid body, so physics no longer
// moves the bubble. A bubble lacking either is fine.
void Bubble::ResetParam() {
  if (engine::CircleCollider2D* c = collider()) {
    c->SetEnabled(true);
    c->SetTrigger(false);
  }
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) world().Destroy(body);
}

// Switches the trails off; the trail objects themselves stay.
void Bubble::DestroyTrail() {
  for (auto* trail : gameObject()->GetComponentsInChildren<engine::TrailRenderer>(false))
    if (trail->enabled()) trail->SetEnabled(false);
}

}  // namespace bubble
