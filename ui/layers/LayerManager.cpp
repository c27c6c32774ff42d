/*
 * Keeps a stack of layers and runs one transition at a time between them. A push or pop calls
 * BeginTransition, changes the current layer, calls the layers' hooks and starts an animation; the
 * matching end function then hides or removes layers, clears mLayerAnimating and calls Continue,
 * which runs waiting work. With no animation the end function is called directly, so both paths
 * finish alike. While mLayerAnimating is set, clicks are refused, pushes are queued and pops
 * return null. m_Layers holds the layers that can be found by name, mLayerStack those in use, with
 * the top at the back.
 */
#include "ui/layers/LayerManager.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SettingsStore.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/UIAnimationManager.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerNotFoundError.h"
#include "ui/layers/SceneUtil.h"
#include "ui/widgets/UIDepth.h"

namespace bubble {

using engine::GameObject;
using engine::Handle;

namespace {

constexpr std::string_view kTestLevelKey = "test_level";

// A layer's hook that throws must not stop the stack half-way through a transition: the error
// is logged and the transition goes on.
template <class Fn>
void Guarded(LayerMain* layer, const char* hook, Fn fn) {
  if (!layer) return;
  try {
    fn(*layer);
  } catch (const std::exception& e) {
    engine::Log::Error("Layer ", layer->name(), " ", hook, " failed: ", e.what());
  }
}

template <class Fn>
bool GuardedBool(LayerMain* layer, const char* hook, Fn fn) {
  // Stays false when there is no layer or the hook throws, so a failed hook counts as not handled.
  bool result = false;
  Guarded(layer, hook, [&](LayerMain& l) { result = fn(l); });
  return result;
}

bool Alive(const LayerMain* layer) { return layer && !layer->IsDestroying(); }

}  // namespace

// --- the banner tween ---

void LayerManager::BannerLayoutAnimation::Start(float start, float end, LayerMain* layer) {
  mStart = start;
  mEnd = end;
  mLayer = layer;
  tr = layer ? layer->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  // The time grows with the distance: a rise of 50 units takes half of kBannerSecondsPer100Units.
  // A fall would get a duration of 0, but SetBannerHeightInLocal starts this tween only for a
  // rise.
  SetDurationSeconds(std::max(0.f, end - start) / 100.f * kBannerSecondsPer100Units);
  TweenAnimation::Start(layer ? layer->gameObject() : nullptr);
}

void LayerManager::BannerLayoutAnimation::DoAnimation(float t) {
  engine::RectTransform* rect = tr.get();
  LayerMain* layer = mLayer.get();
  if (!rect || !layer) return;
  // Halfway from 0 to 50 the bottom edge is at 25, and the layer hears that value, cut to a whole
  // number, as its banner height.
  float y = mStart + (mEnd - mStart) * t;
  rect->SetOffsetMin({0.f, y});
  layer->OnBannerChange(static_cast<int>(y));
}

// --- life ---

void LayerManager::Awake() { sInstance = this; }

void LayerManager::Update() {
  // Ends a transition whose animation never reports its end. Otherwise mLayerAnimating would stay
  // set, clicks would be refused and pushes would wait in the queue for good. The animation is
  // held weakly, so one that has been dropped is noticed on the next update, without waiting for
  // the timeout.
  if (mTransition == Transition::None) return;
  mTransitionElapsed += static_cast<float>(world().time().deltaTime);
  std::shared_ptr<UIAnimation> anim = mTransitionAnimation.lock();
  bool dropped = !anim;  // the driver let go of it without reporting its end
  if (!dropped && mTransitionElapsed < kTransitionTimeoutSeconds) return;
  engine::Log::Warning("Layer transition ended without its animation's end (",
                       dropped ? "animation dropped" : "timed out", ")");
  if (anim) anim->Stop();
  if (mTransition == Transition::Enter) OnEnterAnimationEnd(nullptr);
  else OnExitAnimationEnd(nullptr, false);
}

// --- look-ups ---

LayerMain* LayerManager::FindKnown(std::string_view layer) const {
  for (const auto& h : m_Layers)
    if (LayerMain* l = h.get(); Alive(l) && l->name() == layer) return l;
  return nullptr;
}

LayerMain* LayerManager::GetLayer(std::string_view layer) const { return FindKnown(layer); }

bool LayerManager::IsCurrentLayer(std::string_view layer) const {
  LayerMain* current = GetCurrentLayer();
  return current && current->name() == layer;
}

int LayerManager::StackIndexOf(const LayerMain* layer) const {
  for (std::size_t i = 0; i < mLayerStack.size(); ++i)
    if (mLayerStack[i].get() == layer) return static_cast<int>(i);
  return -1;
}

std::vector<LayerMain*> LayerManager::LayerStack() const {
  std::vector<LayerMain*> out;
  for (const auto& h : mLayerStack)
    if (LayerMain* l = h.get()) out.push_back(l);
  return out;
}

void LayerManager::RemoveKnown(const LayerMain* layer) {
  std::erase_if(m_Layers, [layer](const Handle<LayerMain>& h) { return h.get() == layer; });
}

std::shared_ptr<const TextResource> LayerManager::EnterAnimationOf(const LayerMain& layer) const {
  if (layer.m_EnterAnimation) return layer.m_EnterAnimation;
  return layer.IsDialog() ? m_DialogDefaultEnterAnimation : m_LayerDefaultEnterAnimation;
}

std::shared_ptr<const TextResource> LayerManager::ExitAnimationOf(const LayerMain& layer) const {
  if (layer.m_ExitAnimation) return layer.m_ExitAnimation;
  return layer.IsDialog() ? m_DialogDefaultExitAnimation : m_LayerDefaultExitAnimation;
}

// Example: on a stack of map, A and B with B translucent, both B and A take clicks and the map
// does not. With B opaque only B does. During a transition no layer does, so a second click cannot
// start a second pop.
bool LayerManager::CanClick(const LayerMain* layerMain) const {
  if (mLayerAnimating || !layerMain) return false;
  if (layerMain == GetCurrentLayer()) return true;
  std::size_t n = mLayerStack.size();
  if (n < 2 || mLayerStack[n - 2].get() != layerMain) return false;
  LayerMain* top = mLayerStack[n - 1].get();
  return top && !top->IsOpaque();
}

// --- transitions ---

void LayerManager::BeginTransition() {
  // Set before any hook runs, so a push made from inside OnShow is queued instead of changing the
  // stack half-way. The new id makes a late end from an earlier animation count for nothing.
  mLayerAnimating = true;
  mTransition = Transition::None;
  mTransitionAnimation.reset();
  mTransitionElapsed = 0.f;
  ++mTransitionId;
}

bool LayerManager::StartTransition(Transition kind, const TextResource& animation, LayerMain& layer) {
  std::shared_ptr<KeyFrameAnimation> anim;
  try {
    anim = UIAnimationManager::StartAnimation(animation, layer.gameObject());
  } catch (const std::exception& e) {
    engine::Log::Error("Layer ", layer.name(), " animation ", animation.path(), " failed: ", e.what());
  }
  if (!anim) return false;
  if (kind == Transition::Enter && layer.m_NormalAnimation) anim->SetNextAnimation(layer.m_NormalAnimation);
  unsigned id = ++mTransitionId;
  mTransition = kind;
  mTransitionAnimation = anim;
  mTransitionElapsed = 0.f;
  Handle<LayerManager> self(this);
  // Only the end of the transition being waited for counts: the stack may have ended this one
  // itself already (see Update).
  anim->SetEndListener([self, id, kind](UIAnimation& a) {
    LayerManager* m = self.get();
    if (!m || m->mTransitionId != id || m->mTransition != kind) return;
    if (kind == Transition::Enter) m->OnEnterAnimationEnd(&a);
    else m->OnExitAnimationEnd(&a, true);
  });
  return true;
}

LayerMain* LayerManager::PushLayer(std::string_view layer, bool animate, const std::optional<Message>& msg) {
  if (IsCurrentLayer(layer)) {
    if (msg) DispatchMessage(layer, *msg);
    return GetCurrentLayer();
  }
  if (mLayerAnimating) {
    // A name waits only once, and the animate flag and message of its first request stand. The
    // three lists run in parallel and must change together.
    if (std::find(mDeferredAddingLayerNames.begin(), mDeferredAddingLayerNames.end(), layer) ==
        mDeferredAddingLayerNames.end()) {
      mDeferredAddingLayerNames.emplace_back(layer);
      mDeferredAddingLayerAnimates.push_back(animate);
      mDeferredAddingLayerMessages.push_back(msg);
    }
    return nullptr;
  }
  // Looked up before anything changes, so an unknown name leaves the stack as it was.
  LayerMain* found = FindKnown(layer);
  if (!found) throw LayerNotFoundError(std::string(layer));

  BeginTransition();
  // A layer has one place on the stack: pushed again from further down, it leaves its old place
  // and goes on top.
  for (std::size_t i = 0; i + 1 < mLayerStack.size(); ++i) {
    if (LayerMain* l = mLayerStack[i].get(); l && l->name() == layer) {
      mLayerStack.erase(mLayerStack.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  if (found != GetCurrentLayer()) {
    LayerMain* current = GetCurrentLayer();
    // Orders build on the layer below: over an opaque layer, which settles at order 0, a first
    // dialog gets SORTING_ORDER_DELTA and a second twice that.
    int previous = current ? current->sortingOrder : 0;
    mCurrentLayer = found;
    mLayerStack.emplace_back(found);
    found->gameObject()->SetAsLastSibling();
    found->gameObject()->SetActive(true);
    SetLayerSortingOrder(*found, previous + SORTING_ORDER_DELTA);
    Guarded(found, "OnShow", [](LayerMain& l) { l.OnShow(); });
    // The height passed is the one already stored, so a layer that takes part in the banner layout
    // gets its place at once, without the tween.
    SetBannerHeightInLocal(mBannerHeight);
  }
  std::shared_ptr<const TextResource> enter = EnterAnimationOf(*found);
  // The first layer on the stack appears without an animation, whatever the flag says.
  bool started = animate && enter && mLayerStack.size() >= 2 && StartTransition(Transition::Enter, *enter, *found);
  if (!started) OnEnterAnimationEnd(nullptr);
  if (msg) DispatchMessage(layer, *msg);
  return found;
}

void LayerManager::OnEnterAnimationEnd(UIAnimation*) {
  mTransition = Transition::None;
  mTransitionAnimation.reset();
  LayerMain* current = GetCurrentLayer();
  std::size_t n = mLayerStack.size();
  if (current) {
    // An opaque layer hides all below it only now, so they stay visible behind it while it enters.
    // Under a translucent one the next layer stays active and just hears OnTranslucentHide.
    if (current->IsOpaque()) {
      for (std::size_t i = 0; i + 1 < n; ++i) {
        LayerMain* below = mLayerStack[i].get();
        if (!below || !below->gameObject()->activeSelf()) continue;
        Guarded(below, "OnHide", [](LayerMain& l) { l.OnHide(); });
        below->gameObject()->SetActive(false);
      }
    } else if (n >= 2) {
      Guarded(mLayerStack[n - 2].get(), "OnTranslucentHide", [](LayerMain& l) { l.OnTranslucentHide(); });
    }
    if (current->IsOpaque()) SetLayerSortingOrder(*current, 0);
    Guarded(current, "OnEnterAnimationEnd", [](LayerMain& l) { l.OnEnterAnimationEnd(); });
  }
  if (mLayerToRemoveBegin < mLayerToRemoveEnd) {
    int end = std::min<int>(mLayerToRemoveEnd, static_cast<int>(mLayerStack.size()));
    for (int i = mLayerToRemoveBegin; i < end; ++i) {
      // Dropped entries under a translucent layer would otherwise stay shown off the stack.
      LayerMain* dropped = mLayerStack[static_cast<std::size_t>(i)].get();
      if (dropped && dropped != current && dropped->gameObject()->activeSelf()) {
        Guarded(dropped, "OnHide", [](LayerMain& l) { l.OnHide(); });
        dropped->gameObject()->SetActive(false);
      }
    }
    if (mLayerToRemoveBegin < end)
      mLayerStack.erase(mLayerStack.begin() + mLayerToRemoveBegin, mLayerStack.begin() + end);
    mLayerToRemoveBegin = mLayerToRemoveEnd = 0;
  }
  mLayerAnimating = false;
  Continue();
}

LayerMain* LayerManager::PopLayer(bool animEnable) {
  // Dead entries go first, so that the top and the one below can be used without a null check.
  std::erase_if(mLayerStack, [](const Handle<LayerMain>& h) { return !Alive(h.get()); });
  if (mLayerAnimating || mLayerStack.empty()) return nullptr;
  BeginTransition();
  LayerMain* top = mLayerStack.back().get();
  if (mLayerStack.size() >= 2) {
    LayerMain* below = mLayerStack[mLayerStack.size() - 2].get();
    mCurrentLayer = below;
    // Only an opaque top had hidden the layer below, so only then does that layer get the full
    // OnShow again.
    if (top->IsOpaque()) Guarded(below, "OnShow", [](LayerMain& l) { l.OnShow(); });
    else Guarded(below, "OnTranslucentShow", [](LayerMain& l) { l.OnTranslucentShow(); });
    SetBannerHeightInLocal(mBannerHeight);
    below->gameObject()->SetAsLastSibling();
    below->gameObject()->SetActive(true);
  } else {
    mCurrentLayer = nullptr;
  }
  // Moved last after the layer below, so the leaving layer stays in front while its exit animation
  // runs. It also stays on mLayerStack until OnExitAnimationEnd.
  top->gameObject()->SetAsLastSibling();
  mLeavingLayer = top;
  std::shared_ptr<const TextResource> exit = ExitAnimationOf(*top);
  bool started = exit && animEnable && StartTransition(Transition::Exit, *exit, *top);
  Guarded(top, "OnExitAnimationStart", [](LayerMain& l) { l.OnExitAnimationStart(); });
  if (!started) OnExitAnimationEnd(nullptr, false);
  return top;
}

LayerMain* LayerManager::CloseLayer(LayerMain& layer, bool animEnable) {
  if (mLayerAnimating) return nullptr;
  int index = StackIndexOf(&layer);
  if (index < 0) return nullptr;
  if (index + 1 == static_cast<int>(mLayerStack.size())) return PopLayer(animEnable);
  // From below the top, the layer leaves without a change of the current layer, so no other layer
  // gets a show hook.
  BeginTransition();
  mLeavingLayer = &layer;
  std::shared_ptr<const TextResource> exit = ExitAnimationOf(layer);
  bool started = exit && animEnable && StartTransition(Transition::Exit, *exit, layer);
  Guarded(&layer, "OnExitAnimationStart", [](LayerMain& l) { l.OnExitAnimationStart(); });
  if (!started) OnExitAnimationEnd(nullptr, false);
  return &layer;
}

void LayerManager::OnExitAnimationEnd(UIAnimation*, bool) {
  mTransition = Transition::None;
  mTransitionAnimation.reset();
  LayerMain* top = mLeavingLayer.get();
  mLeavingLayer = nullptr;
  if (!top && !mLayerStack.empty()) top = mLayerStack.back().get();
  if (top && StackIndexOf(top) >= 0) {
    Guarded(top, "OnHide", [](LayerMain& l) { l.OnHide(); });
    top->gameObject()->SetActive(false);
    mLayerStack.erase(mLayerStack.begin() + StackIndexOf(top));
  }
  std::erase_if(mLayerStack, [](const Handle<LayerMain>& h) { return !Alive(h.get()); });
  for (std::size_t i = 0; i < mDisappearingLayers.size(); ++i) {
    if (mDisappearingLayers[i].get() == top) {
      mDisappearingLayers.erase(mDisappearingLayers.begin() + static_cast<std::ptrdiff_t>(i));
      mDisappearingLayersAnimates.erase(mDisappearingLayersAnimates.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  // A layer that is no longer known (destroyed on close, or replaced by a newer copy of its
  // name) could never be pushed again.
  bool known = std::any_of(m_Layers.begin(), m_Layers.end(), [top](const Handle<LayerMain>& h) { return h.get() == top; });
  if (top && (top->m_DestroyOnClose || !known)) {
    RemoveKnown(top);
    world().Destroy(top->gameObject());
  }
  mLayerAnimating = false;
  Continue();
}

void LayerManager::Continue() {
  // Entries whose layer is gone are skipped. Dismissals come before queued pushes: each pop ends
  // in another call here, so the dialogs waiting to close go one after the other and only then
  // does a waiting push run.
  while (!mDisappearingLayers.empty() && !mDisappearingLayers.front()) {
    mDisappearingLayers.erase(mDisappearingLayers.begin());
    mDisappearingLayersAnimates.erase(mDisappearingLayersAnimates.begin());
  }
  if (mDisappearingLayers.empty()) {
    OnDeferredAddLayer();
  } else if (LayerMain* current = GetCurrentLayer(); current && mDisappearingLayers.front()->name() == current->name()) {
    PopLayer(mDisappearingLayersAnimates.front());
  }
}

void LayerManager::OnDeferredAddLayer() {
  // Each waiting push runs in turn until one starts a transition; one that fails (an unknown
  // name) or only reaches the current layer does not hold up those behind it.
  while (!mLayerAnimating && !mDeferredAddingLayerNames.empty()) {
    std::string name = std::move(mDeferredAddingLayerNames.front());
    bool animate = mDeferredAddingLayerAnimates.front();
    std::optional<Message> msg = std::move(mDeferredAddingLayerMessages.front());
    // Taken off the lists before the push, because a push without an animation ends at once and
    // comes back into this function through Continue.
    mDeferredAddingLayerNames.erase(mDeferredAddingLayerNames.begin());
    mDeferredAddingLayerAnimates.erase(mDeferredAddingLayerAnimates.begin());
    mDeferredAddingLayerMessages.erase(mDeferredAddingLayerMessages.begin());
    try {
      PushLayer(name, animate, msg);
    } catch (const std::exception& e) {
      engine::Log::Error("Deferred push of ", name, " failed: ", e.what());
    }
  }
}

LayerMain* LayerManager::PopToLayer(std::string_view layer) {
  if (mLayerAnimating) return nullptr;
  if (IsCurrentLayer(layer)) return GetCurrentLayer();
  if (!FindKnown(layer)) throw LayerNotFoundError(std::string(layer));
  // Marks what to drop, then pushes. From map, A, B, C, going to A takes A out (i = 1) and marks 1
  // to 3; the push gives map, B, C, A, and the end of the entering erases B and C, leaving map, A.
  // A layer not on the stack replaces just the top: map, A going to X marks 1 to 2 and ends as
  // map, X.
  int i = mLayerStack.empty() ? 0 : static_cast<int>(mLayerStack.size()) - 1;
  for (std::size_t k = 0; k + 1 < mLayerStack.size(); ++k) {
    if (LayerMain* l = mLayerStack[k].get(); l && l->name() == layer) {
      mLayerStack.erase(mLayerStack.begin() + static_cast<std::ptrdiff_t>(k));
      i = static_cast<int>(k);
      break;
    }
  }
  mLayerToRemoveBegin = i;
  mLayerToRemoveEnd = static_cast<int>(mLayerStack.size());
  return PushLayer(layer, true, std::nullopt);
}

void LayerManager::DissmissDialogs() {
  if (mLayerStack.empty() || !mLayerStack.back() || !mLayerStack.back()->IsDialog()) return;
  // Collects the unbroken run of dialogs from the top down, stopping at the first other layer. For
  // map, A, B it queues B and A; popping B leads through Continue to popping A. If a transition is
  // running, PopLayer does nothing and the queue waits for its end.
  for (auto it = mLayerStack.rbegin(); it != mLayerStack.rend(); ++it) {
    LayerMain* l = it->get();
    if (!l || !l->IsDialog()) break;
    if (std::find(mDisappearingLayers.begin(), mDisappearingLayers.end(), *it) == mDisappearingLayers.end()) {
      mDisappearingLayers.push_back(*it);
      mDisappearingLayersAnimates.push_back(false);
    }
  }
  PopLayer(false);
}

// --- adding layers from templates ---

LayerMain* LayerManager::AddLayer(std::string_view templatePath, bool anim) {
  GameObject* container = m_Container ? m_Container.get() : gameObject();
  return AddMadeLayer(engine::TemplateLoader::Instantiate(world(), templatePath, container), anim);
}

LayerMain* LayerManager::AddLayerTree(const nlohmann::json& tree, bool anim) {
  GameObject* container = m_Container ? m_Container.get() : gameObject();
  return AddMadeLayer(engine::TemplateLoader::InstantiateTree(world(), tree, container, true), anim);
}

// Registers a made object under its name and pushes it. The layer is returned even when the push
// has to wait for a transition, so the caller can set it up at once. If a copy with that name is
// kept on the stack, that copy is returned and the new object destroyed. Throws when the object
// has no LayerMain.
LayerMain* LayerManager::AddMadeLayer(GameObject* copy, bool anim) {
  SceneUtil::RemovePostfixCloneOfName(copy);
  auto* layer = copy->GetComponent<LayerMain>();
  if (!layer) {
    std::string name = copy->name();
    copy->SetActive(false);
    world().Destroy(copy);
    throw std::runtime_error("Template " + name + " carries no layer");
  }
  const std::string name = copy->name();
  if (LayerMain* old = FindKnown(name)) {
    // A copy that is already leaving may still be on the stack but is about to go, so it is not
    // kept. It is only forgotten here; OnExitAnimationEnd destroys it once its animation is over.
    bool leaving = mLayerAnimating && old == mLeavingLayer.get();
    bool onStack = StackIndexOf(old) >= 0 && !leaving;
    if (!mLayerAnimating && old == GetCurrentLayer()) {
      // The shown copy leaves with its exit animation and the new one follows it; the old one
      // is forgotten now, so the push finds the new one.
      RemoveKnown(old);
      PopLayer(true);
    } else if (onStack) {
      // The copy on the stack is brought up and kept; a second one would only sit unreachable
      // behind it (and a later push would find the old one first).
      copy->SetActive(false);
      world().Destroy(copy);
      // With no transition running, PopToLayer makes the layer current and the push finds nothing
      // to do. During one, PopToLayer returns null and the push is queued, unless the layer is
      // already the current one.
      PopToLayer(name);
      PushLayer(name, anim, std::nullopt);
      return old;
    } else {
      RemoveKnown(old);
      if (!leaving) world().Destroy(old->gameObject());
    }
  }
  SceneUtil::ResetTransformOnAttachToCanvas(copy, true);
  copy->SetActive(false);
  m_Layers.emplace_back(layer);
  PushLayer(name, anim, std::nullopt);
  return layer;
}

// --- drawing order, messages, banner, pause ---

void LayerManager::SetLayerSortingOrder(LayerMain& layer, int order) {
  GameObject* go = layer.gameObject();
  auto* canvas = go->GetComponent<engine::Canvas>();
  if (!canvas) {
    canvas = go->AddComponent<engine::Canvas>();
    if (!go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
  }
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
  layer.sortingOrder = order;
  UIDepth::ApplySortingOrderInViewTree(go, order);
}

void LayerManager::DispatchMessage(std::string_view layer, const Message& msg) {
  // Works on a copy of the list, because a handler may add or remove layers and so change m_Layers
  // during the loop.
  std::vector<Handle<LayerMain>> known = m_Layers;
  for (const auto& h : known) {
    LayerMain* l = h.get();
    if (!Alive(l) || l->name() != layer) continue;
    if (GuardedBool(l, "HandleMessage", [&msg](LayerMain& x) { return x.HandleMessage(msg); })) break;
  }
}

float LayerManager::BottomOffsetOf(LayerMain& layer) const {
  auto* rt = layer.gameObject()->GetComponent<engine::RectTransform>();
  return rt ? rt->offsetMin().y : 0.f;
}

void LayerManager::SetBannerHeightInLocal(int bannerHeight) {
  int old = mBannerHeight;
  // Stored even when the current layer ignores it, so that PushLayer and PopLayer can apply it to
  // the next one.
  mBannerHeight = bannerHeight;
  LayerMain* current = GetCurrentLayer();
  if (!current || !current->m_BannerLayoutEnable) return;
  if (GuardedBool(current, "OnBannerChange", [bannerHeight](LayerMain& l) { return l.OnBannerChange(bannerHeight); }))
    return;
  auto* rt = current->gameObject()->GetComponent<engine::RectTransform>();
  if (!rt) return;
  float y = BottomOffsetOf(*current);
  auto target = static_cast<float>(bannerHeight);
  if (y == target) return;
  // Example: a change from 0 to 50 with the edge at 0 runs the tween; a drop from 50 to 0 sets the
  // edge at once.
  if (bannerHeight != old && target > y) {
    // A fresh tween per change: a rise cut short by the next change stops with it.
    if (mBannerLayoutAnimation) mBannerLayoutAnimation->Stop();
    mBannerLayoutAnimation = std::make_shared<BannerLayoutAnimation>();
    mBannerLayoutAnimation->SetInterpolator("ease-in-out 2");
    mBannerLayoutAnimation->Start(y, target, current);
    return;
  }
  // The same height re-applied to a layer just shown, or a banner going away: at once.
  if (mBannerLayoutAnimation) mBannerLayoutAnimation->Stop();
  rt->SetOffsetMin({0.f, target});
  Guarded(current, "OnBannerChange", [bannerHeight](LayerMain& l) { l.OnBannerChange(bannerHeight); });
}

void LayerManager::OnAppPause() {
  mIsAppPausing = true;
  std::vector<Handle<LayerMain>> known = m_Layers;
  for (const auto& h : known) Guarded(h.get(), "OnAppPause", [](LayerMain& l) { l.OnAppPause(); });
}

void LayerManager::OnAppResume(float pauseDuration) {
  mIsAppPausing = false;
  std::vector<Handle<LayerMain>> known = m_Layers;
  for (const auto& h : known)
    Guarded(h.get(), "OnAppResume", [pauseDuration](LayerMain& l) { l.OnAppResume(pauseDuration); });
}

void LayerManager::InitLayers() {
  for (const auto& h : m_Layers)
    if (LayerMain* l = h.get()) l->gameObject()->SetActive(false);
  // Only the presence of the key counts, not its value.
  bool testLevel = engine::SettingsStore::Shared().HasKey(kTestLevelKey);
  PushLayer(testLevel ? LayerDef::LAYER_GAME : LayerDef::LAYER_MAP, true, std::nullopt);
}

void LayerManager::LogStack(const std::string& info) const {
  // Lists the names from the bottom of the stack to the top, with entries whose layer is gone left
  // out.
  std::ostringstream names;
  for (const auto& h : mLayerStack)
    if (LayerMain* l = h.get()) names << l->name() << ", ";
  engine::Log::Info(info, " | layers=", names.str());
}

}  // namespace bubble
