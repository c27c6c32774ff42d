// The economy's shipped templates: every text key they show exists in all six languages, and
// every sprite they name is drawn by the build.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameDataManager.h"
#include "core/tables/GameTables.h"
#include "core/tables/LanguageData.h"
#include "engine/Resources.h"

namespace bubble {
namespace {

// Walks the listed layer templates as JSON, gathers the text keys and sprite names in them, and
// checks both against the shipped resources. Collect fills two sets that all templates share, so a
// key or sprite used in several of them is checked once. A new economy template is covered when
// its path is added here.
constexpr const char* kTemplates[] = {"Layers/Prefab/Dialogs/StoreDialog", "Layers/Prefab/Dialogs/PackGetDialog",
                                      "Layers/Prefab/Dialogs/DonutsExchangeDialog", "Layers/Prefab/Coins/Coins",
                                      "Layers/Prefab/Coins/Donuts"};

// Visits a node's components, then calls itself for the children, adding to the same two sets.
// Missing arrays and objects fall back to empty ones, so a node without components or children is
// simply passed over.
void Collect(const nlohmann::json& node, std::set<std::string>& keys, std::set<std::string>& sprites) {
  for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
    const nlohmann::json fields = component.value("fields", nlohmann::json::object());
    if (component.value("type", "") == "LanguageLabel") keys.insert(fields.value("key", ""));
    // Taken from any component type, unlike the text key, which counts on a LanguageLabel alone.
    if (fields.contains("sprite")) sprites.insert(fields["sprite"].get<std::string>());
    for (const nlohmann::json& image : fields.value("titleImages", nlohmann::json::array())) sprites.insert(image);
  }
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) Collect(child, keys, sprites);
}

TEST(EconomyContent, TemplateTextsExistInEveryLanguageAndTheirSpritesAreDrawn) {
  // The root has to be set first, since the template loads and sprite lookups below use the same
  // shared Resources.
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
  ASSERT_TRUE(GameTables::LoadLanguageTable().failed.empty());
  std::set<std::string> keys{"Recommend_Title"};  // the win screen's offer, laid out in code
  std::set<std::string> sprites;
  for (const char* path : kTemplates) {
    Collect(engine::Resources::Shared().LoadJson(path), keys, sprites);
  }
  // Keeps the loops from passing on almost nothing: one key is there from the start, so the
  // templates must bring at least four more.
  EXPECT_GE(keys.size(), 5u);
  for (const std::string& key : keys) {
    const LanguageData* row = LanguageData::Instance().LanguageMap().find(key);
    // An assertion that ends the test, because row is dereferenced next.
    ASSERT_NE(row, nullptr) << key;
    for (auto language : {Language::English, Language::Arabic, Language::German, Language::Portuguese, Language::Thai,
                          Language::ChineseSimplified})
      EXPECT_FALSE(row->Text(language).empty()) << key << " in language " << static_cast<int>(language);
  }
  for (const std::string& sprite : sprites)
    EXPECT_TRUE(engine::Resources::Shared().Resolve(sprite, {".png"})) << sprite;
}

}  // namespace
}  // namespace bubble
