/*
 * Builds a scrollable catalogue with one entry per row of the obstacle tip table. The list is
 * rebuilt on every show: old entries go, new ones are made and placed by hand, then the content is
 * sized to fit them and scrolled to its start.
 */
#include "level_flow/ObstacleTipDialog.h"

#include <exception>
#include <string>

#include "core/tables/ObstacleTipData.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "level_flow/ObstacleTipItem.h"
#include "ui/layers/SceneUtil.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

ObstacleTipDialog* ObstacleTipDialog::Show() { return ShowDialog<ObstacleTipDialog>(); }

void ObstacleTipDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(title.get(), LanguageKey::TEACH_CATALOG);
  engine::GameObject* list = content.get();
  if (!list) return;
  // Without this, showing the dialog again would list the rows twice.
  SceneUtil::DestroyChildren(list);
  int made = 0;
  for (const auto& [id, row] : ObstacleTipData::Instance().dataMap) {
    engine::GameObject* copy = nullptr;
    try {
      copy = engine::TemplateLoader::Instantiate(world(), itemPath, list);
    } catch (const std::exception& e) {
      engine::Log::Error("The catalogue entry template ", itemPath, " could not be made: ", e.what());
      return;
    }
    SceneUtil::RemovePostfixCloneOfName(copy);
    // Entries are placed by their centres, downwards from the top: with an itemHeight of 100 the
    // first sits at -50 and the second at -150. The position follows the count made, not the row
    // id, so gaps in the ids leave no gaps in the list.
    if (auto* rect = copy->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0.f, -(static_cast<float>(made) + 0.5f) * itemHeight});
    if (auto* item = copy->GetComponent<ObstacleTipItem>())
      item->SetContent(std::string(iconPath) + row.IconPath, row.TitleKey, row.TipKey);
    ++made;
  }
  // The height must match the placing above: two entries of 100 need 200. The width is kept.
  if (auto* rect = list->GetComponent<engine::RectTransform>())
    rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(made) * itemHeight});
  // The list opens at its first entry.
  if (engine::GameObject* view = list->parent())
    if (auto* scroll = view->GetComponent<engine::ScrollRect>()) {
      // Movement is stopped first, so that leftover scrolling cannot carry the list away from the
      // position set next.
      scroll->StopMovement();
      scroll->SetVerticalNormalizedPosition(1.f);
    }
}

void ObstacleTipDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

}  // namespace bubble
