/*
 * Opens one page of a shared, cached dialog template and counts the guides that are open, so that
 * the level start can wait for them. Show checks the stack, the page's text and the template
 * before it makes a layer, so these failures leave the count unchanged. OpenPage then raises the
 * count, picks the page and schedules the late parts; hiding or destroying the dialog lowers the
 * count through Finish.
 */
#include "level_flow/ObstacleGuideDialog.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/tables/ObstacleTipData.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "level_flow/ObstacleGuideBook.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

std::string TemplatePath() { return std::string(Dialog::kDialogPrefabDir) + std::string(ObstacleGuideDialog::PATH); }

std::string PageName(int index) { return std::string(ObstacleGuideDialog::kPagePrefix) + std::to_string(index); }

// Searches depth first, the node itself before its children; a node without a name compares as an
// empty string, and one without a children array ends its branch.
bool TreeHasNode(const nlohmann::json& tree, const std::string& name) {
  if (!tree.is_object()) return false;
  if (tree.value("name", std::string()) == name) return true;
  if (!tree.contains("children") || !tree.at("children").is_array()) return false;
  for (const nlohmann::json& child : tree.at("children"))
    if (TreeHasNode(child, name)) return true;
  return false;
}

// The text of a page: the level kinds' own, else the tip table's row of that id.
std::optional<std::string> PageTextKey(int index) {
  // These two pages are matched before the table, so a table row with id 15 or 16 is never used
  // for the text.
  if (index == ObstacleGuideDialog::kAnimalsPage) return std::string(LanguageKey::TEACH_DESCRIPTION_ANIMALS);
  if (index == ObstacleGuideDialog::kChristmasPage) return std::string(LanguageKey::CHRISTMAS_LEVEL_GUIDE);
  if (const ObstacleTipData* row = ObstacleTipData::Instance().dataMap.find(index)) return row->TipKey;
  return std::nullopt;
}

engine::Text* FirstChildText(engine::GameObject* o) {
  if (!o || o->childCount() == 0) return nullptr;
  return o->GetChild(0)->GetComponent<engine::Text>();
}

}  // namespace

// Each call reads the template anew. A failed load leaves the cache empty, which makes the next
// Show try again.
void ObstacleGuideDialog::PreInitPref() {
  try {
    sTemplate = std::make_shared<const nlohmann::json>(engine::Resources::Shared().LoadJson(TemplatePath()));
  } catch (const std::exception& e) {
    engine::Log::Error("The guide template ", TemplatePath(), " could not be loaded: ", e.what());
    sTemplate.reset();
  }
}

bool ObstacleGuideDialog::HasPage(int index) { return sTemplate && TreeHasNode(*sTemplate, PageName(index)); }

ObstacleGuideDialog* ObstacleGuideDialog::Show(int index) {
  LayerManager* stack = LayerManager::Instance();
  if (!stack) {
    engine::Log::Error("No layer stack to show guide page ", index);
    return nullptr;
  }
  const std::optional<std::string> key = PageTextKey(index);
  if (!key) {
    engine::Log::Error("Guide page ", index, " has no row in ", ObstacleTipData::kFileName, "; no guide opens");
    return nullptr;
  }
  if (!sTemplate) PreInitPref();
  if (!HasPage(index)) {
    engine::Log::Error("The guide template has no page ", PageName(index), "; no guide opens");
    return nullptr;
  }
  // Two failures are told apart here: an exception while the layer is made, and a layer whose
  // class is not this dialog, which the cast turns into null.
  ObstacleGuideDialog* dialog = nullptr;
  try {
    dialog = dynamic_cast<ObstacleGuideDialog*>(stack->AddLayerTree(*sTemplate, true));
  } catch (const std::exception& e) {
    engine::Log::Error("Guide page ", index, " could not open: ", e.what());
    return nullptr;
  }
  if (!dialog) {
    engine::Log::Error("The guide template does not hold its dialog class");
    return nullptr;
  }
  dialog->m_GameMain = stack;
  dialog->OpenPage(index, *key);
  return dialog;
}

void ObstacleGuideDialog::OpenPage(int index, const std::string& textKey) {
  // The flag keeps a dialog from being counted twice if a page is opened on it again.
  if (!mOpen) ++sOpenGuides;
  mOpen = true;
  mPage = index;
  engine::GameObject* button = exitBtn.get();
  if (button) button->SetActive(false);

  engine::GameObject* page = nullptr;
  if (engine::GameObject* book = guideBook.get()) {
    const std::string name = PageName(index);
    // Pages are looked up among the direct children of the container, and all but the match are
    // hidden: index 15 leaves only "Guidebook15" active.
    for (int i = 0; i < book->childCount(); ++i) {
      engine::GameObject* child = book->GetChild(i);
      child->SetActive(child->name() == name);
      if (child->name() == name) page = child;
    }
  }
  // The page's text is the object "Text" below the page's first child; a page built otherwise
  // keeps the text of its template.
  if (page && page->childCount() > 0)
    if (engine::GameObject* text = page->GetChild(0)->Find("Text"))
      TextLocalizer::Apply(text->GetComponent<engine::Text>(), textKey);

  TextLocalizer::Apply(FirstChildText(button), LanguageKey::OBSTACLEGUIDE_PLAY);
  // The callback holds a handle, not the raw pointer, because the button may be gone when the
  // delay ends.
  engine::Handle<engine::GameObject> later(button);
  Invoke("ShowExitButton", kExitButtonDelaySeconds, [later] {
    if (engine::GameObject* b = later.get()) b->SetActive(true);
  });
  if (ObstacleGuideBook* book = page ? page->GetComponent<ObstacleGuideBook>() : nullptr)
    book->ShowObjsDelay(kPageObjectsDelaySeconds);
}

void ObstacleGuideDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "Exit") Dismiss();
}

// Hide, destroy and the destructor may all reach this for one dialog. The flag lets only the first
// lower the count: 1 goes to 0 and stays there instead of falling to -1, which would keep
// IsGuideShowFinish false.
void ObstacleGuideDialog::Finish() {
  if (!mOpen) return;
  mOpen = false;
  --sOpenGuides;
}

void ObstacleGuideDialog::OnHide() {
  Dialog::OnHide();
  Finish();
}

void ObstacleGuideDialog::OnDestroy() { Finish(); }

ObstacleGuideDialog::~ObstacleGuideDialog() { Finish(); }

}  // namespace bubble
