/*
 * Wires a layer's buttons to its OnClick and passes its requests on to the layer stack. Until
 * m_GameMain is set, or once the stack is gone, pushes and pops do nothing and clicks are refused.
 */
#include "ui/layers/LayerMain.h"

#include "ui/layers/LayerManager.h"
#include "ui/layers/SceneUtil.h"
#include "ui/layers/UiSound.h"

namespace bubble {

void LayerMain::Awake() {
  SceneUtil::RemoveEditorOnlyObjects(gameObject());
  // The handler goes through the virtual OnClick so the subclass's version runs; the handle
  // keeps a click whose animation outlives the layer from reaching it.
  engine::Handle<LayerMain> self(this);
  SceneUtil::AttachNguiButtonsInViewTree(gameObject(), [self](engine::GameObject* go) {
    if (LayerMain* layer = self.get()) layer->OnClick(go);
  });
  canEscape = false;
}

bool LayerMain::CanClick() {
  LayerManager* manager = m_GameMain.get();
  return manager && manager->CanClick(this);
}

void LayerMain::OnClick(engine::GameObject*) { UiSound::Play("button"); }

void LayerMain::OnBackPressed() {
  if (LayerManager* manager = m_GameMain.get()) manager->PopLayer(true);
}

bool LayerMain::OnBannerChange(int bannerHeight) {
  if (m_OffsetYOnBanner == 0) return false;
  engine::Vec2 p = gameObject()->localPosition();
  // The height only decides between up and down: with an offset of 80, a banner of 50 puts y at 80
  // and a height of 0 puts it back to 0. The x position is kept.
  gameObject()->SetLocalPosition({p.x, bannerHeight > 0 ? static_cast<float>(m_OffsetYOnBanner) : 0.f});
  return true;
}

void LayerMain::PushLayer(std::string_view layer) {
  // An unknown name makes the stack throw here, unless a transition is running and the push is
  // queued.
  if (LayerManager* manager = m_GameMain.get()) manager->PushLayer(layer, true, std::nullopt);
}

void LayerMain::PopLayer() {
  if (LayerManager* manager = m_GameMain.get()) manager->PopLayer(true);
}

void LayerMain::PopToLayer(std::string_view layer) {
  if (LayerManager* manager = m_GameMain.get()) manager->PopToLayer(layer);
}

bool LayerMain::IsVisible() const { return gameObject()->activeSelf(); }

bool LayerMain::IsAppPausing() const {
  LayerManager* manager = m_GameMain.get();
  return manager && manager->IsAppPausing();
}

}  // namespace bubble
